/*
 * Turns an error number into the system's words for it.
 */
#include "file_error.h"

#include <cstring>

namespace brevalt {

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace brevalt
