// Storing the title and the author line, stepping stripe colours and storing the game time,
// called directly on a road image: the bytes each rule writes, and that nothing else changes.

#include "image_support.h"
#include "new_road.h"
#include "text_rules.h"
#include "text_support.h"

#include <QByteArray>
#include <QString>
#include <QTest>

using namespace brevalt;
using namespace brevalt::testing;

namespace {

// The edit boxes hand their text over one entry per code point.
void Store(RoadImage& image, TextField field, const QString& text) {
    StoreFieldText(image, field, text.toStdU32String());
}

} // namespace

class TextRulesTest : public QObject {
    Q_OBJECT

  private slots:
    // Upper-cased, trimmed, filtered and centred, the odd spare space to the right; every
    // character counts one, whatever its UTF-16 length, and a text longer than its field
    // keeps its first characters.
    void storeText_data() {
        QTest::addColumn<TextField>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        constexpr TextField Name = TextField::RoadName;
        constexpr TextField Author = TextField::Author;

        QTest::newRow("my road") << Name << "my road" << QByteArray("  MY ROAD  ");
        QTest::newRow("11 letters") << Name << "ABCDEFGHIJK" << QByteArray("ABCDEFGHIJK");
        QTest::newRow("10 characters: the odd space right")
            << Name << "ready 2 go" << QByteArray("READY 2 GO ");
        QTest::newRow("X") << Name << "x" << QByteArray("     X     ");
        QTest::newRow("empty") << Name << "" << Spaces(kRoadNameWidth);
        QTest::newRow("all spaces") << Name << "     " << Spaces(kRoadNameWidth);
        QTest::newRow("GO with spaces around") << Name << "   go   " << QByteArray("    GO     ");
        QTest::newRow("a, two spaces, b") << Name << "a  b" << QByteArray("   A  B    ");
        QTest::newRow("cafe #1") << Name << QString::fromUtf8("café #1")
                                 << QByteArray("  CAF. .1  ");
        QTest::newRow("x/y,z!") << Name << "x/y,z!" << QByteArray("  X.Y.Z.   ");
        QTest::newRow("the five marks") << Name << "-.@'_" << QByteArray("   -.@'_   ");
        // The neighbours of every kept range are filtered out.
        QTest::newRow("neighbours of the kept ranges")
            << Name << "/09:`az{" << QByteArray(" .09..AZ.  ");
        QTest::newRow("it's_a-go @ 9.5")
            << Author << "it's_a-go @ 9.5" << QByteArray(" IT'S_A-GO @ 9.5 ");
        QTest::newRow("me") << Author << "me" << QByteArray("       ME        ");
        QTest::newRow("17 characters")
            << Author << "abcdefghijklmnopq" << QByteArray("ABCDEFGHIJKLMNOPQ");
        QTest::newRow("author all spaces") << Author << "  " << Spaces(kAuthorWidth);
        // One character each, whatever its UTF-16 length; ß keeps one character when
        // upper-cased and, being beyond 7 bits, becomes ".".
        QTest::newRow("an emoji and sharp s")
            << Name << "a" + kEmoji + QString::fromUtf8("ß") + "z" << QByteArray("   A..Z    ");
        QTest::newRow("a lone emoji") << Author << kEmoji << Spaces(8) + "." + Spaces(8);
        // Characters beyond the 8-bit set become "." even where their capital is a kept
        // letter (dotless i gives I, long s gives S).
        QTest::newRow("dotless i and long s")
            << Name << QString::fromUtf8("ıſ") << QByteArray("    ..     ");
        QTest::newRow("Latin-1 small letters")
            << Author << QString::fromUtf8("ÿµà") << Spaces(7) + "..." + Spaces(7);

        // Pasted text can hold characters that cannot be typed: those of code 32 or less are
        // trimmed at both ends, and inside the text they become ".".
        QTest::newRow("pasted control characters")
            << Name << QString::fromUtf8("\t\x01 a\x7f\x02z \x1f") << QByteArray("   A..Z    ");
        // A loaded field may hold bytes the editor never writes; the box shows them as they
        // stand and leaving it stores them by the same rule.
        QTest::newRow("a loaded field is stored by the rule")
            << Name << QString::fromUtf8(" ab\u00E9\u007F_     ") << QByteArray("   AB.._   ");
        QTest::newRow("too many emoji, title")
            << Name << kEmoji.repeated(kRoadNameWidth + 1) << QByteArray(kRoadNameWidth, '.');
        QTest::newRow("too many emoji, author")
            << Author << kEmoji.repeated(kAuthorWidth + 1) << QByteArray(kAuthorWidth, '.');
        QTest::newRow("over-long title keeps its first characters")
            << Name << "abcdefghijklm" << QByteArray("ABCDEFGHIJK");
        QTest::newRow("over-long author keeps its first characters")
            << Author << "abcdefghijklmnopqrs" << QByteArray("ABCDEFGHIJKLMNOPQ");
        QTest::newRow("over-long title is trimmed before it is cut")
            << Name << "   abcdefghijkl   " << QByteArray("ABCDEFGHIJK");
        // A stored field, left without a change, is stored the same again; with its trailing
        // spaces replaced it is centred afresh.
        QTest::newRow("a stored field stored again")
            << Name << "  MY ROAD  " << QByteArray("  MY ROAD  ");
        QTest::newRow("a stored field with s! for its trailing spaces")
            << Name << "  MY ROADs!" << QByteArray(" MY ROADS. ");
        // Texts from the window's other paths: every way of leaving the box, a stripe click
        // while typing, and a save while typing.
        QTest::newRow("Hi 5, title") << Name << "Hi 5" << QByteArray("   HI 5    ");
        QTest::newRow("Hi 5, author") << Author << "Hi 5" << QByteArray("      HI 5       ");
        QTest::newRow("abc, title") << Name << "abc" << QByteArray("    ABC    ");
        QTest::newRow("abc, author") << Author << "abc" << QByteArray("       ABC       ");
        QTest::newRow("road one") << Name << "road one" << QByteArray(" ROAD ONE  ");
        QTest::newRow("a. n. other") << Author << "a. n. other" << QByteArray("   A. N. OTHER   ");
    }

    void storeText() {
        QFETCH(TextField, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        // Both fields full of other text first, so that every byte the rule writes shows, and
        // so does a byte written past either end of its field.
        RoadImage image =
            WithField(WithField(NewRoad(), TextField::RoadName, QByteArray(kRoadNameWidth, 'Q')),
                      TextField::Author, QByteArray(kAuthorWidth, 'Q'));
        const RoadImage expected = WithField(image, field, stored);

        Store(image, field, typed);
        QCOMPARE(Field(image, field), stored);
        COMPARE_IMAGES(image, expected);
    }

    // Successive steps run through the colours 1 to 7 and round again.
    void stripeStepsCycle() {
        RoadImage image = NewRoad();
        QCOMPARE(int(image.TextColour(0)), 66);
        for (int colour : {67, 68, 69, 70, 71, 65, 66}) {
            StepStripeColour(image, 0);
            COMPARE_IMAGES(image, WithBytes(NewRoad(), {{TextColourAt(0), colour}}));
        }
    }

    // Only bits 0-2 of the old byte count; black is never written; only the stripe's own byte
    // changes.
    void stripeStepFromAnyByte_data() {
        QTest::addColumn<int>("stripe");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("0 becomes 65") << 1 << 0 << 65;
        QTest::newRow("127 becomes 65") << 3 << 127 << 65;
        QTest::newRow("8 becomes 65") << 4 << 8 << 65;
        QTest::newRow("64 becomes 65") << 7 << 64 << 65;
        QTest::newRow("71 becomes 65") << 2 << 71 << 65;
        QTest::newRow("bit 7 set, colour 7") << 6 << 135 << 65;
        QTest::newRow("high bits set, colour 2") << 0 << 250 << 67;
        QTest::newRow("panel 5 steps byte 5 only") << 5 << 70 << 71;
    }

    void stripeStepFromAnyByte() {
        QFETCH(int, stripe);
        QFETCH(int, before);
        QFETCH(int, after);
        RoadImage image = WithBytes(NewRoad(), {{TextColourAt(stripe), before}});
        const RoadImage expected = WithBytes(image, {{TextColourAt(stripe), after}});

        StepStripeColour(image, stripe);
        COMPARE_IMAGES(image, expected);
    }

    // A box being typed in shows its field without the spaces that centre it; spaces inside
    // the text and other characters at its ends stay.
    void fieldWithoutCentringSpaces_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("title") << "  MY ROAD  "
                               << "MY ROAD";
        QTest::newRow("author line") << "       ME        "
                                     << "ME";
        QTest::newRow("full width") << "ABCDEFGHIJK"
                                    << "ABCDEFGHIJK";
        QTest::newRow("inner spaces stay") << "   A  B    "
                                           << "A  B";
        QTest::newRow("all spaces") << QString(11, ' ') << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("other low characters at the ends stay") << " \t.X.\x01 "
                                                               << "\t.X.\x01";
        QTest::newRow("uneven, from a loaded road") << "X          "
                                                    << "X";
    }
    void fieldWithoutCentringSpaces() {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(WithoutCentringSpaces(field.toStdString())), shown);
    }

    // The three digits are stored as given, beyond a box's maximum too; the image starts from
    // a loaded road whose digits differ from every stored one, so each written byte shows.
    // The three boxes' numbers, each stored in its own byte as it is: also beyond its box's
    // maximum, which a box holds while it is typed in. A number no byte can hold (a box
    // takes up to nine digits, and a minus) is stored as the nearest a byte holds.
    void storeTime_data() {
        QTest::addColumn<QList<int>>("typed"); // minutes, tens, seconds
        QTest::addColumn<QList<int>>("stored");
        const auto row = [](const char* name, QList<int> typed, QList<int> stored = {}) {
            QTest::newRow(name) << typed << (stored.isEmpty() ? typed : stored);
        };
        row("minutes 7, above the box's maximum 2", {7, 0, 0});
        row("2:00, the new road's time", {2, 0, 0});
        row("1:00", {1, 0, 0});
        row("tens 9, above the box's maximum 5", {2, 9, 0});
        row("2:50, minutes and tens at their boxes' maxima", {2, 5, 0});
        row("seconds 12, above the box's maximum 9", {2, 0, 12});
        row("2:09, seconds at the box's maximum", {2, 0, 9});
        row("2:04", {2, 0, 4});
        row("0:00, every digit at its minimum", {0, 0, 0});
        row("1:02", {1, 0, 2});
        row("2:58, three different digits, each in its own byte", {2, 5, 8});
        row("255 in every digit, the most a byte holds", {255, 255, 255});
        row("256, 300 and nine digits: the most a byte holds", {256, 300, 999'999'999},
            {255, 255, 255});
        row("a minus: the least a byte holds", {-5, -1, -999'999'999}, {0, 0, 0});
    }

    void storeTime() {
        QFETCH(QList<int>, typed);
        QFETCH(QList<int>, stored);
        RoadImage image =
            WithBytes(NewRoad(), {{kTimeMinutesAt, 9}, {kTimeTensAt, 7}, {kTimeUnitsAt, 200}});
        const RoadImage expected = WithBytes(
            image,
            {{kTimeMinutesAt, stored[0]}, {kTimeTensAt, stored[1]}, {kTimeUnitsAt, stored[2]}});

        StoreTime(image, typed[0], typed[1], typed[2]);
        // Read back as numbers as well: the expected image is made of bytes, so a value that
        // no byte holds would be cut there just as the rule might cut it, proving nothing.
        QCOMPARE(int(image.TimeMinutes()), stored[0]);
        QCOMPARE(int(image.TimeTens()), stored[1]);
        QCOMPARE(int(image.TimeUnits()), stored[2]);
        COMPARE_IMAGES(image, expected);
    }
};

QTEST_GUILESS_MAIN(TextRulesTest)
#include "text_rules_test.moc"
