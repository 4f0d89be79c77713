// The road named on the command line, as start-up loads it into the real window: once the
// window is on screen, as Load loads it, with the same outcome box, answered by the test.

#include "file_support.h"
#include "test_support.h"
#include "text_support.h"

#include "new_road.h"
#include "start_up_load.h"

#include <QTemporaryDir>
#include <QWindow>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// The file the command line names.
enum class Given { RoadFile, WrongSizeFile, MissingFile };

// A road that differs from the new road where the window shows it, with a palette byte out of
// its normal form, as any file may hold.
RoadImage GivenRoad() {
    RoadImage road = WithField(NewRoad(), TextField::Author, "  FROM THE SHELL ");
    road.TextColour(4) = 71;
    road.at(PaletteCellAt(7, 3)) = 71;
    return road;
}

// What the load leaves of it: the palette byte in its normal form.
RoadImage GivenRoadLoaded() {
    RoadImage road = GivenRoad();
    road.at(PaletteCellAt(7, 3)) = 127;
    return road;
}

// Counts the paint events that reach the window itself.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* window) { window->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Given)

class StartUpLoadTest : public QObject {
    Q_OBJECT

  private slots:
    // The outcome box stands over the window on screen; a file that does not load leaves the
    // new road. The window asks no file dialog and keeps its caption.
    void theGivenFileLoadsOnceTheWindowIsOnScreen_data() {
        QTest::addColumn<Given>("given");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("a road file") << Given::RoadFile << "Loaded OK" << true;
        QTest::newRow("a file of 1025 bytes") << Given::WrongSizeFile << "Load failed." << false;
        QTest::newRow("a missing file") << Given::MissingFile << "Load failed." << false;
    }

    void theGivenFileLoadsOnceTheWindowIsOnScreen() {
        QFETCH(Given, given);
        QFETCH(QString, outcome);
        QFETCH(bool, loaded);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("given.bin");
        switch (given) {
        case Given::RoadFile:
            QVERIFY(PutFile(path, ImageBytes(GivenRoad())));
            break;
        case Given::WrongSizeFile:
            QVERIFY(PutFile(path, ImageBytes(GivenRoad()) + '\0'));
            break;
        case Given::MissingFile:
            break;
        default:
            QFAIL("a file this test does not know");
        }

        FakeDialogs dialogs;
        EditorWindow editorWindow(dialogs);
        Window window(editorWindow);
        const PaintWatch watch(&editorWindow);
        bool onScreen = false;
        dialogs.whileOutcomeShown = [&] {
            onScreen = editorWindow.isVisible() && editorWindow.windowHandle() &&
                       editorWindow.windowHandle()->isExposed() && watch.paints > 0;
        };
        editorWindow.show();
        LoadOnceOnScreen(editorWindow, path);
        QCOMPARE(dialogs.outcomes, QStringList());

        QTRY_COMPARE(dialogs.outcomes, QStringList{outcome});
        QVERIFY2(onScreen, "the outcome box came before the window was on screen, painted");
        QApplication::processEvents();
        QCOMPARE(dialogs.outcomes, QStringList{outcome});
        COMPARE_IMAGES(window.road(), loaded ? GivenRoadLoaded() : NewRoad());
        QCOMPARE(window.stripes[4]->colour(), ScreenColour(loaded ? 7 : 2, true));
        QCOMPARE(window.authorEdit->text(),
                 QString::fromLatin1(Field(window.road(), TextField::Author)));
        QCOMPARE(dialogs.loadAsked, 0);
        QCOMPARE(editorWindow.windowTitle(), QString("Brevalt"));
    }
};

QTEST_MAIN(StartUpLoadTest)
#include "start_up_load_test.moc"
