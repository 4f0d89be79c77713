#pragma once

// The application object. Qt lets no exception cross its event loop, so an error that
// escapes an event handler is caught here, shown to the user, and the program goes on.

#include <QApplication>

#include <functional>

namespace brevalt {

class BrevaltApplication : public QApplication {
    Q_OBJECT

  public:
    BrevaltApplication(int& argc, char** argv);

    // Shows an error message and returns once the user has dismissed it.
    void SetErrorReporter(std::function<void(const QString&)> reporter);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    void Report(const QString& message);

    std::function<void(const QString&)> reporter_;
};

// Whether there is a display to open a window on. Without one Qt would abort the program.
bool DisplayAvailable();

} // namespace brevalt
