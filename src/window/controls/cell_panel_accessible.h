#pragma once

// What assistive technologies meet of a CellPanel (cell_panel.h): the widget, as any plain
// widget, whose first children are its cells. Each cell is announced as a panel standing in
// the cell's place among the widget's siblings would be: with the role of a plain widget, the
// name and description the CellPanel holds for it, the state of the widget that paints it, the
// title of the group box it stands in as its label (and its name while it has none of its own),
// and a widget's actions, none for a widget that takes no focus.

#include <QAccessibleWidget>

#include <vector>

namespace brevalt {

class CellPanel;

class CellPanelAccessible : public QAccessibleWidget {
  public:
    explicit CellPanelAccessible(CellPanel* panel);
    ~CellPanelAccessible() override;
    CellPanelAccessible(const CellPanelAccessible&) = delete;
    CellPanelAccessible& operator=(const CellPanelAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    CellPanel* panel() const;
    // The cells' interfaces, by cell, made the first time each is asked for and owned by Qt's
    // register of interfaces until this one goes: 0 where none is made yet.
    mutable std::vector<QAccessible::Id> cells_;
};

// Has Qt make a CellPanelAccessible for each CellPanel it is asked about. Once is enough; the
// first CellPanel made calls it.
void InstallCellPanelAccessibility();

// The interface of a cell, as an assistive technology meets it: a child of its panel's.
QAccessibleInterface* CellInterface(CellPanel* panel, int cell);

} // namespace brevalt
