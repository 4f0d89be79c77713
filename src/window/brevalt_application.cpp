#include "brevalt_application.h"

#include "error_reporting.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace brevalt {

BrevaltApplication::BrevaltApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Brevalt"));
}

void BrevaltApplication::SetErrorReporter(std::function<void(const QString&)> reporter) {
    reporter_ = std::move(reporter);
}

bool BrevaltApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunReportingErrors([&] { handled = QApplication::notify(receiver, event); },
                       [this](const QString& message) { Report(message); });
    return handled;
}

void BrevaltApplication::Report(const QString& message) {
    // Shown once the failed event has fully unwound, from the event loop itself.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            if (reporter_)
                reporter_(message);
        },
        Qt::QueuedConnection);
}

bool DisplayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return false;
    // A local X display ":N" listens on a socket we can look for; a remote one we trust.
    static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return true;
    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + match.captured(2));
}

} // namespace brevalt
