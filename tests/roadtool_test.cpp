// The command-line tool's work on road images, without files: what `check` finds, what
// `info` says and how it prints it, the picture `render` draws, and the command line.

#include "colour_support.h"
#include "command_line.h"
#include "edited_roads.h"
#include "finish.h"
#include "image_support.h"
#include "info_output.h"
#include "new_road.h"
#include "road_check.h"
#include "road_info.h"
#include "road_render.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstring>
#include <functional>
#include <set>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// Clears all width bytes of the field first, then copies the text only up to its first zero byte.
// A shorter text therefore leaves zeros after it, a \0 inside a literal ends the copy, and
// Title("") leaves the whole field zero.
void SetField(RoadImage& image, int at, const char* text, int width) {
    std::memset(image.bytes().data() + at, 0, width);
    std::memcpy(image.bytes().data() + at, text, std::strlen(text));
}

// Wraps the write in a Change so a test row can carry it as data and apply it later. The lambda
// keeps only the pointer, which works here because every caller passes a string literal.
Change Title(const char* text) {
    return [=](RoadImage& image) {
        SetField(image, kRoadNameAt, text, kRoadNameWidth);
    };
}

// Builds the same kind of deferred write as Title, aimed at the author field, with its own offset
// and width.
Change Author(const char* text) {
    return [=](RoadImage& image) {
        SetField(image, kAuthorAt, text, kAuthorWidth);
    };
}

// Sets every road row from first to last inclusive, so RowsFrom(10, 500, 25) writes 491 rows. Some
// rows apply it at once, as RowsFrom(...)(image), to build up a road in steps.
Change RowsFrom(int first, int last, int value) {
    return [=](RoadImage& image) {
        for (int row = first; row <= last; ++row)
            image.RoadRow(row) = static_cast<Byte>(value);
    };
}

// Keeps the findings' order and any repeated offset, so a row can expect the same offset twice and
// the model test can check the order.
QList<int> OffsetsOf(const std::vector<Finding>& findings) {
    QList<int> offsets;
    for (const Finding& finding : findings)
        offsets.append(finding.offset);
    return offsets;
}

// The cast keeps only the low byte of each 32-bit draw. A fixed seed always gives the same image,
// so a failing seed can be rerun.
RoadImage RandomImage(unsigned seed) {
    std::mt19937 random(seed);
    RoadImage image;
    for (Byte& b : image.bytes())
        b = static_cast<Byte>(random());
    return image;
}

} // namespace

// Registers Change with Qt's type system so it can be a column type in the data-driven tests
// below.
Q_DECLARE_METATYPE(Change)

class RoadToolTest : public QObject {
    Q_OBJECT

  private slots:
    // ---- check ---------------------------------------------------------------------------

    void findings_data() {
        // Each row's change is applied to a freshly saved new road, and the findings' offsets must
        // equal the list exactly, order included.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QList<int>>("offsets");

        const auto none = [](RoadImage&) {
        };
        // The unchanged saved road is the baseline that every other row changes by one thing.
        QTest::newRow("saved new road") << Change(none) << QList<int>{};

        // The model below accepts a palette byte only if it equals (b & 7) * 9 + (b & 64). For 138
        // that is 2 * 9 + 0 = 18, not 138.
        QTest::newRow("palette 138: bit 7, bits 3-5 off") << SetByte(69, 138) << QList<int>{69};
        // 71 gives 7 * 9 + 64 = 127, so it fails even though bit 6 is set.
        QTest::newRow("palette 71: bits 3-5 empty") << SetByte(42, 71) << QList<int>{42};
        // Offset 261 is the end of the palette range 42-261. 128 gives 0 * 9 + 0 = 0, not 128.
        QTest::newRow("palette 128 in the last byte") << SetByte(261, 128) << QList<int>{261};
        // Each bad palette byte is reported on its own, in offset order. 1 gives 9 and 200 gives
        // 64, but 36 = 4 * 9 + 0 passes, so 260 is not listed.
        QTest::newRow("palette bytes each")
            << SetBytes({{50, 1}, {45, 200}, {260, 36}}) << QList<int>{45, 50};
        // 127 = 7 * 9 + 64, 0 = 0, 73 = 1 * 9 + 64 and 54 = 6 * 9, so each is its own normal form.
        QTest::newRow("palette well-formed bright and dim")
            << SetBytes({{60, 127}, {61, 0}, {62, 73}, {63, 54}}) << QList<int>{};

        // Road rows start at offset 262 in the model, so 265 is road row 3. A row value must be a
        // multiple of 5.
        QTest::newRow("start row 7: off the five-grid") << SetByte(265, 7) << QList<int>{265};
        // 216 is neither a multiple of 5 nor at most 215.
        QTest::newRow("start row 216: off the grid") << SetByte(265, 216) << QList<int>{265};
        // 220 is a multiple of 5 but lies past 215, the start of palette row 43.
        QTest::newRow("start row 220: above 215") << SetByte(265, 220) << QList<int>{265};
        QTest::newRow("start row 255") << SetByte(262, 255) << QList<int>{262};
        // 215 and 0 are the two ends of the allowed range, palette rows 43 and 0.
        QTest::newRow("start row 215 and 0: fine")
            << SetBytes({{262, 215}, {263, 0}}) << QList<int>{};
        // Row 300 lies in the saved road's finish run (10-759), and as an even row it must hold
        // 15. The value 7 fails both the grid rule and the finish rule, so the same offset appears
        // twice.
        QTest::newRow("course row off the grid, also unlike the finish")
            << SetByte(RoadRowAt(300), 7) << QList<int>{RoadRowAt(300), RoadRowAt(300)};

        // The model flags the boost byte when it is 4 or at least 7.
        for (int boost : {4, 7, 8, 255})
            QTest::newRow(qPrintable(QStringLiteral("boost %1").arg(boost)))
                << SetByte(36, boost) << QList<int>{36};
        // The six values that pass.
        for (int boost : {0, 1, 2, 3, 5, 6})
            QTest::newRow(qPrintable(QStringLiteral("boost %1: fine").arg(boost)))
                << SetByte(36, boost) << QList<int>{};

        // Offsets 39, 40 and 41 hold minutes (at most 2), tens of seconds (at most 5) and units
        // (at most 9).
        QTest::newRow("minutes 3") << SetByte(39, 3) << QList<int>{39};
        QTest::newRow("tens 6") << SetByte(40, 6) << QList<int>{40};
        QTest::newRow("seconds 10") << SetByte(41, 10) << QList<int>{41};
        QTest::newRow("time 2:59: fine") << SetBytes({{39, 2}, {40, 5}, {41, 9}}) << QList<int>{};
        // Each of the three digits is reported separately, not as one time finding.
        QTest::newRow("time 255 255 255")
            << SetBytes({{39, 255}, {40, 255}, {41, 255}}) << QList<int>{39, 40, 41};

        // Stripe bytes 0-7 must lie in 65-71. 64 falls just below and 72 just above.
        QTest::newRow("stripe 64: black") << SetByte(0, 64) << QList<int>{0};
        QTest::newRow("stripe 72") << SetByte(7, 72) << QList<int>{7};
        QTest::newRow("stripe 0") << SetByte(3, 0) << QList<int>{3};
        // 127 falls above 71.
        QTest::newRow("stripe 127: white with bits 3-5") << SetByte(4, 127) << QList<int>{4};
        QTest::newRow("stripes 65 and 71: fine") << SetBytes({{0, 65}, {1, 71}}) << QList<int>{};

        // A text finding gives the first byte that differs from what leaving the box would store.
        // Offset 8 is field index 0 in these rows, so the lowercase m at index 2 gives 10.
        QTest::newRow("title in small letters") << Title("  my road  ") << QList<int>{10};
        // The stored form is centred, "  MY ROAD  ", and it already differs at index 0.
        QTest::newRow("title not centred") << Title("MY ROAD    ") << QList<int>{8};
        // Ten letters in eleven bytes leave one spare space, and it goes on the right, so nothing
        // is found.
        QTest::newRow("title of 10, one space right: fine") << Title("ABCDEFGHIJ ") << QList<int>{};
        QTest::newRow("title full: fine") << Title("A-B.C@D'E_F") << QList<int>{};
        // All spaces pass, unlike the all-zero title further down.
        QTest::newRow("title all spaces: fine") << Title("           ") << QList<int>{};
        // The text ends at the first zero byte. "MY" centred would put spaces where M stands at
        // index 2, so the offset is 10.
        QTest::newRow("title cut by a zero byte") << Title("  MY") << QList<int>{10};
        // Zeroing index 4 of the saved "  MY ROAD  " cuts it to "  MY", the same case as the row
        // above.
        QTest::newRow("title with a zero byte inside")
            << Change([](RoadImage& image) { image.RoadName()[4] = 0; }) << QList<int>{10};
        QTest::newRow("title all zero") << Title("") << QList<int>{8};
        // The mark sits at index 6, giving offset 14. Only the first differing byte of the field
        // is reported.
        QTest::newRow("title with a mark") << Title("  MY R!AD  ") << QList<int>{14};
        // The literal is split so the hex escape stops after two digits. Written as one piece, the
        // letters A and D would be read as more hex digits.
        QTest::newRow("title with Latin-1") << Title("  MY R\xc9"
                                                     "AD  ")
                                            << QList<int>{14};
        // The tab at index 4 gives offset 12.
        QTest::newRow("title with a tab inside") << Title("  MY\tROAD  ") << QList<int>{12};
        // The trailing tab is trimmed, leaving "GO" with 9 spare spaces: 4 go left and 5 right.
        // The stored G sits at index 3, giving 11.
        QTest::newRow("title with a tab at the end, trimmed and centred again")
            << Title("   GO\t     ") << QList<int>{11};
        // The author field starts at offset 19. "ME" in 17 bytes centres with 7 spaces left and 8
        // right, so index 0 already differs.
        QTest::newRow("author left-aligned") << Author("ME               ") << QList<int>{19};
        QTest::newRow("author: odd space to the right: fine")
            << Author("       ME        ") << QList<int>{};
        // With 8 spaces on the left, index 7 holds a space where the stored form has M, giving 19
        // + 7 = 26.
        QTest::newRow("author: odd space to the left")
            << Author("        ME       ") << QList<int>{26};

        // An unsaved new road has an empty course, so the finish falls back to row 10. Row 10 must
        // then hold 15, and it does not.
        QTest::newRow("raw new road: course not filled")
            << Change([](RoadImage& image) { image = NewRoad(); }) << QList<int>{RoadRowAt(10)};
        // Row 500 is even and must hold 15. The finish check reports only its first mismatch.
        QTest::newRow("a hole in the finish")
            << SetByte(RoadRowAt(500), 0) << QList<int>{RoadRowAt(500)};
        // Row 760 is even and must hold 15 but holds 20. The check stops there, so row 761 is not
        // reported.
        QTest::newRow("end rows swapped")
            << SetBytes({{RoadRowAt(760), 20}, {RoadRowAt(761), 15}}) << QList<int>{RoadRowAt(760)};
        // The saved road's finish is row 10, so its length is 10 - 10 = 0 and a low byte of 5 is
        // wrong.
        QTest::newRow("length low byte") << SetByte(37, 5) << QList<int>{37};
        QTest::newRow("length high byte") << SetByte(38, 1) << QList<int>{38};
        // The last painted row is 500, so the finish is 501. Row 501 is odd and takes 20, and the
        // length is 491 = 235 + 1 * 256.
        QTest::newRow("painted to 500, finish from 501, length 491 (235, 1): fine")
            << Change([](RoadImage& image) {
                   RowsFrom(10, 500, 25)(image);
                   RowsFrom(501, 761, 0)(image);
                   for (int row = 501; row <= 761; ++row)
                       image.RoadRow(row) = row % 2 == 0 ? 15 : 20;
                   image.SetRoadLength(491);
               })
            << QList<int>{};
        // Finish 501 needs low byte 235, not 0. The high byte is compared only when the low one
        // matches, so 38 is not listed.
        QTest::newRow("painted to 500, length left at 0") << Change([](RoadImage& image) {
            RowsFrom(10, 500, 25)(image);
            image.SetRoadLength(0);
        }) << QList<int>{37};
        // The finish search stops at the first 15 or 20, which is row 100, so the length 90 = 100
        // - 10 matches. Row 101 is odd and must hold 20 but holds 25.
        QTest::newRow("painted beyond an early checker row") << Change([](RoadImage& image) {
            RowsFrom(10, 759, 25)(image);
            image.RoadRow(100) = 15;
            image.SetRoadLength(90);
        }) << QList<int>{RoadRowAt(101)};
        // With no 15, no 20 and no painted row in 10-759, the finish is row 10. The zero in
        // start-zone row 9 is a valid value, and row 10 must hold 15.
        QTest::newRow("rows 9-759 empty: finish at 10, start zone kept")
            << Change([](RoadImage& image) {
                   RowsFrom(9, 759, 0)(image);
                   image.RoadRow(760) = 15;
                   image.RoadRow(761) = 20;
               })
            << QList<int>{RoadRowAt(10)};

        // Six different rules fire here: 255 in the palette gives 127, and 'a' is a lowercase
        // title byte. The findings come out sorted by offset whichever rule raised them.
        QTest::newRow("several, in order of offset")
            << SetBytes({{RoadRowAt(5), 3}, {41, 12}, {0, 0}, {100, 255}, {36, 7}, {8, 'a'}})
            << QList<int>{0, 8, 36, 41, 100, RoadRowAt(5)};
    }

    // Beyond the offsets, every message must be non-empty and fit on one line.
    void findings() {
        QFETCH(Change, change);
        QFETCH(QList<int>, offsets);
        RoadImage image = SavedNewRoad();
        change(image);
        const std::vector<Finding> found = CheckRoad(image);
        QCOMPARE(OffsetsOf(found), offsets);
        for (const Finding& finding : found) {
            QVERIFY(!finding.what.empty());
            QVERIFY(finding.what.find('\n') == std::string::npos);
        }
    }

    // Each finding in the road text's words: its values as the text writes them, road rows
    // as palette rows, stripes 1-4, road rows with the course number the editor shows.
    void findingsSayWhatIsWrong_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("what");
        // 69 - 42 = 27 = 5 * 5 + 2. With five cells per palette row, that is row 5, cell 2.
        QTest::newRow("palette") << SetByte(69, 138)
                                 << "palette row 5 cell 2 is 0x8a, not in its normal form: a load "
                                    "makes it red";
        QTest::newRow("palette, bright") << SetByte(42, 71)
                                         << "palette row 0 cell 0 is 0x47, not in its normal "
                                            "form: a load makes it white+";
        // 265 - 262 gives road row 3. 0-43 are the palette rows that a multiple of 5 up to 215 can
        // name.
        QTest::newRow("row value off the five-grid")
            << SetByte(265, 7) << "road row 3 holds 0x07, which names no palette row (0-43)";
        QTest::newRow("row value above the palette")
            << SetByte(265, 220) << "road row 3 holds 0xdc, which names no palette row (0-43)";
        // The value 7 is named as a colour. 8, just below, is printed in hex instead.
        QTest::newRow("boost")
            << SetByte(36, 7)
            << "boost is white, which no boost radio button chooses (black, blue, red, magenta, "
               "cyan or yellow)";
        QTest::newRow("boost, raw")
            << SetByte(36, 8)
            << "boost is 0x08, which no boost radio button chooses (black, blue, red, magenta, "
               "cyan or yellow)";
        QTest::newRow("time") << SetByte(40, 6) << "time digit tens of seconds is 0x06, above 5";
        QTest::newRow("title stripe") << SetByte(0, 64)
                                      << "title stripe 1 is 0x40, not a stripe colour (blue to "
                                         "white)";
        QTest::newRow("author stripe") << SetByte(7, 72)
                                       << "author stripe 4 is 0x48, not a stripe colour (blue to "
                                          "white)";
        QTest::newRow("title") << Title("  my road  ")
                               << "title is \"  my road  \", leaving its box stores \"  MY ROAD  "
                                  "\"";
        QTest::newRow("author, not centred")
            << Author("ME               ")
            << "author is \"ME               \", leaving its box stores \"       ME        \"";
        // The course number is the road row minus 9, so row 10 is course 1 and row 500 is course
        // 491. A value divided by 5 gives its palette row: 0 is row 0, and the 15 a save writes is
        // row 3.
        QTest::newRow("finish")
            << SetByte(RoadRowAt(500), 0)
            << "finish from road row 10 (course 1): road row 500 (course 491) holds palette row "
               "0, a save writes palette row 3";
        // End row 761 gets no course number. Its value 5 is palette row 1, while the 20 an odd row
        // takes is palette row 4.
        QTest::newRow("finish, in an end row")
            << SetByte(RoadRowAt(761), 5)
            << "finish from road row 10 (course 1): road row 761 holds palette row 1, a save "
               "writes palette row 4";
        // A high byte of 1 with a low byte of 0 reads as 256. The finish at row 10 means a save
        // writes 0.
        QTest::newRow("length") << SetByte(38, 1) << "length is 256, a save writes 0";
    }

    void findingsSayWhatIsWrong() {
        QFETCH(Change, change);
        QFETCH(QString, what);
        RoadImage image = SavedNewRoad();
        change(image);
        const std::vector<Finding> found = CheckRoad(image);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(found[0].what), what);
    }

    // What Brevalt saves of a road it made itself has nothing to find, whatever the editing.
    void editedAndSavedRoadsPass() {
        // Three hundred seeded edits are each expected to come back clean. A failure names the
        // seed and the first finding.
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const RoadImage image = EditedRoad(seed);
            const std::vector<Finding> found = CheckRoad(image);
            QVERIFY2(found.empty(),
                     qPrintable(QStringLiteral("seed %1: offset %2: %3")
                                    .arg(seed)
                                    .arg(found.empty() ? 0 : found[0].offset)
                                    .arg(found.empty() ? QString()
                                                       : QString::fromStdString(found[0].what))));
        }
    }

    // Random bytes against a model worked out from the file format alone, for the findings
    // of single bytes and for the finish. Title and author are set to stored texts.
    void randomRoadsAgainstAModel() {
        for (unsigned seed = 1; seed <= 200; ++seed) {
            // A second generator from the same seed drives the row bias, so each seed stays
            // repeatable.
            RoadImage image = RandomImage(seed);
            std::mt19937 random(seed);
            // Bias towards the values that matter: empty rows, checker rows, good bytes.
            for (int row = 0; row < kRoadRowCount; ++row) {
                const int roll = random() % 8;
                if (roll < 4)
                    image.RoadRow(row) = 0;
                else if (roll == 4)
                    image.RoadRow(row) = static_cast<Byte>(5 * (random() % 44));
                else if (roll == 5 && random() % 16 == 0)
                    image.RoadRow(row) = random() % 2 ? 15 : 20;
            }
            // Fixed centred texts make the text rules raise nothing, so the model can leave them
            // out.
            SetField(image, kRoadNameAt, "  MY ROAD  ", kRoadNameWidth);
            SetField(image, kAuthorAt, "       ME        ", kAuthorWidth);
            const auto& b = image.bytes();

            std::set<int> expected;
            // The stripe rule for bytes 0-7: 65 to 71.
            for (int t = 0; t < 8; ++t)
                if (b[t] < 65 || b[t] > 71)
                    expected.insert(t);
            // The boost rule: 4 or any value of 7 and up is wrong.
            if (b[36] == 4 || b[36] >= 7)
                expected.insert(36);
            if (b[39] > 2)
                expected.insert(39);
            if (b[40] > 5)
                expected.insert(40);
            if (b[41] > 9)
                expected.insert(41);
            // The palette rule. For example, 73 = 1 * 9 + 64 passes, while 71 maps to 127 and
            // fails.
            for (int i = 42; i < 262; ++i)
                if (b[i] != (b[i] & 7) * 9 + (b[i] & 64))
                    expected.insert(i);
            // Bytes 262-1023 are road rows 0-761. Each must be a multiple of 5 no greater than
            // 215.
            for (int i = 262; i < 1024; ++i)
                if (b[i] % 5 != 0 || b[i] > 215)
                    expected.insert(i);

            // First choice for the finish: the first row in 10-759 holding 15 or 20, with either
            // value on either parity.
            int finish = 0;
            for (int row = 10; row <= 759 && !finish; ++row)
                if (b[262 + row] == 15 || b[262 + row] == 20)
                    finish = row;
            // Otherwise, the row after the last nonzero row in 10-759. Paint ending at row 500
            // gives 501.
            for (int row = 759; row >= 10 && !finish; --row)
                if (b[262 + row] != 0)
                    finish = row + 1;
            // A course with nothing in rows 10-759 puts the finish at row 10.
            if (!finish)
                finish = 10;
            // From the finish through end rows 760-761, even rows must hold 15 and odd rows 20.
            // Only the first mismatch is expected.
            for (int row = finish; row <= 761; ++row) {
                if (b[262 + row] != (row % 2 == 0 ? 15 : 20)) {
                    expected.insert(262 + row);
                    break;
                }
            }
            // The length is finish - 10, split into low byte 37 and high byte 38. Finish 501 gives
            // 491, which is (235, 1). The high byte is judged only when the low byte is right.
            const int length = finish - 10;
            if (b[37] != (length & 255))
                expected.insert(37);
            else if (b[38] != length >> 8)
                expected.insert(38);

            const std::vector<Finding> found = CheckRoad(image);
            const QList<int> offsets = OffsetsOf(found);
            // Sorting is checked on the raw list. The set then merges repeated offsets, such as a
            // row failing both the grid and finish rules.
            QVERIFY2(std::is_sorted(offsets.begin(), offsets.end()),
                     qPrintable(QString::number(seed)));
            const std::set<int> foundSet(offsets.begin(), offsets.end());
            QVERIFY2(foundSet == expected, qPrintable(QStringLiteral("seed %1").arg(seed)));

            // Info must place the finish where the model does, for the same image.
            const RoadInfo info = DescribeRoad(image);
            QVERIFY2(info.finishRow == finish, qPrintable(QString::number(seed)));
        }
    }

    // ---- info ----------------------------------------------------------------------------

    void describe_data() {
        // Expected results of describing the saved road after the row's change. Empty optionals
        // are compared as -1.
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<int>("finishRow");
        QTest::addColumn<int>("finishRowsEnd"); // -1: none
        QTest::addColumn<int>("lastPainted");   // -1: none

        // On a saved new road the checker rows 10-759 count as painted, so the last painted row is
        // 759.
        QTest::newRow("saved new road") << Change([](RoadImage&) {}) << "MY ROAD"
                                        << "ME" << 10 << 759 << 759;
        // An unsaved new road has no painted rows, so the finish falls back to 10 with no run.
        QTest::newRow("raw new road: empty course")
            << Change([](RoadImage& image) { image = NewRoad(); }) << "MY ROAD"
            << "ME" << 10 << -1 << -1;
        // In an empty course painted up to 500, the finish is 501 and no checker follows it.
        QTest::newRow("painted to 500 in an empty course") << Change([](RoadImage& image) {
            RowsFrom(10, 761, 0)(image);
            RowsFrom(10, 500, 25)(image);
        }) << "MY ROAD"
                                                           << "ME" << 501 << -1 << 500;
        // Painting over the saved checker from 10 to 500 leaves 501-759 in place. 501 is odd and
        // still holds 20, so the run is 501-759.
        QTest::newRow("painted to 500, saved")
            << Change([](RoadImage& image) { RowsFrom(10, 500, 25)(image); }) << "MY ROAD"
            << "ME" << 501 << 759 << 759;
        // The first 15 or 20 found is the 20 at row 11, which sets the finish. Row 12 must hold 15
        // but is 0, so the run is row 11 alone. Row 300 is the last nonzero row.
        QTest::newRow("20 at 11 before 15 at 40") << Change([](RoadImage& image) {
            RowsFrom(10, 761, 0)(image);
            image.RoadRow(11) = 20;
            image.RoadRow(40) = 15;
            image.RoadRow(300) = 30;
        }) << "MY ROAD"
                                                  << "ME" << 11 << 11 << 300;
        // The search accepts 15 on row 11, but the run needs 20 on odd rows, so there are no
        // finish rows.
        QTest::newRow("15 on an odd finish row: not the finish yet")
            << Change([](RoadImage& image) {
                   RowsFrom(10, 761, 0)(image);
                   image.RoadRow(11) = 15;
                   image.RoadRow(12) = 15;
               })
            << "MY ROAD"
            << "ME" << 11 << -1 << 12;
        // The hole in even row 500 ends the run at 499. The finish stays at 10 and the last
        // painted row at 759.
        QTest::newRow("a hole in the finish ends its rows")
            << Change([](RoadImage& image) { image.RoadRow(500) = 0; }) << "MY ROAD"
            << "ME" << 10 << 499 << 759;
        // Row 600 is even and must hold 15, so the 20 ends the run at 599.
        QTest::newRow("a wrong row in the finish ends its rows")
            << Change([](RoadImage& image) { image.RoadRow(600) = 20; }) << "MY ROAD"
            << "ME" << 10 << 599 << 759;
        // Only row 759, odd with its saved 20, keeps checker paint, so the finish and the run both
        // sit at 759.
        QTest::newRow("only row 759 holds the finish")
            << Change([](RoadImage& image) { RowsFrom(10, 758, 25)(image); }) << "MY ROAD"
            << "ME" << 759 << 759 << 759;
        // The search ends at row 759, so the end-row checker is ignored. The finish is 759 + 1 =
        // 760, with no run.
        QTest::newRow("end rows do not count")
            << Change([](RoadImage& image) { RowsFrom(10, 759, 25)(image); }) << "MY ROAD"
            << "ME" << 760 << -1 << 759;
        // Start-zone rows 0-9 are cleared too. Neither they nor the finish fallback make a last
        // painted row.
        QTest::newRow("rows 9-759 empty: finish never below 10")
            << Change([](RoadImage& image) { RowsFrom(0, 761, 0)(image); }) << "MY ROAD"
            << "ME" << 10 << -1 << -1;
        // A non-checker 7 in row 759 is the last paint, which puts the finish at 760.
        QTest::newRow("checker only in the start zone and end rows")
            << Change([](RoadImage& image) {
                   RowsFrom(10, 759, 0)(image);
                   image.RoadRow(759) = 7;
               })
            << "MY ROAD"
            << "ME" << 760 << -1 << 759;
        // The \0 inside the literal ends SetField's copy at " \tA B ". The description trims the
        // spaces but keeps the tab.
        QTest::newRow("texts cut at a zero byte, trimmed of spaces only")
            << Change([](RoadImage& image) {
                   Title(" \tA B \0XY")(image);
                   // The empty author leaves the field all zero, which reads as "".
                   Author("")(image);
               })
            << "\tA B"
            << "" << 10 << 759 << 759;
        // No split is needed here because t is not a hex digit. The title bytes are compared as
        // Latin-1.
        QTest::newRow("Latin-1 bytes")
            << Change([](RoadImage& image) { Title("\xe9t\xe9")(image); })
            << QString::fromLatin1("\xe9t\xe9") << "ME" << 10 << 759 << 759;
    }

    // After the row's change, the stripe, boost, time and length bytes are set to values check
    // would reject. Info must still report them as they stand.
    void describe() {
        QFETCH(Change, change);
        QFETCH(QString, title);
        QFETCH(QString, author);
        QFETCH(int, finishRow);
        QFETCH(int, finishRowsEnd);
        QFETCH(int, lastPainted);
        RoadImage image = SavedNewRoad();
        change(image);
        // The stripe byte 0xF3 must read back as colour 3 in the list below, not as its raw value.
        image.TextColour(2) = 0xF3;
        image.BoostColour() = 200;
        image.TimeMinutes() = 9;
        image.TimeTens() = 0;
        image.TimeUnits() = 255;
        image.SetRoadLength(0xABCD);

        const RoadInfo info = DescribeRoad(image);
        QCOMPARE(QString::fromLatin1(info.title), title);
        QCOMPARE(QString::fromLatin1(info.author), author);
        // The saved road's colours are 2 6 4 5 2 6 4 5, with index 2 now 3 from the 0xF3 stripe.
        QCOMPARE(info.textColours, (std::array<int, 8>{2, 6, 3, 5, 2, 6, 4, 5}));
        QCOMPARE(info.boostColour, 200);
        QCOMPARE(info.time, (std::array<int, 3>{9, 0, 255}));
        QCOMPARE(info.roadLength, 0xABCD);
        QCOMPARE(info.finishRow, finishRow);
        // An absent run or last painted row maps to -1 here.
        QCOMPARE(info.finishRowsEnd.value_or(-1), finishRowsEnd);
        QCOMPARE(info.lastPaintedRow.value_or(-1), lastPainted);
    }

    // The texts are quoted so that every byte stays visible and none reaches the terminal raw.
    void infoTextQuotesTheTexts_data() {
        // Each row gives a text's raw bytes and how the text output must quote them.
        QTest::addColumn<QByteArray>("latin1");
        QTest::addColumn<QByteArray>("quoted");
        QTest::newRow("plain") << QByteArray("MY ROAD") << QByteArray("\"MY ROAD\"");
        QTest::newRow("empty") << QByteArray("") << QByteArray("\"\"");
        // A quote and a backslash each gain a backslash in front.
        QTest::newRow("quote and backslash")
            << QByteArray("A\"B\\C") << QByteArray("\"A\\\"B\\\\C\"");
        QTest::newRow("controls") << QByteArray("\x01\t\n\x1f")
                                  << QByteArray("\"\\u0001\\u0009\\u000a\\u001f\"");
        // DEL and the range 0x80-0x9F are escaped in the same way.
        QTest::newRow("delete and C1")
            << QByteArray("\x7f\x80\x9f") << QByteArray("\"\\u007f\\u0080\\u009f\"");
        // Other high bytes are read as Latin-1 and written as two-byte UTF-8 sequences.
        QTest::newRow("Latin-1 as UTF-8")
            << QByteArray("\xa0\xe9\xff") << QByteArray("\"\xc2\xa0\xc3\xa9\xc3\xbf\"");
        QTest::newRow("slash stays") << QByteArray("A/B") << QByteArray("\"A/B\"");
    }

    void infoTextQuotesTheTexts() {
        QFETCH(QByteArray, latin1);
        QFETCH(QByteArray, quoted);
        // Title and author are set in the info directly, which tests the printing apart from any
        // trimming.
        RoadInfo info = DescribeRoad(SavedNewRoad());
        info.title = latin1.toStdString();
        info.author = latin1.toStdString();
        const QByteArray text = QByteArray::fromStdString(InfoText(info));
        // Nine lines, each ending in a newline. Every label is padded to 18 columns before its
        // value.
        QCOMPARE(text.count('\n'), 9);
        QVERIFY2(
            text.startsWith("title:            " + quoted + "\nauthor:           " + quoted + "\n"),
            text.constData());
    }

    // Qt's writer: compact, keys in alphabetical order, the same keys and values as ever.
    void infoJsonOfTheNewRoad() {
        // The expected bytes are exact: sorted keys, no spaces and a single trailing newline.
        QCOMPARE(QByteArray::fromStdString(InfoJson(DescribeRoad(SavedNewRoad()))),
                 QByteArray("{\"author\":\"ME\",\"boost_colour\":6,\"finish_row\":10,"
                            "\"last_painted_row\":759,\"road_length\":0,\"text_colours\":[2,6,"
                            "4,5,2,6,4,5],\"time\":[2,0,0],\"title\":\"MY ROAD\"}\n"));
    }

    // Every byte value in the title survives the round trip through a JSON parser.
    void jsonHasExactlyTheKeys() {
        // The title becomes Q, then 1 + 23i for i = 1 to 10: 24, 47, 70 and so on up to 231. None
        // of these is zero or a space, so nothing is cut or trimmed, and the bytes span control,
        // printable and high values.
        RoadImage image = SavedNewRoad();
        for (int i = 0; i < kRoadNameWidth; ++i)
            image.RoadName()[i] = static_cast<Byte>(i == 0 ? 'Q' : 1 + i * 23);
        // Emptying the course leaves no painted row, so last_painted_row must be written as null.
        RowsFrom(10, 761, 0)(image);
        RoadInfo info = DescribeRoad(image);

        QJsonParseError error;
        const QByteArray text = QByteArray::fromStdString(InfoJson(info));
        QVERIFY(text.endsWith("}\n"));
        QCOMPARE(text.count('\n'), 1);
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject object = document.object();
        QCOMPARE(object.keys(),
                 (QStringList{"author", "boost_colour", "finish_row", "last_painted_row",
                              "road_length", "text_colours", "time", "title"}));
        // The parser's string must equal the title decoded as Latin-1.
        QCOMPARE(object["title"].toString(), QString::fromLatin1(info.title));
        QCOMPARE(object["author"].toString(), "ME");
        QCOMPARE(object["text_colours"].toArray(), (QJsonArray{2, 6, 4, 5, 2, 6, 4, 5}));
        QCOMPARE(object["boost_colour"].toInt(), 6);
        QCOMPARE(object["time"].toArray(), (QJsonArray{2, 0, 0}));
        QCOMPARE(object["road_length"].toInt(), 0);
        QCOMPARE(object["finish_row"].toInt(), 10);
        // The missing last painted row is a JSON null, not -1 or an absent key.
        QVERIFY(object["last_painted_row"].isNull());

        // One painted cell at row 123 makes it the last painted row and puts the finish at 124.
        image.RoadRow(123) = 1;
        info = DescribeRoad(image);
        const QJsonObject painted =
            QJsonDocument::fromJson(QByteArray::fromStdString(InfoJson(info))).object();
        QCOMPARE(painted["last_painted_row"].toInt(-1), 123);
        QCOMPARE(painted["finish_row"].toInt(), 124);
    }

    void textLinesAreAligned() {
        // The unsaved new road has no finish run and no painted row, so both read "none".
        const std::string text = InfoText(DescribeRoad(NewRoad()));
        QCOMPARE(QString::fromStdString(text), QStringLiteral("title:            \"MY ROAD\"\n"
                                                              "author:           \"ME\"\n"
                                                              "text colours:     2 6 4 5 2 6 4 5\n"
                                                              "boost colour:     6\n"
                                                              "time:             2 0 0\n"
                                                              "road length:      0\n"
                                                              "finish row:       10\n"
                                                              "finish rows:      none\n"
                                                              "last painted row: none\n"));
    }

    // The finish rows as people read them: the run from the finish row, or none.
    void infoTextGivesTheFinishRows_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("line");
        // The saved road's run covers the whole course, 10-759.
        QTest::newRow("saved new road")
            << Change([](RoadImage&) {}) << "finish rows:      10-759\n";
        QTest::newRow("painted to 500, saved")
            << RowsFrom(10, 500, 25) << "finish rows:      501-759\n";
        // Even a run of one row is printed as a range.
        QTest::newRow("one row") << RowsFrom(10, 758, 25) << "finish rows:      759-759\n";
        QTest::newRow("not yet") << RowsFrom(10, 761, 0) << "finish rows:      none\n";
    }

    void infoTextGivesTheFinishRows() {
        QFETCH(Change, change);
        QFETCH(QString, line);
        RoadImage image = SavedNewRoad();
        change(image);
        const QString text = QString::fromStdString(InfoText(DescribeRoad(image)));
        // Between the finish row and the last painted row.
        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines[6].startsWith("finish row: "));
        QCOMPARE(lines[7] + "\n", line);
        QVERIFY(lines[8].startsWith("last painted row: "));
    }

    // ---- render --------------------------------------------------------------------------

    void renderEveryCell_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("scale");
        QTest::newRow("random bytes, scale 1") << 1 << 1;
        QTest::newRow("random bytes, scale 3") << 2 << 3;
        QTest::newRow("edited road, scale 2") << -3 << 2;
    }

    void renderEveryCell() {
        QFETCH(int, seed);
        QFETCH(int, scale);
        // A negative seed selects the edited road for -seed. A positive seed selects random bytes.
        const RoadImage image = seed < 0 ? EditedRoad(-seed) : RandomImage(seed);
        const QImage picture = RenderRoad(image, scale);
        // The picture is five cells wide and 762 road rows tall, and each cell is a block of scale
        // by scale pixels.
        QCOMPARE(picture.size(), QSize(5 * scale, 762 * scale));

        const auto& b = image.bytes();
        for (int y = 0; y < picture.height(); ++y) {
            // y counts from the top, so road row 761 comes first. At scale 3, y 0-2 is row 761 and
            // y 2285 is row 0.
            const int row = 761 - y / scale;
            for (int x = 0; x < picture.width(); ++x) {
                // The road row byte is an offset into the palette at 42, and x / scale picks one
                // of five cells. Random bytes need not be multiples of 5; the largest index is 42
                // + 255 + 4 = 301.
                const QRgb expected = CellScreenColour(b[42 + b[262 + row] + x / scale]).rgb();
                // The test stops at the first wrong pixel and reports both colours in hex.
                if (picture.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2), road row %3: %4, not %5")
                                         .arg(x)
                                         .arg(y)
                                         .arg(row)
                                         .arg(picture.pixel(x, y), 0, 16)
                                         .arg(expected, 0, 16)));
            }
        }
    }

    void renderRefusesScalesOutOfRange() {
        const RoadImage image = NewRoad();
        // Only scales 1 to 64 are accepted.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, RenderRoad(image, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, RenderRoad(image, 65));
        // The largest scale gives 5 * 64 = 320 by 762 * 64 = 48768 pixels.
        QCOMPARE(RenderRoad(image, 64).size(), QSize(320, 762 * 64));
    }

    // ---- command line --------------------------------------------------------------------

    void parse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("output"); // "<none>": not given
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("prefer"); // "<none>", "ours" or "theirs"
        QTest::addColumn<bool>("text");
        QTest::addColumn<QString>("roadName"); // merge --name; "<none>": not given
        QTest::addColumn<bool>("textconv");

        // Unless a row says otherwise: no files, no output, no json, scale 8, no side preferred,
        // no text, no name and no textconv.
        const auto row = [](const char* name, QStringList args, ToolCommand command,
                            QStringList files = {}, QString output = "<none>", bool json = false,
                            int scale = 8, QString prefer = "<none>", bool text = false,
                            QString roadName = "<none>", bool textconv = false) {
            QTest::newRow(name) << args << static_cast<int>(command) << files << output << json
                                << scale << prefer << text << roadName << textconv;
        };
        const auto help = ToolCommand::Help;
        const auto version = ToolCommand::Version;
        // A help request wins over anything else on the line, even an unknown command, an unknown
        // option, a missing file or a missing value.
        row("--help", {"--help"}, help);
        row("-h", {"-h"}, help);
        row("-h after a command", {"render", "x", "-h"}, help);
        row("--help after an unknown option", {"info", "--frob", "--help"}, help);
        row("-h with an unknown command", {"draw", "-h"}, help);
        row("-h with a missing file", {"info", "-h"}, help);
        row("-h before a missing value", {"render", "-h", "a", "-o"}, help);
        // A version request also ignores files and commands, but help wins over it in either
        // order.
        row("--version", {"--version"}, version);
        row("-v", {"-v"}, version);
        row("--version with a file", {"--version", "a"}, version);
        row("-v after a command", {"check", "a", "-v"}, version);
        row("-h over -v", {"-v", "-h"}, help);

        row("new", {"new", "a.bin"}, ToolCommand::New, {"a.bin"});
        row("info", {"info", "a.bin"}, ToolCommand::Info, {"a.bin"});
        row("info --json after the file", {"info", "a.bin", "--json"}, ToolCommand::Info, {"a.bin"},
            "<none>", true);
        row("check many", {"check", "a", "b", "c"}, ToolCommand::Check, {"a", "b", "c"});
        row("finish in place", {"finish", "a"}, ToolCommand::Finish, {"a"});
        // Options may come before or after the file.
        row("finish -o before the file", {"finish", "-o", "b", "a"}, ToolCommand::Finish, {"a"},
            "b");
        // The short option can take its value joined on, as -ob.
        row("finish -oOUT", {"finish", "a", "-ob"}, ToolCommand::Finish, {"a"}, "b");
        row("finish --output OUT", {"finish", "a", "--output", "b"}, ToolCommand::Finish, {"a"},
            "b");
        row("finish --output=OUT", {"finish", "--output=b", "a"}, ToolCommand::Finish, {"a"}, "b");
        row("render default scale", {"render", "a", "-o", "a.png"}, ToolCommand::Render, {"a"},
            "a.png");
        row("render --scale 1", {"render", "--scale", "1", "a", "-o", "p"}, ToolCommand::Render,
            {"a"}, "p", false, 1);
        row("render --scale=4", {"render", "a", "--scale=4", "-o", "p"}, ToolCommand::Render, {"a"},
            "p", false, 4);
        // A leading zero is accepted, so 064 reads as 64.
        row("render scale 064", {"render", "a", "-o", "p", "--scale", "064"}, ToolCommand::Render,
            {"a"}, "p", false, 64);
        // After --, every argument is a file, even one that looks like an option.
        row("-- ends the options", {"check", "--", "-o", "--json", "-h"}, ToolCommand::Check,
            {"-o", "--json", "-h"});
        // A lone dash is treated as a file, not an option.
        row("a lone dash is a file", {"info", "-"}, ToolCommand::Info, {"-"});
        // A dash is accepted both as the input file and as the output.
        row("-o - is standard output", {"render", "-", "-o", "-"}, ToolCommand::Render, {"-"}, "-");
        // The argument after -o is taken as its value as written, even if it looks like an option.
        row("a value that looks like an option", {"finish", "a", "-o", "--json"},
            ToolCommand::Finish, {"a"}, "--json");
        row("check --json", {"check", "--json", "a", "b"}, ToolCommand::Check, {"a", "b"}, "<none>",
            true);
        row("diff --json", {"diff", "a", "b", "--json"}, ToolCommand::Diff, {"a", "b"}, "<none>",
            true);
        row("merge in place of ours", {"merge", "o", "a", "b"}, ToolCommand::Merge,
            {"o", "a", "b"});
        row("merge -o, preferring theirs",
            {"merge", "--prefer", "theirs", "o", "a", "b", "-o", "m"}, ToolCommand::Merge,
            {"o", "a", "b"}, "m", false, 8, "theirs");
        row("merge --prefer=ours", {"merge", "o", "a", "b", "--prefer=ours"}, ToolCommand::Merge,
            {"o", "a", "b"}, "<none>", false, 8, "ours");
        // File names are kept as given, whether paths or a dash.
        row("merge of pipes and standard input", {"merge", "/dev/fd/63", "-", "/dev/fd/62"},
            ToolCommand::Merge, {"/dev/fd/63", "-", "/dev/fd/62"});
        row("merge --text -o", {"merge", "o", "a", "b", "--text", "-o", "m.txt"},
            ToolCommand::Merge, {"o", "a", "b"}, "m.txt", false, 8, "<none>", true);
        // A name with a slash and a space is kept as one value.
        row("merge --name as git gives %P", {"merge", "--name", "roads/a b.bin", "o", "a", "b"},
            ToolCommand::Merge, {"o", "a", "b"}, "<none>", false, 8, "<none>", false,
            "roads/a b.bin");
        // The = form lets the value start with a dash.
        row("merge --name=PATH --text --prefer theirs",
            {"merge", "o", "a", "b", "--name=-x.bin", "--text", "--prefer", "theirs"},
            ToolCommand::Merge, {"o", "a", "b"}, "<none>", false, 8, "theirs", true, "-x.bin");
        // With -- before it, a file name that starts with a dash still counts as a file.
        row("dump --textconv, as git runs it", {"dump", "--textconv", "--", "-x.bin"},
            ToolCommand::Dump, {"-x.bin"}, "<none>", false, 8, "<none>", false, "<none>", true);
    }

    void parse() {
        QFETCH(QStringList, args);
        QFETCH(int, command);
        QFETCH(QStringList, files);
        QFETCH(QString, output);
        QFETCH(bool, json);
        QFETCH(int, scale);
        QFETCH(QString, prefer);

        const ParsedCommandLine parsed = ParseCommandLine(args);
        // If parsing fails, the failure message shows the parser's error.
        QVERIFY2(parsed.invocation, qPrintable(parsed.error));
        QVERIFY(parsed.error.isEmpty());
        const Invocation& invocation = *parsed.invocation;
        QCOMPARE(static_cast<int>(invocation.command), command);
        QCOMPARE(invocation.files, files);
        QCOMPARE(invocation.output.value_or("<none>"), output);
        QCOMPARE(invocation.json, json);
        QCOMPARE(invocation.scale, scale);
        // Turns the optional side into the same three words the data column uses.
        QCOMPARE(!invocation.prefer                      ? QString("<none>")
                 : *invocation.prefer == MergeSide::Ours ? QString("ours")
                                                         : QString("theirs"),
                 prefer);
        // The last three fields are fetched just before they are compared.
        QFETCH(bool, text);
        QFETCH(QString, roadName);
        QFETCH(bool, textconv);
        QCOMPARE(invocation.text, text);
        QCOMPARE(invocation.name.value_or("<none>"), roadName);
        QCOMPARE(invocation.textconv, textconv);
    }

    void parseRefuses_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        const auto row = [](const char* name, QStringList args, QString error) {
            QTest::newRow(name) << args << error;
        };
        // Each row must fail with exactly this message and no invocation.
        row("nothing", {}, "no command given");
        row("unknown command", {"draw", "a"}, "unknown command draw");
        row("command in capitals", {"INFO", "a"}, "unknown command INFO");
        // Before any command, -- is read as the command's name.
        row("-- before the command", {"--", "info", "a"}, "unknown command --");
        row("a dash for the command", {"-", "a"}, "unknown command -");
        row("unknown option as command", {"--frob"}, "unknown option --frob");
        row("unknown option", {"info", "--frob", "a"}, "info has no option --frob");
        row("short unknown option", {"check", "-x", "a"}, "check has no option -x");
        // A cluster of short letters is reported by its first letter only.
        row("compacted short options", {"check", "-xy", "a"}, "check has no option -x");
        row("--json on finish", {"finish", "--json", "a"}, "finish has no option --json");
        row("--prefer on diff", {"diff", "a", "b", "--prefer", "ours"},
            "diff has no option --prefer");
        // Too few files and too many files get different messages.
        row("merge with two roads", {"merge", "a", "b"}, "merge needs three road files");
        row("merge with four roads", {"merge", "a", "b", "c", "d"}, "merge takes 3 files, not 4");
        row("merge preferring neither side", {"merge", "a", "b", "c", "--prefer", "both"},
            "--prefer takes ours or theirs, not both");
        row("--prefer twice", {"merge", "a", "b", "c", "--prefer=ours", "--prefer", "theirs"},
            "--prefer given twice");
        row("--prefer without a side", {"merge", "a", "b", "c", "--prefer"},
            "missing value after '--prefer'");
        // Only one of the three merge inputs may be a dash.
        row("merge of standard input twice", {"merge", "-", "b", "-"},
            "merge reads standard input once: only one file may be -");
        row("--name without a path", {"merge", "a", "b", "c", "--name"},
            "missing value after '--name'");
        row("--name of an empty path", {"merge", "a", "b", "c", "--name="},
            "--name takes a path, not an empty one");
        row("--name twice", {"merge", "a", "b", "c", "--name", "x", "--name", "y"},
            "--name given twice");
        row("--text with a value", {"merge", "a", "b", "c", "--text=yes"},
            "unexpected value after '--text'");
        row("--text on dump", {"dump", "a", "--text"}, "dump has no option --text");
        row("--name on diff", {"diff", "a", "b", "--name", "x"}, "diff has no option --name");
        row("--textconv on merge", {"merge", "a", "b", "c", "--textconv"},
            "merge has no option --textconv");
        row("--textconv on info", {"info", "--textconv", "a"}, "info has no option --textconv");
        row("-o on info", {"info", "-o", "b", "a"}, "info has no option -o");
        row("-o on new", {"new", "-o", "b"}, "new has no option -o");
        row("--scale on finish", {"finish", "a", "--scale", "2"}, "finish has no option --scale");
        row("--scale=2 on finish", {"finish", "a", "--scale=2"}, "finish has no option --scale");
        row("--json with a value", {"info", "--json=yes", "a"}, "unexpected value after '--json'");
        row("new without OUT", {"new"}, "new needs an output file");
        row("new with two", {"new", "a", "b"}, "new takes one file, not 2");
        row("info without FILE", {"info", "--json"}, "info needs a road file");
        row("info with two", {"info", "a", "b"}, "info takes one file, not 2");
        row("check without FILE", {"check"}, "check needs a road file");
        row("finish without FILE", {"finish", "-o", "b"}, "finish needs a road file");
        row("finish -o without value", {"finish", "a", "-o"}, "missing value after '-o'");
        row("finish --output without value", {"finish", "a", "--output"},
            "missing value after '--output'");
        row("finish -o twice", {"finish", "a", "-o", "b", "-o", "c"}, "-o/--output given twice");
        row("finish -o and --output", {"finish", "a", "-o", "b", "--output=c"},
            "-o/--output given twice");
        row("render without -o", {"render", "a"}, "render needs -o OUT.png");
        row("render without FILE", {"render", "-o", "p"}, "render needs a road file");
        // Rejected scales: out of range, signed, space-padded, empty, not a number and too big to
        // fit. Each one is echoed in the message.
        for (const char* scale : {"0", "65", "abc", "-1", "+8", "8x", "", " 8", "99999999999999"})
            row(qPrintable(QStringLiteral("scale '%1'").arg(scale)),
                {"render", "a", "-o", "p", "--scale", scale},
                QStringLiteral("scale %1 is not a whole number from 1 to 64").arg(scale));
        row("scale without value", {"render", "a", "-o", "p", "--scale"},
            "missing value after '--scale'");
        row("scale twice", {"render", "a", "-o", "p", "--scale", "2", "--scale=2"},
            "--scale given twice");
    }

    void parseRefuses() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const ParsedCommandLine parsed = ParseCommandLine(args);
        // A refusal must leave no invocation behind.
        QVERIFY(!parsed.invocation);
        QCOMPARE(parsed.error, error);
    }

    // The usage names every command in the form it takes, and every option.
    void usageNamesEveryCommandAndOption() {
        // The merge synopsis runs onto a second line indented to line up, and each form ends in a
        // newline.
        const QString usage = UsageText();
        QVERIFY(usage.endsWith(u'\n'));
        for (const char* form :
             {"brevalt-road new OUT\n", "brevalt-road info [--json] FILE\n",
              "brevalt-road check [--json] FILE...\n", "brevalt-road finish FILE [-o OUT]\n",
              "brevalt-road render FILE -o OUT.png [--scale N]\n",
              "brevalt-road dump [--textconv] FILE [-o OUT]\n", "brevalt-road build TEXT -o OUT\n",
              "brevalt-road diff [--json] A B\n",
              "brevalt-road merge BASE OURS THEIRS [-o OUT] [--prefer ours|theirs]\n"
              "                     [--text] [--name PATH]\n",
              "-o, --output OUT", "--scale N", "--json", "--prefer SIDE", "--text", "--name PATH",
              "--textconv", "-h, --help", "-v, --version", "\n  --  "})
            QVERIFY2(usage.contains(form), form);
    }
};

QTEST_GUILESS_MAIN(RoadToolTest)
#include "roadtool_test.moc"
