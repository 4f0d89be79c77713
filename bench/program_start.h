#pragma once

// One start of a program, timed from the process's start to its window on screen, and what
// the process then holds in memory. The program runs with the start-up probe loaded into it
// (startup_probe.cpp), which says when the window is shown and keeps it there until asked to
// end.

#include <QString>

#include <optional>

namespace brevalt {

struct ProgramStart {
    double millis = 0;   // from the process's start to its window shown
    long residentKb = 0; // VmRSS then
};

// None if the program could not be started or did not show a window within ten seconds.
std::optional<ProgramStart> StartToWindowShown(const QString& program, const QString& probe);

} // namespace brevalt
