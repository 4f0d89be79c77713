// Starts Brevalt: one window on the new road, until the window is closed.

#include "brevalt_application.h"
#include "qt_dialogs.h"
#include "tform1.h"
#include "window_placement.h"

#include <QDir>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <exception>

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

    try {
        brevalt::TForm1 Form1(dialogs);
        brevalt::PlaceWindow(Form1);
        Form1.show();
        app.exec();
    } catch (const std::exception& error) {
        dialogs.ShowError(nullptr, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        dialogs.ShowError(nullptr, QStringLiteral("Unknown error"));
    }
    return 0;
}
