// Where the window puts each grid's cells, and the place on a grid that a point of the window
// maps to: worked out from the layout's numbers alone, with no widget.

#include "grid_layout.h"

#include <QTest>

using namespace brevalt;

Q_DECLARE_METATYPE(brevalt::Grid)

class GridLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void cellsStandWhereTheWindowsLayoutHasThem_data() {
        QTest::addColumn<Grid>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("visualRow");
        QTest::addColumn<QRect>("place"); // within the control that holds the grid's cells
        QTest::newRow("palette, top left") << Grid::Palette << 0 << 0 << QRect(112, 32, 57, 57);
        QTest::newRow("palette, bottom right")
            << Grid::Palette << 4 << 5 << QRect(336, 312, 57, 57);
        QTest::newRow("pick, top left") << Grid::Pick << 0 << 0 << QRect(32, 24, 33, 33);
        QTest::newRow("pick, bottom right") << Grid::Pick << 4 << 10 << QRect(160, 344, 33, 33);
        QTest::newRow("road, top left") << Grid::Road << 0 << 0 << QRect(48, 0, 33, 33);
        QTest::newRow("road, bottom right") << Grid::Road << 4 << 10 << QRect(176, 320, 33, 33);
    }
    void cellsStandWhereTheWindowsLayoutHasThem() {
        QFETCH(Grid, grid);
        QFETCH(int, column);
        QFETCH(int, visualRow);
        QFETCH(QRect, place);
        const PixelRect rect = CellRect(LayoutOf(grid), column, visualRow);
        QCOMPARE(QRect(rect.x, rect.y, rect.width, rect.height), place);
    }

    // Every pixel of every cell maps to a place on that cell, but the line two cells share,
    // which belongs to the later one, lying on top: the one to the right or below.
    void everyPixelOfACellMapsToIt_data() {
        QTest::addColumn<Grid>("grid");
        QTest::newRow("palette") << Grid::Palette;
        QTest::newRow("pick") << Grid::Pick;
        QTest::newRow("road") << Grid::Road;
    }
    void everyPixelOfACellMapsToIt() {
        QFETCH(Grid, grid);
        const GridLayout layout = LayoutOf(grid);
        for (int j = 0; j < GridRows(grid); ++j) {
            for (int c = 0; c < kCellsPerRow; ++c) {
                const PixelRect rect = CellRect(layout, c, j);
                for (int y = rect.y; y < rect.y + rect.height; ++y) {
                    for (int x = rect.x; x < rect.x + rect.width; ++x) {
                        const bool sharedRight =
                            x == rect.x + rect.width - 1 && c + 1 < kCellsPerRow;
                        const bool sharedBelow =
                            y == rect.y + rect.height - 1 && j + 1 < GridRows(grid);
                        const GridCell expected{c + (sharedRight ? 1 : 0),
                                                j + (sharedBelow ? 1 : 0)};
                        const std::optional<GridCell> cell =
                            CellAt(grid, GridPointAt(layout, x, y));
                        if (cell != expected)
                            QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of cell (%3, %4)")
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(c)
                                                 .arg(j)));
                    }
                }
            }
        }
    }

    // Beside the grid, the place is off it; above the top edge and below the bottom edge it
    // counts the pixels past the edge, the first pixel past either edge counting 1.
    void placesBeyondTheGrid_data() {
        QTest::addColumn<Grid>("grid");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("onGrid");
        QTest::addColumn<int>("pastTheEdge"); // above the top edge > 0, below the bottom < 0

        QTest::newRow("road, the top row's first line")
            << Grid::Road << QPoint(100, 0) << true << 0;
        QTest::newRow("road, a pixel above") << Grid::Road << QPoint(100, -1) << false << 1;
        QTest::newRow("road, 100 above") << Grid::Road << QPoint(100, -100) << false << 100;
        QTest::newRow("road, the bottom row's last line")
            << Grid::Road << QPoint(100, 352) << true << 0;
        QTest::newRow("road, a pixel below") << Grid::Road << QPoint(100, 353) << false << -1;
        QTest::newRow("road, 60 below") << Grid::Road << QPoint(100, 412) << false << -60;
        QTest::newRow("road, left of the cells") << Grid::Road << QPoint(47, 100) << false << 0;
        QTest::newRow("palette, right of the cells")
            << Grid::Palette << QPoint(393, 100) << false << 0;
        QTest::newRow("palette, the last column's last line")
            << Grid::Palette << QPoint(392, 100) << true << 0;
        QTest::newRow("pick, a pixel above") << Grid::Pick << QPoint(40, 23) << false << 1;
    }
    void placesBeyondTheGrid() {
        QFETCH(Grid, grid);
        QFETCH(QPoint, pixel);
        QFETCH(bool, onGrid);
        QFETCH(int, pastTheEdge);
        const GridPoint point = GridPointAt(LayoutOf(grid), pixel.x(), pixel.y());
        QCOMPARE(CellAt(grid, point).has_value(), onGrid);
        QCOMPARE(PastTheEdge(grid, point), pastTheEdge);
    }
};

QTEST_GUILESS_MAIN(GridLayoutTest)
#include "grid_layout_test.moc"
