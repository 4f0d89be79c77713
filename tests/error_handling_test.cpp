// An error that escapes an event handler is shown to the user and the program goes on.

#include "test_support.h"

#include "brevalt_application.h"
#include "error_reporting.h"

#include <QEvent>

#include <stdexcept>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// An object whose own event handling fails, for errors outside the window's handlers.
class Failing : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the disk is on fire");
        return QObject::event(event);
    }
};

// What escapes the work.
enum class Escape { Nothing, StandardError, SomethingElse };

} // namespace

Q_DECLARE_METATYPE(Escape)

class ErrorHandlingTest : public QObject {
    Q_OBJECT

  private slots:
    // The one way errors are reported: the message of what escaped, or "Unknown error" when
    // what escaped carries none; nothing when the work ends normally.
    void anEscapingErrorIsReportedByItsMessage_data() {
        QTest::addColumn<Escape>("thrown");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("nothing escapes") << Escape::Nothing << QStringList{};
        QTest::newRow("a standard error")
            << Escape::StandardError << QStringList{"the disk is on fire"};
        QTest::newRow("something that is no error")
            << Escape::SomethingElse << QStringList{"Unknown error"};
    }

    void anEscapingErrorIsReportedByItsMessage() {
        QFETCH(Escape, thrown);
        QFETCH(QStringList, reported);
        QStringList shown;
        bool finished = false;
        const bool ended = RunReportingErrors(
            [&] {
                if (thrown == Escape::StandardError)
                    throw std::runtime_error("the disk is on fire");
                if (thrown == Escape::SomethingElse)
                    throw 42;
                finished = true;
            },
            [&shown](const QString& message) { shown << message; });
        QCOMPARE(shown, reported);
        QCOMPARE(ended, thrown == Escape::Nothing);
        QCOMPARE(finished, thrown == Escape::Nothing);
    }

    // A fault inside a handler (here an offset no scroll bar can give, which the refresh after
    // the click reads the palette at) reaches the road image's index check; its error is
    // shown and the window keeps working.
    void anErrorInAHandlerIsShownAndTheWindowGoesOn() {
        ShownWindow w;
        Window& window = w.window;
        w.ShowPage(window.palettePage);
        const RoadImage before = window.road();
        ChangeView(window, [](ViewState& view) { view.PaletteOffset = 100; });
        Click(window.colourPanels[Green]);
        QCOMPARE(w.dialogs.errors.size(), 1);
        QVERIFY2(w.dialogs.errors.first().contains("out of range"),
                 qPrintable(w.dialogs.errors.first()));
        COMPARE_IMAGES(window.road(), before);

        ChangeView(window, [](ViewState& view) { view.PaletteOffset = 0; });
        Click(window.colourPanels[Red]);
        Click(window.paletteCells[2][0]); // palette row 5, column 2
        QCOMPARE(int(window.road().PaletteCell(5, 2)), int(EncodeCell(Red, false)));
        QCOMPARE(w.dialogs.errors.size(), 1);
    }

    // Whatever escapes elsewhere is caught by the application and shown from the event loop.
    void anErrorElsewhereIsCaughtByTheApplication() {
        auto* app = qobject_cast<BrevaltApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        QStringList shown;
        app->SetErrorReporter([&shown](const QString& message) { shown << message; });
        Failing failing;
        QEvent event(QEvent::User);
        QCOMPARE(QCoreApplication::sendEvent(&failing, &event), false);
        QTRY_COMPARE(shown, QStringList({"the disk is on fire"}));
        app->SetErrorReporter(nullptr);
    }
};

int main(int argc, char** argv) {
    BrevaltApplication app(argc, argv);
    ErrorHandlingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_handling_test.moc"
