// Starts Brevalt: one window on the new road, until the window is closed.

#include "brevalt_application.h"
#include "qt_dialogs.h"
#include "tform1.h"
#include "window_placement.h"

#include <QScreen>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (!brevalt::DisplayAvailable()) {
        std::fputs("brevalt: no display to show the window on (set DISPLAY, or run it under "
                   "Xvfb)\n",
                   stderr);
        return 1;
    }

    brevalt::BrevaltApplication app(argc, argv);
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
