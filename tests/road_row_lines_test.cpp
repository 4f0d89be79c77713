// Road rows as the road text's `road` lines, apart from the rest of a road: the lines a copy
// writes and the rows a paste reads from any text, such as a clipboard's.

#include "image_support.h"
#include "road_row_lines.h"

#include <QTest>

#include <random>
#include <stdexcept>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

using Rows = QList<RoadRowValue>;

// Rows first to last, each given `value`.
Rows RowsOf(int first, int last, Byte value) {
    // Rows come out in ascending row order, the order the read rows are compared in, so a range's
    // expected rows can be built directly.
    Rows rows;
    for (int row = first; row <= last; ++row)
        rows.append({row, value});
    return rows;
}

// Each error is formatted as "LINE: what", in the order given, so the expected lists below name
// the line each error is on.
QStringList ErrorLines(const std::vector<BuildError>& errors) {
    QStringList lines;
    for (const BuildError& error : errors)
        lines << QStringLiteral("%1: %2").arg(error.line).arg(QString::fromStdString(error.what));
    return lines;
}

// The rows are flattened into one "row=value" string in their order, so QCOMPARE checks the order
// too and, on a failure, prints both lists as readable text.
QString RowsText(const Rows& rows) {
    QStringList words;
    for (const RoadRowValue& row : rows)
        words << QStringLiteral("%1=%2").arg(row.row).arg(row.value);
    return words.join(' ');
}

} // namespace

// Lets the data table hold a Rows column and QFETCH read it back.
Q_DECLARE_METATYPE(Rows)

class RoadRowLinesTest : public QObject {
    Q_OBJECT

  private slots:
    // The lines of rows of the new road with a few changed, as the dump writes them.
    void linesAreTheDumpsRoadLines_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QByteArray>("lines");
        const Change none = [](RoadImage&) {
        };

        QTest::newRow("one row of the start zone") << none << 0 << 0 << QByteArray("road 0: 1\n");
        QTest::newRow("one course row, painted")
            << SetByte(RoadRowAt(120), 35) << 120 << 120 << QByteArray("road 120: 7\n");
        // Row 11 is set to 215, which is 43 times 5, so it reads 43. Rows 7 to 9 keep the new
        // road's start-zone values 2, 3 and 4, and the untouched course rows 10 and 12 read 0.
        QTest::newRow("a stretch from the start zone into the course")
            << SetByte(RoadRowAt(11), 215) << 7 << 12
            << QByteArray("road 7: 2\nroad 8: 3\nroad 9: 4\nroad 10: 0\nroad 11: 43\nroad 12: 0\n");
        // 7 is not a multiple of 5, and 220 and 255 lie above 215, the byte of palette row 43. So
        // none of them is a palette row, and each is written as a hex byte.
        QTest::newRow("raw values: off the five-grid, above 215, 255")
            << SetBytes({{RoadRowAt(300), 7}, {RoadRowAt(301), 220}, {RoadRowAt(302), 255}}) << 300
            << 302 << QByteArray("road 300: 0x07\nroad 301: 0xdc\nroad 302: 0xff\n");
        QTest::newRow("the end rows")
            << none << 760 << 761 << QByteArray("road 760: 3\nroad 761: 4\n");
    }

    void linesAreTheDumpsRoadLines() {
        QFETCH(Change, change);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QByteArray, lines);
        RoadImage road = NewRoad();
        change(road);
        // The lines are converted to a QByteArray so they compare byte for byte with the expected
        // text, line breaks included.
        QCOMPARE(QByteArray::fromStdString(RoadRowLines(road, first, last)), lines);
    }

    // An empty range has no lines; a row off the road is refused, not read past the image.
    void linesOfNoRowsAndOfRowsOffTheRoad() {
        const RoadImage road = NewRoad();
        // A first row after the last is an empty range: no lines and no exception.
        QCOMPARE(RoadRowLines(road, 5, 4), std::string());
        // kRoadRowCount is one past the last row, so this range ends off the road.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, RoadRowLines(road, 760, kRoadRowCount));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, RoadRowLines(road, -1, 0));
    }

    // A text and the rows it gives, or the errors it gives instead, each "LINE: what".
    void readRows_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("errors");
        // Every case that expects errors also expects no rows, so one refused line keeps the whole
        // text from giving any rows.
        const auto row = [](const char* name, const char* text, Rows rows,
                            QStringList errors = {}) {
            QTest::newRow(name) << QByteArray(text) << rows << errors;
        };

        // What a copy writes, and what a hand or another tool writes.
        row("one row", "road 120: 7\n", {{120, 35}});
        row("a range, no line break at the end", "road 100-103: 9", RowsOf(100, 103, 45));
        row("a range of one row", "road 5-5: 43\n", {{5, 215}});
        // The rows come back sorted by row, not in text order. 0x07 is a raw byte kept as 7, while
        // 1 and 2 are palette rows and become 5 and 10.
        row("rows out of order, lowest first", "road 5: 1\nroad 3: 2\nroad 4: 0x07\n",
            {{3, 10}, {4, 7}, {5, 5}});
        row("a gap between the rows given", "road 200: 1\nroad 204: 2\n", {{200, 5}, {204, 10}});
        row("ranges and single rows side by side", "road 10-11: 3\nroad 12: 4\nroad 13-14: 0\n",
            {{10, 15}, {11, 15}, {12, 20}, {13, 0}, {14, 0}});
        // The 0x prefix and the hex digits may be in either case. 0x0a is the raw byte 10, not
        // palette row 10, which would be byte 50.
        row("raw values in either case", "road 0: 0XdC\nroad 761: 0x0a\n", {{0, 0xdc}, {761, 10}});
        // Leading zeros are read as decimal, as "09" shows. Spaces and tabs may stand around the
        // row, the colon and the value.
        row("leading zeros, tabs, spaces and a comment", "  road\t007 :\t 09  # from a note\n",
            {{7, 45}});
        // The UTF-8 byte-order mark before the first line and the CR before each LF are dropped.
        row("CR LF line ends and a byte-order mark", "\xef\xbb\xbfroad 1: 2\r\nroad 2: 3\r\n",
            {{1, 10}, {2, 15}});

        // Lines that give no road row are passed over; nothing is missing.
        row("no text at all", "", {});
        row("blank lines and comments only", "\n  \t\n# road 5: 1\n", {});
        row("the header first", "brevalt road text 1   # version 1\nroad 5: 2\n", {{5, 10}});
        // Other items are passed over even when repeated, unlike road rows, which may be given
        // only once.
        row("the other items, some of them twice",
            "title: \"NIGHT RUN\"\nboost: red\npalette 5: red red red red red\n"
            "palette 5: blue blue blue blue blue\ntitle: \"DAY RUN\"\nroad 7: 3\n",
            {{7, 15}});

        // Lines the text form refuses: their errors, in line order, and no rows.
        row("a road row given twice", "road 5: 1\nroad 5: 1\n", {},
            {"2: road row 5 given again (first on line 1)"});
        // Only the overlapping stretch, rows 15 to 20, is reported.
        row("ranges that overlap", "road 10-20: 1\nroad 15-25: 2\n", {},
            {"2: road rows 15-20 given again (first on line 1)"});
        // The overlap of rows 8 to 11 is split at row 10, where the course begins: one error for
        // rows 8-9 and one for rows 10-11.
        row("ranges that overlap across the start zone's edge: one error a zone",
            "road 0-12: 1\nroad 8-11: 2\n", {},
            {"2: road rows 8-9 given again (first on line 1)",
             "2: road rows 10-11 given again (first on line 1)"});
        row("a value beyond the palette", "road 5: 44\n", {},
            {"1: palette row 44 is out of range 0-43 (or a raw byte 0x00-0xff)"});
        row("a value that is a colour", "road 5: red\n", {},
            {"1: \"red\" is not a palette row (0-43, or a raw byte 0x00-0xff)"});
        row("two values", "road 5: 1 2\n", {}, {"1: road 5: 1 palette row expected, found 2"});
        row("a row beyond the road", "road 762: 1\n", {},
            {"1: road row 762 is out of range 0-761"});
        row("a range backwards", "road 9-3: 1\n", {},
            {"1: road rows 9-3: the first is after the last"});
        // The three good lines give no rows, because one line is bad.
        row("a bad line among good ones", "road 5: 1\nroad 6: 1\nroad six: 1\nroad 7: 1\n", {},
            {"3: \"six\" is not a road row (0-761) or a range of them (A-B)"});
        // The values of other items are still checked, so a bad palette colour refuses the text
        // even though its road line is sound.
        row("another item with a bad value", "palette 5: pink red red red red\nroad 7: 3\n", {},
            {"1: \"pink\" is not a colour (black, blue, red, magenta, green, cyan, yellow or "
             "white, + for bright, or a raw byte 0x00-0xff)"});
        // Reading goes on past an error, so every bad line is reported, each with its own line
        // number.
        row("errors of several lines, in line order", "road 5: 44\nroad 5: 1\nnot road text\n", {},
            {"1: palette row 44 is out of range 0-43 (or a raw byte 0x00-0xff)",
             "2: road row 5 given again (first on line 1)", "3: expected \"key: value\""});

        // A conflict marker, as a merge's text holds one: its one error, and no rows.
        row("a conflict still marked",
            "road 119: 4\n<<<<<<< ours\nroad 120: 9\n=======\nroad 120: 12\n>>>>>>> theirs\n", {},
            {"2: conflict marker \"<<<<<<<\": the text holds conflicts still to settle; keep one "
             "side's line of each and delete the marker lines"});
        // A lone closing marker is refused too, and reading stops there: the bad road line after
        // it gives no error of its own.
        row("half a conflict settled: the marker left", "road 120: 12\n>>>>>>> theirs\nroad x: 1\n",
            {},
            {"2: conflict marker \">>>>>>>\": the text holds conflicts still to settle; keep one "
             "side's line of each and delete the marker lines"});

        // The header: passed over as the first line only, another version refused.
        row("the header of another version, nothing after it read",
            "brevalt road text 2\nroad 5: 2\nroad 5: 3\n", {},
            {"1: version \"2\" of the road text; this reads version 1"});
        row("the header on a later line", "road 5: 2\nbrevalt road text 1\n", {},
            {"2: expected \"key: value\""});

        // Garbage: errors, never rows.
        row("words", "hello world\n", {}, {"1: expected \"key: value\""});
        row("an unknown key", "speed: 3\nroad 5: 1\n", {}, {"1: unknown key \"speed\""});
        // The control bytes of the key appear escaped in the message.
        row("a key of control bytes", "\x01\x02: \xff\n", {}, {"1: unknown key \"\\x01\\x02\""});
        // An unterminated quote gives two errors on one line: one for the quote and one for the
        // quoted road value.
        row("an unterminated quote", "road 5: \"1\n", {},
            {"1: unterminated quote", "1: road 5: \"1\" must not be quoted"});
        row("a road word without a row", "road: 5\n", {}, {"1: unknown key \"road\""});
    }

    void readRows() {
        QFETCH(QByteArray, text);
        QFETCH(Rows, rows);
        QFETCH(QStringList, errors);
        const RoadRowsRead read = ReadRoadRowLines(std::string_view(text.constData(), text.size()));
        QCOMPARE(ErrorLines(read.errors), errors);
        // read.rows is copied into a QList so it can go through RowsText like the expected rows.
        QCOMPARE(RowsText(Rows(read.rows.begin(), read.rows.end())), RowsText(rows));
    }

    // Whatever the rows hold, their lines read back as those rows: any stretch of random
    // values, raw ones among them.
    void linesReadBackAsTheirRows() {
        // A fixed seed makes every run see the same roads.
        std::mt19937 random(32);
        for (int n = 0; n < 200; ++n) {
            RoadImage road;
            for (int row = 0; row < kRoadRowCount; ++row)
                road.RoadRow(row) = static_cast<Byte>(
                    random() % 2 ? RowOffsetOf(static_cast<int>(random() % kPaletteRowCount))
                                 : random());
            // first lies in 0 to kRoadRowCount - 1 and last in first to kRoadRowCount - 1, so the
            // range is never empty and never off the road.
            const int first = static_cast<int>(random() % kRoadRowCount);
            const int last = first + static_cast<int>(random() % (kRoadRowCount - first));
            const RoadRowsRead read = ReadRoadRowLines(RoadRowLines(road, first, last));
            QVERIFY2(read.errors.empty(), qPrintable(ErrorLines(read.errors).join('\n')));
            // Exactly one row must be read per row written. The loop then checks that they run in
            // order from first, each with the road's value.
            QCOMPARE(static_cast<int>(read.rows.size()), last - first + 1);
            for (int i = 0; i < static_cast<int>(read.rows.size()); ++i) {
                const RoadRowValue& row = read.rows[static_cast<std::size_t>(i)];
                QVERIFY2(row.row == first + i && row.value == road.RoadRow(row.row),
                         qPrintable(QStringLiteral("road row %1 read as %2=%3")
                                        .arg(first + i)
                                        .arg(row.row)
                                        .arg(row.value)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(RoadRowLinesTest)
#include "road_row_lines_test.moc"
