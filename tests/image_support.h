#pragma once

// Road images for tests, with no widgets: built from lists of bytes, and compared so that a
// failure names the bytes that differ, where they lie in the image and what they hold.

#include "new_road.h"
#include "road_image.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace brevalt::testing {

// One image byte and the value it is to hold.
struct ByteValue {
    int at;
    int value;
};
using ByteValues = std::vector<ByteValue>;

// The same for a road row, named by its row number.
inline ByteValue RowValue(int roadRow, int value) {
    return {RoadRowAt(roadRow), value};
}

// The same for a palette cell, named by its row and column.
inline ByteValue CellValue(int row, int column, int value) {
    return {PaletteCellAt(row, column), value};
}

// The five cells of a palette row, from column 0.
inline ByteValues PaletteRowValues(int row, const std::array<int, kCellsPerRow>& values) {
    ByteValues cells;
    for (int column = 0; column < kCellsPerRow; ++column)
        cells.push_back(CellValue(row, column, values[column]));
    return cells;
}

// Some cells of a palette row, all to hold one value.
inline ByteValues SameCellValues(int row, std::initializer_list<int> columns, int value) {
    ByteValues cells;
    for (int column : columns)
        cells.push_back(CellValue(row, column, value));
    return cells;
}

// Several lists of bytes as one, in order.
inline ByteValues Joined(std::initializer_list<ByteValues> lists) {
    ByteValues joined;
    for (const ByteValues& list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

// A change made to a road, as a test's table of cases holds it.
using Change = std::function<void(RoadImage&)>;

inline Change SetByte(int offset, int value) {
    return [=](RoadImage& image) {
        image.at(offset) = static_cast<Byte>(value);
    };
}

inline Change SetBytes(std::vector<std::pair<int, int>> values) {
    return [=](RoadImage& image) {
        for (const auto& [offset, value] : values)
            image.at(offset) = static_cast<Byte>(value);
    };
}

inline RoadImage WithBytes(RoadImage image, const ByteValues& values) {
    for (const ByteValue& byte : values)
        image.at(byte.at) = static_cast<Byte>(byte.value);
    return image;
}

// The new road as a save writes it, worked out here rather than by the finish completion:
// road rows 10 to 761 alternate palette rows 3 (value 15, even rows) and 4 (20, odd rows),
// and the length stays 0. What Brevalt makes itself, with nothing for check to find.
inline RoadImage SavedNewRoad() {
    RoadImage image = NewRoad();
    for (int row = kFirstCourseRow; row <= kLastRoadRow; ++row)
        image.RoadRow(row) = row % 2 == 0 ? 15 : 20;
    return image;
}

// The road `road` with the course rows from `first` to `last` painted with palette row
// `pick`; the rows of that stretch outside the course stay as they are.
inline RoadImage PaintedRoad(int first, int last, int pick, RoadImage road = NewRoad()) {
    for (int row = std::max(first, kFirstCourseRow); row <= std::min(last, kLastCourseRow); ++row)
        road.RoadRow(row) = RowOffsetOf(pick);
    return road;
}

// The words for the eight colours as a screen reader hears them, written out here rather
// than taken from the program. Only bits 0-2 count.
inline const char* ExpectedColourWord(int colour) {
    static const char* const kWords[] = {"black", "blue", "red",    "magenta",
                                         "green", "cyan", "yellow", "white"};
    return kWords[colour & 7];
}

// What image byte `at` is, in the layout's own terms.
inline QString ByteName(int at) {
    if (at < kRoadNameAt)
        return QStringLiteral("text colour %1").arg(at - kTextColoursAt);
    if (at < kAuthorAt)
        return QStringLiteral("title character %1").arg(at - kRoadNameAt);
    if (at < kBoostColourAt)
        return QStringLiteral("author character %1").arg(at - kAuthorAt);
    if (at == kBoostColourAt)
        return QStringLiteral("boost colour");
    if (at < kTimeMinutesAt)
        return at == kRoadLengthAt ? QStringLiteral("length, low") : QStringLiteral("length, high");
    if (at < kPaletteAt) {
        const char* digits[] = {"minutes", "tens", "units"};
        return QStringLiteral("time %1").arg(QLatin1String(digits[at - kTimeMinutesAt]));
    }
    if (at < kRowsAt)
        return QStringLiteral("palette row %1 cell %2")
            .arg((at - kPaletteAt) / kCellsPerRow)
            .arg((at - kPaletteAt) % kCellsPerRow);
    return QStringLiteral("road row %1").arg(at - kRowsAt);
}

// Empty when the images are equal; otherwise how many bytes differ and the first `shown` of
// them, by offset, name and both values.
inline QString ImageDifference(const RoadImage& actual, const RoadImage& expected, int shown = 8) {
    QStringList lines;
    int count = 0;
    for (int at = 0; at < kImageSize; ++at) {
        if (actual.at(at) == expected.at(at))
            continue;
        if (++count <= shown)
            lines << QStringLiteral("byte %1 (%2) is %3, expected %4")
                         .arg(at)
                         .arg(ByteName(at))
                         .arg(actual.at(at))
                         .arg(expected.at(at));
    }
    if (count == 0)
        return {};
    if (count > shown)
        lines << QStringLiteral("and %1 more").arg(count - shown);
    return QStringLiteral("%1 byte(s) differ: %2").arg(count).arg(lines.join(QStringLiteral("; ")));
}

} // namespace brevalt::testing

Q_DECLARE_METATYPE(brevalt::testing::ByteValues)

// Compares two whole road images inside a test function, failing with the bytes that differ.
#define COMPARE_IMAGES(actual, expected)                                                           \
    do {                                                                                           \
        const QString difference_ = ::brevalt::testing::ImageDifference((actual), (expected));     \
        QVERIFY2(difference_.isEmpty(), qPrintable(difference_));                                  \
    } while (false)
