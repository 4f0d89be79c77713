// An error that escapes an event handler is shown to the user and the program goes on.

#include "test_support.h"

#include "window/brevalt_application.h"

#include <stdexcept>

using namespace brevalt;
using namespace brevalt::testing;

class ErrorHandlingTest : public QObject {
    Q_OBJECT

  private slots:
    void anEscapedErrorIsShownAndTheWindowGoesOn() {
        auto* app = qobject_cast<BrevaltApplication*>(QCoreApplication::instance());
        QVERIFY(app);
        QStringList shown;
        app->SetErrorReporter([&shown](const QString& message) { shown << message; });

        ShownWindow w;
        TForm1& f = *w.form;
        w.ShowPage(f.TabSheet1);
        bool fail = true;
        connect(f.ColourPanels[Red], &Panel::Click, &f, [&fail] {
            if (fail)
                throw std::runtime_error("the disk is on fire");
        });

        Click(f.ColourPanels[Red]);
        QTRY_COMPARE(shown, QStringList({"the disk is on fire"}));
        // The handler that ran before the failing one did its work; the window still works.
        QCOMPARE(f.View.SelectedColour, int(Red));
        fail = false;
        Click(f.ColourPanels[Green]);
        QCOMPARE(f.View.SelectedColour, int(Green));
        QVERIFY(f.Ready);
        QCOMPARE(shown.size(), 1);
    }
};

int main(int argc, char** argv) {
    BrevaltApplication app(argc, argv);
    ErrorHandlingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_handling_test.moc"
