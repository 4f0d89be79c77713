#include "read_error_text.h"

namespace brevalt {

std::string ReadErrorText(const RoadFileRead& read) {
    switch (read.error) {
    case ReadError::None:
        return {};
    case ReadError::Missing:
        return "no such file";
    case ReadError::NotRegularFile:
        return "not a regular file";
    case ReadError::WrongSize:
        return std::to_string(read.size) + " bytes, a road is exactly " +
               std::to_string(kImageSize);
    case ReadError::Unreadable:
        return "cannot be read";
    }
    return "cannot be read";
}

} // namespace brevalt
