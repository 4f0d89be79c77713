// Starts Brevalt: one window on the new road, until the window is closed.

#include "brevalt_application.h"
#include "editor_window.h"
#include "error_reporting.h"
#include "qt_dialogs.h"
#include "window_placement.h"

#include <QDir>
#include <QIcon>
#include <QScreen>

#include <cstdio>

namespace {

// Every size embedded from data/icons, so each place the desktop shows it gets a sharp one.
QIcon ApplicationIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(name));
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    if (!brevalt::DisplayAvailable()) {
        std::fputs("brevalt: no display to show the window on (set DISPLAY, or run it under "
                   "Xvfb)\n",
                   stderr);
        return 1;
    }

    brevalt::BrevaltApplication app(argc, argv);
    // Lets the desktop find our entry, and with it our name and icon, for the window.
    app.setDesktopFileName(QStringLiteral(BREVALT_APP_ID));
    app.setWindowIcon(ApplicationIcon());
    brevalt::QtDialogs dialogs;
    app.SetErrorReporter(
        [&dialogs](const QString& message) { dialogs.ShowError(nullptr, message); });

    int status = 0;
    const bool ran = brevalt::RunReportingErrors(
        [&dialogs, &status] {
            brevalt::EditorWindow window(dialogs);
            brevalt::PlaceWindow(window);
            window.show();
            status = QApplication::exec();
        },
        [&dialogs](const QString& message) { dialogs.ShowError(nullptr, message); });
    // An error that ended the program is shown, and it is no success either.
    return ran ? status : 1;
}
