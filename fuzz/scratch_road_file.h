#pragma once

#include "road_image.h"

#include <QString>

namespace brevalt::fuzz {

// One road file for this process alone, in $TMPDIR (else /dev/shm, else /tmp), written by
// the real save and read back by the real load. Removed when the process ends normally.
class ScratchRoadFile {
  public:
    ScratchRoadFile();
    ~ScratchRoadFile();
    ScratchRoadFile(const ScratchRoadFile&) = delete;
    ScratchRoadFile& operator=(const ScratchRoadFile&) = delete;

    // Saves the image and loads it again: both must succeed and give the same 1024 bytes.
    void CheckRoundTrip(const RoadImage& image) const;

  private:
    QString path_;
};

} // namespace brevalt::fuzz
