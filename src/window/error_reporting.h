#pragma once

// What becomes of an error that escapes the program's work: it is shown, and the program
// goes on. The handlers, the application's event dispatch and start-up all report this way.

#include <QString>

#include <exception>
#include <utility>

namespace brevalt {

// Runs `work`; an error escaping it is handed to `report` as its message ("Unknown error"
// when it carries none). Returns whether `work` ended without one.
template <typename Work, typename Report> bool RunReportingErrors(Work&& work, Report&& report) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        std::forward<Report>(report)(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        std::forward<Report>(report)(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace brevalt
