#pragma once

#include "controls/panel.h"

#include <QAccessible>
#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <vector>

namespace brevalt {

// What a cell shows: the face and caption of a panel (panel.h).
struct CellLook {
    QColor colour;
    Panel::Bevel bevelOuter = Panel::Bevel::Raised;
    Panel::Bevel bevelInner = Panel::Bevel::None;
    int bevelWidth = 1;
    int borderWidth = 0; // in the fill colour, between the outer and the inner bevel
    QString caption;
    QColor captionColour; // invalid: the palette's window text

    friend bool operator==(const CellLook&, const CellLook&) = default;
};

// Many cells in one widget, each looking exactly as a Panel of its place would: a grid of the
// window's, the colour column, a text's stripes. The cells are painted in one paint event, and
// a change repaints only the cells whose look it changed. Where cells overlap, the one added
// later lies on top, to the eye and to the mouse. A face of the panel's own may stand behind
// them; without one, the cells must cover the whole widget.
//
// The mouse events are the whole widget's: MouseDown, MouseMove and MouseUp in its own
// coordinates, and Click with the cell that a left button was pressed and released on.
// To assistive technologies each cell is a child of the widget (cell_panel_accessible.h) that
// stands in for a widget of its own: it has its own name and description, and is announced as a
// panel in the cell's place in this widget's parent would be.
class CellPanel : public QWidget {
    Q_OBJECT

  public:
    explicit CellPanel(QWidget* parent = nullptr);

    // Adds a cell at `area`, in the widget's own coordinates. Cells are numbered from 0 in the
    // order they are added.
    int AddCell(QRect area, const CellLook& look = {});
    int cellCount() const { return static_cast<int>(cells_.size()); }
    QRect cellRect(int cell) const { return cells_.at(cell).area; }
    // The cell on top at `point`, or -1 where none is.
    int cellAt(QPoint point) const;

    const CellLook& cellLook(int cell) const { return cells_.at(cell).look; }
    // Each repaints the cell when its look changes, and only then.
    void setCellLook(int cell, const CellLook& look);
    void setCellColour(int cell, const QColor& colour);
    void setCellCaption(int cell, const QString& caption);
    void setCellBevelOuter(int cell, Panel::Bevel bevel);

    // What shows where no cell covers the widget: a panel's face without a caption.
    void setFace(const CellLook& face);

    // A frame drawn over the cells just inside `area`, in the palette's highlight colours, and
    // none without one: it marks cells as chosen while every cell keeps its own colour inside
    // it. Each change repaints where the frame was and where it is.
    void setOutline(std::optional<QRect> area);
    std::optional<QRect> outline() const { return outline_; }
    // How far inside its area the frame reaches: its outer band in the highlight colour, its
    // inner line in the highlighted text's, so that it shows on a cell of any colour.
    static constexpr int kOutlineBand = 2;
    static constexpr int kOutlineWidth = kOutlineBand + 1;

    // What a screen reader says of a cell. A change of its name is announced to an assistive
    // technology that listens.
    QString cellAccessibleName(int cell) const { return cells_.at(cell).name; }
    void setCellAccessibleName(int cell, const QString& name);
    QString cellAccessibleDescription(int cell) const { return cells_.at(cell).description; }
    void setCellAccessibleDescription(int cell, const QString& description);

    // A wheel turned over the widget turns it over `target` instead, as if the pointer stood
    // there: a grid hands it to its scroll bar. Without a target the turn goes on to the
    // widget's parent, as Qt's widgets do.
    void setWheelTarget(QWidget* target);

    // While one lives, the changes to its panels wait, and when it ends each panel repaints
    // them together, as the fewest rectangles that cover exactly the cells changed: a refresh
    // changes many cells, and Qt grows the region to repaint one overlapping rectangle at a time,
    // which for a whole grid costs more than painting it.
    class HeldRepaints {
      public:
        explicit HeldRepaints(std::initializer_list<CellPanel*> panels);
        ~HeldRepaints();
        HeldRepaints(const HeldRepaints&) = delete;
        HeldRepaints& operator=(const HeldRepaints&) = delete;

      private:
        std::vector<CellPanel*> panels_;
    };

  signals:
    // The left button pressed on `cell` and released on it.
    void Click(int cell);
    // Every press of the left, right or middle button, with the keys held then, the pointer's
    // moves while one is held (the widget has the mouse until the release) and the release,
    // after Click where one is due, at `position` in the widget's own coordinates.
    void MouseDown(Qt::MouseButton button, QPoint position, Qt::KeyboardModifiers modifiers);
    void MouseMove(QPoint position);
    void MouseUp(Qt::MouseButton button, QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    struct Cell {
        QRect area;
        CellLook look;
        QString name;
        QString description;
    };

    // Repaints `area`, or keeps it for the end of the HeldRepaints that holds the panel.
    void Repaint(QRect area);
    void RepaintHeld();

    void PaintLook(QPainter& painter, QRect area, const CellLook& look) const;
    void PaintOutline(QPainter& painter, QRect area) const;
    // Tells a listening assistive technology that every cell was shown or hidden, as Qt tells
    // it of every widget.
    void AnnounceCells(QAccessible::Event event);

    std::vector<Cell> cells_;
    std::optional<CellLook> face_;
    std::optional<QRect> outline_;
    int leftPressedCell_ = -1; // where the left button went down, while it is held
    QPointer<QWidget> wheelTarget_;
    int holders_ = 0;         // the HeldRepaints that hold this panel
    std::vector<QRect> held_; // what they keep it from repainting yet
};

} // namespace brevalt
