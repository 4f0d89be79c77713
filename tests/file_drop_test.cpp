// A road file dropped on the window from a file manager: real drag and drop events sent to
// the window's controls as the window system delivers them, with the outcome box answered by
// the test. What a drag carries decides whether the window takes it.

#include "file_support.h"
#include "test_support.h"
#include "text_support.h"

#include "new_road.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// What a drag carries.
enum class Dragged {
    RoadFile,          // one road file, as a file manager offers it
    RoadFileWithText,  // the same, with its name as text too, as some file managers add
    WrongSizeFile,     // one file of 1023 bytes
    MissingFile,       // one file's address, with nothing there
    Text,              // a text, no file
    TwoFiles,          // two road files
    RemoteFile,        // a road file's web address
    FileOnAnotherHost, // a file address naming another machine
    Folder,            // a folder
    RoadFileToMove,    // one road file, offered only to be moved
};

// Where the drag comes over the window.
enum class Over { Stripe, TitleBox, AuthorBox, TimeBox, Window };

// A road that differs from the new road where the window shows it, with a palette byte out of
// its normal form (bit 7 set, bits 3-5 not a copy of the colour), as any file may hold.
RoadImage RoadToDrop() {
    RoadImage road = WithField(NewRoad(), TextField::RoadName, "  DROPPED  ");
    road.TextColour(0) = 71;
    road.at(PaletteCellAt(5, 0)) = 138;
    return road;
}

// The same as the load leaves it: the palette byte in its normal form.
RoadImage RoadAsLoaded() {
    RoadImage road = RoadToDrop();
    road.at(PaletteCellAt(5, 0)) = 18;
    return road;
}

// What `dragged` names, made in `dir`, as a drag's data.
std::unique_ptr<QMimeData> MakeDragData(const QTemporaryDir& dir, Dragged dragged) {
    const QString road = dir.filePath("road.bin");
    if (!PutFile(road, ImageBytes(RoadToDrop())))
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    switch (dragged) {
    case Dragged::RoadFile:
    case Dragged::RoadFileToMove:
        data->setUrls({QUrl::fromLocalFile(road)});
        break;
    case Dragged::RoadFileWithText:
        data->setUrls({QUrl::fromLocalFile(road)});
        data->setText(road);
        break;
    case Dragged::WrongSizeFile: {
        const QString path = dir.filePath("short.bin");
        if (!PutFile(path, ImageBytes(RoadToDrop()).left(kImageSize - 1)))
            return nullptr;
        data->setUrls({QUrl::fromLocalFile(path)});
        break;
    }
    case Dragged::MissingFile:
        data->setUrls({QUrl::fromLocalFile(dir.filePath("missing.bin"))});
        break;
    case Dragged::Text:
        data->setText(road);
        break;
    case Dragged::TwoFiles: {
        const QString other = dir.filePath("other.bin");
        if (!PutFile(other, ImageBytes(RoadToDrop())))
            return nullptr;
        data->setUrls({QUrl::fromLocalFile(road), QUrl::fromLocalFile(other)});
        break;
    }
    case Dragged::RemoteFile:
        data->setUrls({QUrl(QStringLiteral("https://example.org/road.bin"))});
        break;
    case Dragged::FileOnAnotherHost: {
        QUrl url = QUrl::fromLocalFile(road);
        url.setHost(QStringLiteral("elsewhere"));
        data->setUrls({url});
        break;
    }
    case Dragged::Folder:
        if (!QDir(dir.path()).mkdir("roads.bin"))
            return nullptr;
        data->setUrls({QUrl::fromLocalFile(dir.filePath("roads.bin"))});
        break;
    }
    return data;
}

Qt::DropActions OfferedActions(Dragged dragged) {
    if (dragged == Dragged::RoadFileToMove)
        return Qt::MoveAction;
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

// A drag as the window system brings it: it enters over `target`, moves there, and (when
// `drop`) is dropped there. The move proposes to move the file, as dragging with Shift held
// does. Gives whether the enter and the move were accepted, and the drop's action.
struct DragResult {
    bool enterAccepted = false;
    bool moveAccepted = false;
    Qt::DropAction dropAction = Qt::IgnoreAction;
};

DragResult Drag(QWidget* target, const QMimeData& data, Qt::DropActions offered, bool drop) {
    DragResult result;
    const QPoint at = Centre(target);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    result.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    if (offered & Qt::MoveAction)
        move.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(target, &move);
    result.moveAccepted = move.isAccepted();
    if (drop) {
        QDropEvent dropEvent(QPointF(at), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
        if (offered & Qt::MoveAction)
            dropEvent.setDropAction(Qt::MoveAction);
        QApplication::sendEvent(target, &dropEvent);
        result.dropAction = dropEvent.isAccepted() ? dropEvent.dropAction() : Qt::IgnoreAction;
    }
    return result;
}

QWidget* TargetOf(Window& window, Over over) {
    switch (over) {
    case Over::Stripe:
        return window.stripes[1]->panel();
    case Over::TitleBox:
        return window.titleEdit;
    case Over::AuthorBox:
        return window.authorEdit;
    case Over::TimeBox:
        return window.tensBox->lineEdit();
    case Over::Window:
        return &window.editorWindow();
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Dragged)
Q_DECLARE_METATYPE(Over)

class FileDropTest : public QObject {
    Q_OBJECT

  private slots:
    // A drag is taken only when it carries one local file that is not a folder, and only as
    // a copy; the dropped file is loaded as Load loads it, once the drop has returned, with
    // the same outcome box, whatever control it came over: a box that takes text passes on a
    // drag of files, their names as text and all. Any other drag is refused at once, and
    // nothing comes of dropping it anyway.
    void aDropLoadsOneFileAndNothingElse_data() {
        QTest::addColumn<Dragged>("dragged");
        QTest::addColumn<Over>("over");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("outcome"); // empty: no box
        QTest::addColumn<bool>("loaded");
        const auto taken = [](const char* name, Dragged dragged, Over over, const char* outcome,
                              bool loaded) {
            QTest::newRow(name) << dragged << over << true << QString(outcome) << loaded;
        };
        const auto refused = [](const char* name, Dragged dragged, Over over = Over::Stripe) {
            QTest::newRow(name) << dragged << over << false << QString() << false;
        };
        taken("a road file over a stripe", Dragged::RoadFile, Over::Stripe, "Loaded OK", true);
        taken("a road file over the window's frame", Dragged::RoadFile, Over::Window, "Loaded OK",
              true);
        taken("a road file over the title box", Dragged::RoadFile, Over::TitleBox, "Loaded OK",
              true);
        taken("a road file with its name as text", Dragged::RoadFileWithText, Over::Stripe,
              "Loaded OK", true);
        taken("a road file with its name as text over the title box", Dragged::RoadFileWithText,
              Over::TitleBox, "Loaded OK", true);
        taken("a road file with its name as text over the author box", Dragged::RoadFileWithText,
              Over::AuthorBox, "Loaded OK", true);
        taken("a road file with its name as text over a time box", Dragged::RoadFileWithText,
              Over::TimeBox, "Loaded OK", true);
        taken("a file of 1023 bytes", Dragged::WrongSizeFile, Over::Stripe, "Load failed.", false);
        taken("a missing file", Dragged::MissingFile, Over::Stripe, "Load failed.", false);
        refused("text", Dragged::Text);
        refused("two files", Dragged::TwoFiles);
        refused("two files over the title box", Dragged::TwoFiles, Over::TitleBox);
        refused("a folder over a time box", Dragged::Folder, Over::TimeBox);
        refused("a web address", Dragged::RemoteFile);
        refused("a file on another host", Dragged::FileOnAnotherHost);
        refused("a folder", Dragged::Folder);
        refused("a file offered only to be moved", Dragged::RoadFileToMove);
    }

    void aDropLoadsOneFileAndNothingElse() {
        QFETCH(Dragged, dragged);
        QFETCH(Over, over);
        QFETCH(bool, taken);
        QFETCH(QString, outcome);
        QFETCH(bool, loaded);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::unique_ptr<QMimeData> data = MakeDragData(dir, dragged);
        QVERIFY(data);
        ShownWindow w;
        Window& window = w.window;

        const DragResult drag = Drag(TargetOf(window, over), *data, OfferedActions(dragged), true);
        QCOMPARE(drag.enterAccepted, taken);
        QCOMPARE(drag.moveAccepted, taken);
        if (!taken) {
            // Qt hands no drop on to a window that refused the drag; one handed to the window
            // all the same loads nothing.
            QDropEvent dropped(QPointF(Centre(&window.editorWindow())), OfferedActions(dragged),
                               data.get(), Qt::LeftButton, Qt::NoModifier);
            static_cast<QObject&>(window.editorWindow()).event(&dropped);
            QVERIFY(!dropped.isAccepted());
        } else {
            QCOMPARE(drag.dropAction, Qt::CopyAction);
            // The drop has returned before the file is read.
            QCOMPARE(w.dialogs.outcomes, QStringList());
            COMPARE_IMAGES(window.road(), NewRoad());
        }

        QTRY_COMPARE(w.dialogs.outcomes, outcome.isEmpty() ? QStringList() : QStringList{outcome});
        QApplication::processEvents();
        QCOMPARE(w.dialogs.outcomes, outcome.isEmpty() ? QStringList() : QStringList{outcome});
        COMPARE_IMAGES(window.road(), loaded ? RoadAsLoaded() : NewRoad());
        QCOMPARE(window.stripes[0]->colour(), ScreenColour(loaded ? 7 : 2, true));
        QCOMPARE(w.dialogs.loadAsked, 0);
        QCOMPARE(window.editorWindow().windowTitle(), QString("Brevalt"));
    }

    // Text dragged over a title or author box being typed in is the box's, as in any editor:
    // it goes into the box, and nothing is loaded.
    void textDroppedOnABoxIsTheBoxs_data() {
        QTest::addColumn<Over>("over");
        QTest::newRow("the title box") << Over::TitleBox;
        QTest::newRow("the author box") << Over::AuthorBox;
    }
    void textDroppedOnABoxIsTheBoxs() {
        QFETCH(Over, over);
        ShownWindow w;
        Window& window = w.window;
        auto* box = qobject_cast<QLineEdit*>(TargetOf(window, over));
        QVERIFY(box);
        // Being typed in, the box shows its field without the centring spaces, which leaves
        // room for the text.
        Click(box);
        QTRY_VERIFY(box->hasFocus());
        QMimeData data;
        data.setText(QStringLiteral("bend"));
        const DragResult drag = Drag(box, data, Qt::CopyAction | Qt::MoveAction, true);
        QVERIFY(drag.enterAccepted);
        QVERIFY(drag.dropAction != Qt::IgnoreAction);
        QVERIFY2(box->text().contains(QStringLiteral("bend")), qPrintable(box->text()));
        QApplication::processEvents();
        QCOMPARE(w.dialogs.outcomes, QStringList());
        COMPARE_IMAGES(window.road(), NewRoad());
    }

    // Text dropped on a text box that is not being typed in is the box's own, as a drop takes
    // no focus; it is not stored, and the next refresh shows the box's field again. (A field
    // fills its box but where a loaded file cut it short with a zero byte.)
    void textDroppedOnABoxNotTypedInIsShownUntilTheRefresh() {
        ShownWindow w;
        Window& window = w.window;
        ChangeRoad(window, [](RoadImage& road) { road.RoadName()[2] = 0; });
        window.UpdateDisplay();
        QCOMPARE(window.titleEdit->text(), QString("  "));
        window.loadButton->setFocus();
        QTRY_VERIFY(window.loadButton->hasFocus());
        QMimeData data;
        data.setText(QStringLiteral("DROP"));
        QVERIFY(Drag(window.titleEdit, data, Qt::CopyAction, true).dropAction == Qt::CopyAction);
        QVERIFY(window.titleEdit->text().contains(QStringLiteral("DROP")));
        QVERIFY(!window.titleEdit->hasFocus());
        Click(window.stripes[0]);
        QCOMPARE(window.titleEdit->text(), QString("  "));
        RoadImage expected = NewRoad();
        expected.RoadName()[2] = 0;
        expected.TextColour(0) = 67;
        COMPARE_IMAGES(window.road(), expected);
    }

    // A drop takes no focus, so a title, author line or time being typed in is not left by it;
    // what was typed is stored first, as leaving the box would store it, and a failed load
    // then leaves it stored and shown, the time brought back to its maximum.
    void aDropStoresWhatIsBeingTyped_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("at");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("title") << "titleEdit"
                               << "typed" << kRoadNameAt << QByteArray("   TYPED   ") << "TYPED";
        QTest::newRow("author") << "authorEdit"
                                << "a. n. other" << kAuthorAt << QByteArray("   A. N. OTHER   ")
                                << "A. N. OTHER";
        QTest::newRow("tens of seconds beyond 5")
            << "tensBox"
            << "8" << kTimeTensAt << QByteArray("\x05") << "5";
    }

    void aDropStoresWhatIsBeingTyped() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, at);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::unique_ptr<QMimeData> data = MakeDragData(dir, Dragged::WrongSizeFile);
        QVERIFY(data);
        ShownWindow w;
        Window& window = w.window;
        QWidget* control = window.Find(box);
        QLineEdit* line = qobject_cast<QLineEdit*>(control);
        if (!line)
            line = window.Find<SpinBox>(box)->lineEdit();
        Click(line);
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(line, typed);
        QCOMPARE(line->text(), typed);

        QVERIFY(Drag(window.stripes[1]->panel(), *data, Qt::CopyAction, true).dropAction ==
                Qt::CopyAction);
        QTRY_COMPARE(w.dialogs.outcomes, QStringList{"Load failed."});

        const QByteArray bytes = ImageBytes(window.road());
        QCOMPARE(bytes.mid(at, stored.size()), stored);
        RoadImage expected = NewRoad();
        std::copy(stored.begin(), stored.end(), expected.bytes().begin() + at);
        COMPARE_IMAGES(window.road(), expected);
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->text(), shown);
    }
};

QTEST_MAIN(FileDropTest)
#include "file_drop_test.moc"
