// Load and Save as the user meets them: both buttons through the window, with the file dialogs
// answered by the test. The real dialogs and the outcome box are file_dialogs_test's.

#include "file_support.h"
#include "test_support.h"

#include "new_road.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/stat.h>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// What the finish completion must leave, worked out here row by row rather than by the
// program's own routine: checker rows by road-row parity from `finish` on, and the length,
// low byte first.
RoadImage Completed(RoadImage image, int finish) {
    for (int row = finish; row <= kLastRoadRow; ++row)
        image.at(RoadRowAt(row)) = row % 2 == 0 ? 15 : 20;
    const int length = finish - kFirstCourseRow;
    image.at(kRoadLengthAt) = static_cast<Byte>(length % 256);
    image.at(kRoadLengthAt + 1) = static_cast<Byte>(length / 256);
    return image;
}

// The colour that road panel (column, visual row) ought to show for the window's road and view.
QColor RoadCellColour(const Window& window, int column, int visualRow) {
    const int row = RowAtVisualRow(window.view().RoadOffset, kRoadGridRows, visualRow);
    const Byte cell = window.road().at(kPaletteAt + window.road().at(RoadRowAt(row)) + column);
    return CellScreenColour(cell);
}

// What the test answers the window's file dialog with, made in a fresh folder by MakeAnswer.
enum class Answer {
    Cancel,          // the user cancels: no path
    RoadFile,        // a file holding a road
    WrongSizeFile,   // a file of a size other than a road's
    UnusedName,      // a name nothing has yet
    InMissingFolder, // a name in a folder that does not exist
    Folder,          // a folder with a road file's name
    Fifo,            // a FIFO with a road file's name
};

// The folder an InMissingFolder answer names, which must never be made.
const char* const kMissingFolder = "nowhere";

// Makes in `dir` what `answer` names, a file holding `content`, and puts in `path` what the
// dialog answers with, nothing for a cancel. False when the file system would not make it.
bool MakeAnswer(const QTemporaryDir& dir, Answer answer, std::optional<QString>& path,
                const QByteArray& content = {}) {
    path.reset();
    switch (answer) {
    case Answer::Cancel:
        return true;
    case Answer::RoadFile:
        path = dir.filePath("road.bin");
        return PutFile(*path, content);
    case Answer::WrongSizeFile:
        path = dir.filePath("wrong.bin");
        return content.size() != kImageSize && PutFile(*path, content);
    case Answer::UnusedName:
        path = dir.filePath("new.bin");
        return true;
    case Answer::InMissingFolder:
        path = dir.filePath(QStringLiteral("%1/road.bin").arg(QLatin1String(kMissingFolder)));
        return true;
    case Answer::Folder:
        path = dir.filePath("folder.bin");
        return QDir(dir.path()).mkdir("folder.bin");
    case Answer::Fifo:
        path = dir.filePath("fifo.bin");
        return ::mkfifo(QFile::encodeName(*path).constData(), 0600) == 0;
    }
    return false;
}

// FakeDialogs that also lets the test look at the window while the save dialog is up.
struct WatchingDialogs : FakeDialogs {
    std::function<void()> whileSaveAsked;
    std::optional<QString> AskSavePath(QWidget* parent) override {
        if (whileSaveAsked)
            whileSaveAsked();
        return FakeDialogs::AskSavePath(parent);
    }
};

} // namespace

class LoadSaveTest : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath("trip.bin");
        ShownWindow w;
        Window& window = w.window;

        // Blue cells in palette row 5 (the left pick), road row 10 painted with it.
        w.ShowPage(window.palettePage);
        Click(window.paletteCells[1][0]);
        Click(window.paletteCells[3][0]);
        w.ShowPage(window.roadPage);
        Click(window.roadCells[0][0]);
        QCOMPARE(window.road().RoadRow(kFirstCourseRow), Byte{25});
        const RoadImage edited = window.road();

        w.ShowPage(window.informationPage);
        w.dialogs.saveAnswers.push_back(path);
        Click(window.saveButton);
        QCOMPARE(w.dialogs.outcomes, QStringList{"Saved OK"});
        const QByteArray saved = FileBytes(path);
        QCOMPARE(saved, ImageBytes(Completed(edited, kFirstCourseRow + 1)));
        QCOMPARE(saved, ImageBytes(window.road()));

        // Change the road: clear the painted row, recolour a stripe.
        w.ShowPage(window.roadPage);
        Press(window.roadCells[0][0], Qt::RightButton);
        QCOMPARE(window.road().RoadRow(kFirstCourseRow), Byte{0});
        w.ShowPage(window.informationPage);
        Click(window.stripes[0]);
        QVERIFY(ImageBytes(window.road()) != saved);

        w.dialogs.loadAnswers.push_back(path);
        Click(window.loadButton);
        QCOMPARE(w.dialogs.outcomes, (QStringList{"Saved OK", "Loaded OK"}));
        QCOMPARE(ImageBytes(window.road()), saved);

        w.ShowPage(window.roadPage);
        const QColor blue = ScreenColour(Blue, false);
        QCOMPARE(window.roadCells[1][0]->colour(), blue);
        QCOMPARE(window.roadCells[3][0]->colour(), blue);
        QCOMPARE(window.roadCells[0][0]->colour(), ScreenColour(Black, false));
        const Byte stripe = static_cast<Byte>(saved.at(0));
        QCOMPARE(window.stripes[0]->colour(), ScreenColour(stripe & 7, true));
    }

    // Whatever happens, the outcome is shown first, over the display as it was, and the
    // window is refreshed after it; the view and the scroll bars stay where they were.
    void everyOutcomeShownThenRefreshed_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("load cancelled") << false << Answer::Cancel << "Load failed.";
        QTest::newRow("load road file") << false << Answer::RoadFile << "Loaded OK";
        QTest::newRow("load short file") << false << Answer::WrongSizeFile << "Load failed.";
        QTest::newRow("save cancelled") << true << Answer::Cancel << "Save failed.";
        QTest::newRow("save new file") << true << Answer::UnusedName << "Saved OK";
        QTest::newRow("save missing folder") << true << Answer::InMissingFolder << "Save failed.";
    }

    void everyOutcomeShownThenRefreshed() {
        QFETCH(bool, save);
        QFETCH(Answer, answer);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        ShownWindow w;
        Window& window = w.window;

        // Move everything the user can move.
        w.ShowPage(window.palettePage);
        Click(window.colourPanels[Cyan]);
        MoveBarTo(window.paletteScrollBar, 30);
        w.ShowPage(window.roadPage);
        MoveBarTo(window.pickScrollBar, 20);
        Press(window.pickCells[2][3], Qt::RightButton);
        MoveBarTo(window.roadScrollBar, BarMaximum(Grid::Road) - 6);
        const ViewState view = window.view();
        QCOMPARE(view.RoadOffset, 6);
        QCOMPARE(view.RightPick, 20);
        const std::array<int, 3> bars = {window.paletteScrollBar->value(),
                                         window.pickScrollBar->value(),
                                         window.roadScrollBar->value()};

        // Palette row 7 in colours of its own, the first six course rows painted with it.
        RoadImage road = NewRoad();
        for (int k = 0; k < kCellsPerRow; ++k)
            road.PaletteCell(7, k) = EncodeCell(k + 1, k % 2 == 0);
        for (int row = kFirstCourseRow; row < kFirstCourseRow + 6; ++row)
            road.RoadRow(row) = RowOffsetOf(7);
        std::optional<QString> path;
        QVERIFY(MakeAnswer(dir, answer, path,
                           answer == Answer::RoadFile ? ImageBytes(road)
                                                      : QByteArray(kImageSize - 1, 7)));
        if (path)
            (save ? w.dialogs.saveAnswers : w.dialogs.loadAnswers).push_back(*path);

        // A road panel in a state the road does not give it: only a refresh puts it right.
        // Leaving an edit box refreshes the window too, so the focus goes to the button first.
        w.ShowPage(window.informationPage);
        QPushButton* button = save ? window.saveButton : window.loadButton;
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QColor stale(1, 2, 3);
        window.roadCells[2][6]->setColour(stale);
        bool staleWhileShown = false;
        w.dialogs.whileOutcomeShown = [&] {
            staleWhileShown = window.roadCells[2][6]->colour() == stale;
        };

        Click(button);

        QCOMPARE(w.dialogs.outcomes, QStringList{outcome});
        QCOMPARE(w.dialogs.loadAsked + w.dialogs.saveAsked, 1);
        QCOMPARE(save ? w.dialogs.saveAsked : w.dialogs.loadAsked, 1);
        QVERIFY2(staleWhileShown, "the outcome is shown before the refresh");
        QCOMPARE(window.roadCells[2][6]->colour(), RoadCellColour(window, 2, 6));
        QVERIFY(window.roadCells[2][6]->colour() != stale);
        QCOMPARE(window.view(), view);
        QCOMPARE(window.paletteScrollBar->value(), bars[0]);
        QCOMPARE(window.pickScrollBar->value(), bars[1]);
        QCOMPARE(window.roadScrollBar->value(), bars[2]);
        if (answer == Answer::RoadFile)
            QCOMPARE(ImageBytes(window.road()), ImageBytes(road));
    }

    // The completion stands before the dialog opens and stays whatever the dialog or the
    // write does; the road grid shows it.
    void saveCompletesFinishFirst_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("cancelled") << Answer::Cancel << "Save failed.";
        QTest::newRow("missing folder") << Answer::InMissingFolder << "Save failed.";
        QTest::newRow("a folder") << Answer::Folder << "Save failed.";
        QTest::newRow("a FIFO") << Answer::Fifo << "Save failed.";
        QTest::newRow("written") << Answer::UnusedName << "Saved OK";
    }

    void saveCompletesFinishFirst() {
        QFETCH(Answer, answer);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        std::optional<QString> path;
        QVERIFY(MakeAnswer(dir, answer, path));

        WatchingDialogs dialogs;
        EditorWindow editor(dialogs);
        Window window(editor);
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));

        // The first two course rows empty, the third painted, shown with the grid's lowest
        // row on the second.
        const int painted = kFirstCourseRow + 2;
        window.pages->setCurrentWidget(window.roadPage);
        MoveBarTo(window.roadScrollBar, BarMaximum(Grid::Road) - (kFirstCourseRow + 1));
        QCOMPARE(window.view().RoadOffset, 11);
        Click(window.roadCells[0][9]);
        QCOMPARE(window.road().RoadRow(painted), Byte{25});
        const RoadImage expected = Completed(window.road(), painted + 1);

        if (path)
            dialogs.saveAnswers.push_back(*path);
        bool completedWhileAsked = false;
        dialogs.whileSaveAsked = [&] {
            completedWhileAsked = window.road().bytes() == expected.bytes();
        };
        Click(window.saveButton);

        QCOMPARE(dialogs.outcomes, QStringList{outcome});
        QVERIFY2(completedWhileAsked, "the finish is completed before the dialog opens");
        QCOMPARE(ImageBytes(window.road()), ImageBytes(expected));
        QCOMPARE(window.road().at(kRoadLengthAt), Byte{3});
        QCOMPARE(window.road().at(kRoadLengthAt + 1), Byte{0});
        // Visual row j shows road row 21 - j: rows 13 to 21 hold the checker pair.
        for (int j = 0; j <= 8; ++j) {
            const int checkerRow = (21 - j) % 2 == 0 ? 3 : 4;
            for (int k = 0; k < kCellsPerRow; ++k) {
                const Byte cell = expected.at(PaletteCellAt(checkerRow, k));
                QCOMPARE(window.roadCells[k][j]->colour(), CellScreenColour(cell));
            }
        }
        QCOMPARE(window.roadCells[0][10]->colour(), ScreenColour(Black, false)); // row 11

        // What the answer named is as it was, or holds the road.
        struct stat info;
        switch (answer) {
        case Answer::Cancel:
            break;
        case Answer::InMissingFolder:
            QVERIFY(!QFileInfo::exists(dir.filePath(kMissingFolder)));
            break;
        case Answer::Folder:
            QVERIFY(QFileInfo(*path).isDir());
            break;
        case Answer::Fifo:
            QVERIFY(::stat(QFile::encodeName(*path).constData(), &info) == 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            break;
        case Answer::UnusedName:
            QCOMPARE(FileBytes(*path), ImageBytes(expected));
            break;
        default:
            QFAIL("an answer this test does not give");
        }
    }

    // A load that fails leaves the road as it was, yet the palette normalisation runs.
    void failedLoadKeepsRoadNormalised_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("size"); // of a file of the wrong size
        QTest::newRow("cancelled") << Answer::Cancel << 0;
        QTest::newRow("missing") << Answer::UnusedName << 0;
        QTest::newRow("empty") << Answer::WrongSizeFile << 0;
        QTest::newRow("1023 bytes") << Answer::WrongSizeFile << 1023;
        QTest::newRow("1025 bytes") << Answer::WrongSizeFile << 1025;
        QTest::newRow("2048 bytes") << Answer::WrongSizeFile << 2048;
        QTest::newRow("a folder") << Answer::Folder << 0;
        QTest::newRow("a FIFO") << Answer::Fifo << 0;
    }

    void failedLoadKeepsRoadNormalised() {
        QFETCH(Answer, answer);
        QFETCH(int, size);
        QTemporaryDir dir;
        std::optional<QString> path;
        QVERIFY(MakeAnswer(dir, answer, path, QByteArray(size, 9)));

        ShownWindow w;
        Window& window = w.window;
        // No load leaves a palette byte out of form, so the test puts two there itself, at
        // both ends of the palette, and like bytes just outside it and elsewhere, which a
        // road loaded earlier may hold and which must stay.
        ChangeRoad(window, [](RoadImage& road) {
            road.at(kPaletteAt) = 71;
            road.at(kPaletteAt + kPaletteSize - 1) = 138;
            road.at(kPaletteAt - 1) = 138;     // time units, just below the palette
            road.at(kRowsAt) = 138;            // road row 0, just above it
            road.at(kTextColoursAt + 2) = 138; // a text colour
            road.at(kRoadLengthAt + 1) = 200;  // length, high byte
        });
        RoadImage expected = window.road();
        expected.at(kPaletteAt) = 127;
        expected.at(kPaletteAt + kPaletteSize - 1) = 18;

        if (path)
            w.dialogs.loadAnswers.push_back(*path);
        Click(window.loadButton);

        QCOMPARE(w.dialogs.outcomes, QStringList{"Load failed."});
        QCOMPARE(ImageBytes(window.road()), ImageBytes(expected));
    }

    // A successful load keeps every byte as read but brings the palette into form.
    void loadKeepsWhatItReadButThePalette() {
        QTemporaryDir dir;
        QByteArray file(kImageSize, '\0');
        for (int i = 0; i < kImageSize; ++i)
            file[i] = static_cast<char>((i * 73 + 5) & 0xFF);
        file[PaletteCellAt(3, 2)] = static_cast<char>(138);
        file[PaletteCellAt(22, 3)] = static_cast<char>(71);
        file[kTextColoursAt] = 3; // a stripe without bit 6
        file[kTimeMinutesAt] = 9; // above the spin box's range
        file[kTimeTensAt] = static_cast<char>(250);
        file[RoadRowAt(30)] = 7; // not a multiple of 5
        file[RoadRowAt(31)] = static_cast<char>(255);
        const QString path = dir.filePath("odd.bin");
        QVERIFY(PutFile(path, file));

        QByteArray expected = file;
        for (int i = kPaletteAt; i < kRowsAt; ++i) {
            const int cell = static_cast<Byte>(file[i]);
            expected[i] = static_cast<char>((cell & 7) * 9 + (cell & 64));
        }
        QCOMPARE(static_cast<Byte>(expected[PaletteCellAt(3, 2)]), Byte{18});
        QCOMPARE(static_cast<Byte>(expected[PaletteCellAt(22, 3)]), Byte{127});

        ShownWindow w;
        w.dialogs.loadAnswers.push_back(path);
        Click(w.window.loadButton);
        QApplication::processEvents();

        QCOMPARE(w.dialogs.outcomes, QStringList{"Loaded OK"});
        QCOMPARE(ImageBytes(w.editorWindow->road()), expected);
    }

    // A title being typed is stored when the click on Save takes the focus, before the save.
    void titleBeingTypedIsSaved() {
        QTemporaryDir dir;
        const QString path = dir.filePath("named.bin");
        ShownWindow w;
        Window& window = w.window;

        Click(window.titleEdit);
        QTRY_VERIFY(window.titleEdit->hasFocus());
        window.titleEdit->selectAll();
        QTest::keyClicks(window.titleEdit, "fast lap");
        w.dialogs.saveAnswers.push_back(path);
        Click(window.saveButton);

        QCOMPARE(w.dialogs.outcomes, QStringList{"Saved OK"});
        QCOMPARE(FileBytes(path).mid(kRoadNameAt, kRoadNameWidth), QByteArray(" FAST LAP  "));
        QCOMPARE(window.titleEdit->text(), QString(" FAST LAP  "));
    }
};

QTEST_MAIN(LoadSaveTest)
#include "load_save_test.moc"
