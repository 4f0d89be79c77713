// What a screen reader is told of each control that shows the road, computed apart from the
// widgets: the new road at the start view, edited images and scrolled views, and every visible
// cell of random roads against a model written here from the raw bytes.

#include "accessible_names.h"
#include "image_support.h"
#include "new_road.h"

#include <QTest>

#include <random>

using namespace brevalt;
using namespace brevalt::testing;

Q_DECLARE_METATYPE(brevalt::ViewState)

namespace {

// The name of one control: `family` as the columns below spell it, `column` for the grids
// only, `slot` the visual row of a grid or bright box, else the index in its array.
std::string NameOf(const AccessibleNames& names, const QString& family, int column, int slot) {
    if (family == "colour")
        return names.colourPanels.at(slot);
    if (family == "bright")
        return names.brightBoxes.at(slot);
    if (family == "palette")
        return names.paletteCells.at(column).at(slot);
    if (family == "pick")
        return names.pickCells.at(column).at(slot);
    if (family == "road")
        return names.roadCells.at(column).at(slot);
    if (family == "stripe")
        return names.stripes.at(slot);
    qFatal("unknown family %s", qPrintable(family));
}

void AddColumns() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");
}

// The view with all three grids scrolled to their top rows.
ViewState AtTheTop(int leftPick, int rightPick) {
    ViewState view;
    view.PaletteOffset = 38;
    view.PickOffset = 33;
    view.RoadOffset = 751;
    view.LeftPick = leftPick;
    view.RightPick = rightPick;
    return view;
}

// The model: everything from the raw image bytes, by the layout's byte addresses.
const char* const kWords[] = {"black", "blue", "red",    "magenta",
                              "green", "cyan", "yellow", "white"};

std::string Word(int byte) {
    return kWords[byte % 8];
}

std::string Bright(int byte) {
    return (byte / 64) % 2 == 1 ? " bright" : "";
}

std::string Number(int n) {
    return QByteArray::number(n).toStdString();
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void newRoadAtTheStartView_data() {
        AddColumns();
        QTest::newRow("colour 0") << "colour" << -1 << 0 << "Colour black";
        QTest::newRow("colour 1, chosen at start")
            << "colour" << -1 << 1 << "Colour blue, selected";
        QTest::newRow("colour 3") << "colour" << -1 << 3 << "Colour magenta";
        QTest::newRow("colour 6") << "colour" << -1 << 6 << "Colour yellow";
        QTest::newRow("colour 7") << "colour" << -1 << 7 << "Colour white";
        QTest::newRow("bright box on top") << "bright" << -1 << 0 << "Row 5 bright";
        QTest::newRow("bright box at the bottom") << "bright" << -1 << 5 << "Row 0 bright";
        QTest::newRow("palette top left") << "palette" << 0 << 0 << "Palette row 5, cell 1: black";
        QTest::newRow("palette start row edge")
            << "palette" << 4 << 4 << "Palette row 1, cell 5: white bright";
        QTest::newRow("palette dim start row")
            << "palette" << 2 << 3 << "Palette row 2, cell 3: yellow";
        QTest::newRow("palette checker row")
            << "palette" << 1 << 2 << "Palette row 3, cell 2: blue bright";
        QTest::newRow("palette empty row") << "palette" << 0 << 5 << "Palette row 0, cell 1: black";
        QTest::newRow("pick top") << "pick" << 0 << 0 << "Palette row 10, cell 1: black";
        QTest::newRow("pick left pick, first cell")
            << "pick" << 0 << 5 << "Palette row 5, cell 1: black, left pick";
        QTest::newRow("pick left pick, last cell")
            << "pick" << 4 << 5 << "Palette row 5, cell 5: black, left pick";
        QTest::newRow("pick right pick on the empty row")
            << "pick" << 2 << 10 << "Palette row 0, cell 3: black, right pick";
        QTest::newRow("pick checker row")
            << "pick" << 1 << 7 << "Palette row 3, cell 2: blue bright";
        QTest::newRow("pick start row")
            << "pick" << 3 << 9 << "Palette row 1, cell 4: yellow bright";
        QTest::newRow("road first course row")
            << "road" << 0 << 0 << "Road row 10, cell 1: black, course 1";
        QTest::newRow("road first course row, last cell")
            << "road" << 4 << 0 << "Road row 10, cell 5: black, course 1";
        QTest::newRow("road last start row")
            << "road" << 0 << 1 << "Road row 9, cell 1: blue bright";
        QTest::newRow("road start row 8") << "road" << 1 << 2 << "Road row 8, cell 2: blue bright";
        QTest::newRow("road start row 1") << "road" << 1 << 9 << "Road row 1, cell 2: yellow";
        QTest::newRow("road start row 0")
            << "road" << 0 << 10 << "Road row 0, cell 1: white bright";
        QTest::newRow("stripe 0") << "stripe" << -1 << 0 << "Title stripe 1: red";
        QTest::newRow("stripe 1") << "stripe" << -1 << 1 << "Title stripe 2: yellow";
        QTest::newRow("stripe 2") << "stripe" << -1 << 2 << "Title stripe 3: green";
        QTest::newRow("stripe 3") << "stripe" << -1 << 3 << "Title stripe 4: cyan";
        QTest::newRow("stripe 4") << "stripe" << -1 << 4 << "Author line stripe 1: red";
        QTest::newRow("stripe 7") << "stripe" << -1 << 7 << "Author line stripe 4: cyan";
    }
    void newRoadAtTheStartView() {
        QFETCH(QString, family);
        QFETCH(int, column);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        const AccessibleNames names = ComputeAccessibleNames(NewRoad(), ViewState{});
        QCOMPARE(QString::fromStdString(NameOf(names, family, column, slot)), expected);
    }

    void namesFollowTheImageAndTheView_data() {
        QTest::addColumn<ByteValues>("bytes");
        QTest::addColumn<ViewState>("view");
        AddColumns();
        const ViewState start;
        const ViewState top = AtTheTop(43, 43);
        QTest::newRow("palette grid at the top")
            << ByteValues{} << top << "palette" << 0 << 0 << "Palette row 43, cell 1: black";
        QTest::newRow("bright box on top, scrolled")
            << ByteValues{} << top << "bright" << -1 << 0 << "Row 43 bright";
        QTest::newRow("bright box at the bottom, scrolled")
            << ByteValues{} << top << "bright" << -1 << 5 << "Row 38 bright";
        QTest::newRow("both picks on one row: left first")
            << ByteValues{} << top << "pick" << 0 << 0
            << "Palette row 43, cell 1: black, left pick, right pick";
        QTest::newRow("right pick alone") << ByteValues{} << AtTheTop(0, 34) << "pick" << 2 << 9
                                          << "Palette row 34, cell 3: black, right pick";
        QTest::newRow("pick grid bottom, scrolled")
            << ByteValues{} << top << "pick" << 0 << 10 << "Palette row 33, cell 1: black";
        QTest::newRow("end row 761")
            << ByteValues{} << top << "road" << 0 << 0 << "Road row 761, cell 1: blue bright";
        QTest::newRow("end row 760")
            << ByteValues{} << top << "road" << 1 << 1 << "Road row 760, cell 2: blue bright";
        QTest::newRow("last course row")
            << ByteValues{} << top << "road" << 0 << 2 << "Road row 759, cell 1: black, course 750";
        QTest::newRow("road bottom, scrolled") << ByteValues{} << top << "road" << 0 << 10
                                               << "Road row 751, cell 1: black, course 742";

        // Palette row 5: a bright red first cell, dim green after it; road row 10 shows it.
        const ByteValues mixed = {{67, 82}, {68, 36}, {69, 36}, {70, 36}, {71, 36}, {272, 25}};
        QTest::newRow("palette grid: first cell's flag, first cell")
            << mixed << start << "palette" << 0 << 0 << "Palette row 5, cell 1: red bright";
        QTest::newRow("palette grid: first cell's flag, other cell")
            << mixed << start << "palette" << 3 << 0 << "Palette row 5, cell 4: green bright";
        QTest::newRow("pick grid: own flag, first cell")
            << mixed << start << "pick" << 0 << 5 << "Palette row 5, cell 1: red bright, left pick";
        QTest::newRow("pick grid: own flag, other cell")
            << mixed << start << "pick" << 3 << 5 << "Palette row 5, cell 4: green, left pick";
        QTest::newRow("road grid: own flag, first cell")
            << mixed << start << "road" << 0 << 0 << "Road row 10, cell 1: red bright, course 1";
        QTest::newRow("road grid: own flag, other cell")
            << mixed << start << "road" << 3 << 0 << "Road row 10, cell 4: green, course 1";

        // Palette row 6: a dim green first cell and a bright white third one.
        const ByteValues dimFirst = {{72, 36}, {74, 127}};
        ViewState paletteUpOne;
        paletteUpOne.PaletteOffset = 1;
        QTest::newRow("palette grid shows a bright cell dim after a dim first cell")
            << dimFirst << paletteUpOne << "palette" << 2 << 0 << "Palette row 6, cell 3: white";
        QTest::newRow("bright box after scrolling one row")
            << dimFirst << paletteUpOne << "bright" << -1 << 0 << "Row 6 bright";
        QTest::newRow("pick grid shows the same cell bright")
            << dimFirst << start << "pick" << 2 << 4 << "Palette row 6, cell 3: white bright";

        // Road row 10 holding 7 shows bytes 49-53: cells 2-4 of palette row 1, then 0-1 of 2.
        const ByteValues oddOffset = {{272, 7}};
        QTest::newRow("row value 7, first byte") << oddOffset << start << "road" << 0 << 0
                                                 << "Road row 10, cell 1: yellow bright, course 1";
        QTest::newRow("row value 7, fourth byte")
            << oddOffset << start << "road" << 3 << 0 << "Road row 10, cell 4: cyan, course 1";
        QTest::newRow("row value 7, fifth byte")
            << oddOffset << start << "road" << 4 << 0 << "Road row 10, cell 5: yellow, course 1";
        // Road row 10 holding 255 shows bytes 297-301, which are road rows 35-39.
        const ByteValues lastOffset = {{272, 255}, {297, 0x8B}, {298, 0x4E}};
        QTest::newRow("row value 255, bits 3-5 and 7 ignored")
            << lastOffset << start << "road" << 0 << 0 << "Road row 10, cell 1: magenta, course 1";
        QTest::newRow("row value 255, second byte")
            << lastOffset << start << "road" << 1 << 0
            << "Road row 10, cell 2: yellow bright, course 1";

        ViewState white;
        white.SelectedColour = 7;
        QTest::newRow("chosen colour white")
            << ByteValues{} << white << "colour" << -1 << 7 << "Colour white, selected";
        QTest::newRow("blue no longer chosen")
            << ByteValues{} << white << "colour" << -1 << 1 << "Colour blue";

        // One stripe of each colour, some with bits other than 0-2 set or bit 6 clear.
        const ByteValues stripes = {{0, 0},  {1, 65},  {2, 67}, {3, 2},
                                    {4, 68}, {5, 255}, {6, 69}, {7, 0x46}};
        const char* const stripeNames[] = {
            "Title stripe 1: black",       "Title stripe 2: blue",
            "Title stripe 3: magenta",     "Title stripe 4: red",
            "Author line stripe 1: green", "Author line stripe 2: white",
            "Author line stripe 3: cyan",  "Author line stripe 4: yellow"};
        for (int t = 0; t < 8; ++t)
            QTest::addRow("stripe %d", t)
                << stripes << start << "stripe" << -1 << t << stripeNames[t];
    }
    void namesFollowTheImageAndTheView() {
        QFETCH(ByteValues, bytes);
        QFETCH(ViewState, view);
        QFETCH(QString, family);
        QFETCH(int, column);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        const AccessibleNames names = ComputeAccessibleNames(WithBytes(NewRoad(), bytes), view);
        QCOMPARE(QString::fromStdString(NameOf(names, family, column, slot)), expected);
    }

    // Random images, as a loaded file may hold any byte, and random views: every name the
    // window shows against the model above.
    void everyNameOfRandomRoadsAgainstAModel() {
        constexpr std::uint32_t seed = 0xA11CE5;
        std::mt19937 random(seed);
        const auto upTo = [&](int most) {
            return std::uniform_int_distribution<int>(0, most)(random);
        };
        const auto pick = [&] {
            const int row = upTo(41);
            return row == 0 ? 0 : row + 2; // 0 or 3-43
        };
        for (int round = 0; round < 300; ++round) {
            RoadImage image;
            for (Byte& byte : image.bytes())
                byte = static_cast<Byte>(upTo(255));
            ViewState view;
            view.PaletteOffset = upTo(38);
            view.SelectedColour = upTo(7);
            view.PickOffset = upTo(33);
            view.LeftPick = pick();
            view.RightPick = upTo(3) == 0 ? view.LeftPick : pick();
            view.RoadOffset = upTo(751);
            const auto byte = [&](int at) {
                return int(image.bytes()[at]);
            };

            const AccessibleNames names = ComputeAccessibleNames(image, view);
            QString mismatch; // the first name that differs from the model
            const auto check = [&](const std::string& actual, const std::string& expected) {
                if (actual != expected && mismatch.isEmpty())
                    mismatch =
                        QStringLiteral("seed %1, round %2: \"%3\", expected \"%4\"")
                            .arg(seed)
                            .arg(round)
                            .arg(QString::fromStdString(actual), QString::fromStdString(expected));
            };

            for (int c = 0; c < 8; ++c)
                check(names.colourPanels[c],
                      "Colour " + Word(c) + (c == view.SelectedColour ? ", selected" : ""));
            for (int t = 0; t < 8; ++t)
                check(names.stripes[t], (t < 4 ? "Title" : "Author line") +
                                            std::string(" stripe ") + Number(t % 4 + 1) + ": " +
                                            Word(byte(t)));
            for (int j = 0; j < 6; ++j) {
                const int row = view.PaletteOffset + 5 - j;
                check(names.brightBoxes[j], "Row " + Number(row) + " bright");
                for (int k = 0; k < 5; ++k)
                    check(names.paletteCells[k][j],
                          "Palette row " + Number(row) + ", cell " + Number(k + 1) + ": " +
                              Word(byte(42 + 5 * row + k)) + Bright(byte(42 + 5 * row)));
            }
            for (int j = 0; j < 11; ++j) {
                const int row = view.PickOffset + 10 - j;
                const std::string marks = std::string(row == view.LeftPick ? ", left pick" : "") +
                                          (row == view.RightPick ? ", right pick" : "");
                for (int k = 0; k < 5; ++k) {
                    const int cell = byte(42 + 5 * row + k);
                    check(names.pickCells[k][j], "Palette row " + Number(row) + ", cell " +
                                                     Number(k + 1) + ": " + Word(cell) +
                                                     Bright(cell) + marks);
                }
            }
            for (int j = 0; j < 11; ++j) {
                const int row = view.RoadOffset + 10 - j;
                const std::string course =
                    row >= 10 && row <= 759 ? ", course " + Number(row - 9) : "";
                for (int k = 0; k < 5; ++k) {
                    const int cell = byte(42 + byte(262 + row) + k);
                    check(names.roadCells[k][j], "Road row " + Number(row) + ", cell " +
                                                     Number(k + 1) + ": " + Word(cell) +
                                                     Bright(cell) + course);
                }
            }
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
    }

    void boostRadioNames_data() {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "Boost black";
        QTest::newRow("1") << 1 << "Boost blue";
        QTest::newRow("2") << 2 << "Boost red";
        QTest::newRow("3") << 3 << "Boost magenta";
        QTest::newRow("5") << 5 << "Boost cyan";
        QTest::newRow("6") << 6 << "Boost yellow";
    }
    void boostRadioNames() {
        QFETCH(int, colour);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(BoostRadioName(colour)), expected);
    }
};

QTEST_GUILESS_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
