// Starts Brevalt: one window on the new road, or on the road file given, until the window is
// closed. The command line is read first, so that the help, the version and a usage error
// need no display.

#include "brevalt_application.h"
#include "editor_command_line.h"
#include "editor_window.h"
#include "error_reporting.h"
#include "file_error.h"
#include "qt_dialogs.h"
#include "start_up_load.h"
#include "window_placement.h"

#include <QDir>
#include <QIcon>
#include <QScreen>

#include <cerrno>
#include <cstdio>

namespace {

constexpr int kNoDisplay = 1;
constexpr int kUsageError = 2;

// Every size embedded from data/icons, so each place the desktop shows it gets a sharp one.
QIcon ApplicationIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files))
        icon.addFile(icons.filePath(name));
    return icon;
}

void Complain(const QString& line) {
    std::fputs(("brevalt: " + line + "\n").toLocal8Bit().constData(), stderr);
}

// Prints the help or the version; text that did not reach its reader (a full disk, a closed
// pipe) is a failure, as brevalt-road counts it.
int Print(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()),
                                     stdout) == static_cast<std::size_t>(bytes.size()) &&
                         std::fflush(stdout) == 0;
    if (written)
        return 0;
    Complain("standard output: cannot be written: " +
             brevalt::SystemErrorText(errno != 0 ? errno : EIO));
    return kUsageError;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const brevalt::ParsedEditorCommandLine parsed = brevalt::ParseEditorCommandLine(args);
    if (!parsed.invocation) {
        Complain(parsed.error + " (see 'brevalt --help')");
        return kUsageError;
    }
    switch (parsed.invocation->command) {
    case brevalt::EditorCommand::Help:
        return Print(brevalt::EditorUsageText());
    case brevalt::EditorCommand::Version:
        return Print(QStringLiteral("brevalt " BREVALT_VERSION "\n"));
    case brevalt::EditorCommand::Edit:
        break;
    }

    if (!brevalt::DisplayAvailable()) {
        Complain("no display to show the window on (set DISPLAY, or run it under Xvfb)");
        return kNoDisplay;
    }

    // Qt is given the program's name alone: every argument has been read above, and a file
    // named after one of Qt's own options ("-style") must reach the window, not Qt.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    brevalt::BrevaltApplication app(qtArgc, qtArgv);
    // Lets the desktop find our entry, and with it our name and icon, for the window.
    app.setDesktopFileName(QStringLiteral(BREVALT_APP_ID));
    app.setWindowIcon(ApplicationIcon());
    brevalt::QtDialogs dialogs;
    app.SetErrorReporter(
        [&dialogs](const QString& message) { dialogs.ShowError(nullptr, message); });

    int status = 0;
    const bool ran = brevalt::RunReportingErrors(
        [&dialogs, &status, &file = parsed.invocation->file] {
            brevalt::EditorWindow window(dialogs);
            brevalt::PlaceWindow(window);
            window.show();
            if (file)
                brevalt::LoadOnceOnScreen(window, *file);
            status = QApplication::exec();
        },
        [&dialogs](const QString& message) { dialogs.ShowError(nullptr, message); });
    // An error that ended the program is shown, and it is no success either.
    return ran ? status : 1;
}
