#include "controls/cell_panel_accessible.h"

#include "controls/cell_panel.h"

#include <QGroupBox>
#include <QPointer>

namespace brevalt {

namespace {

// The group box whose title announces a widget standing in `panel`'s parent, as Qt's own
// interface of a widget takes it: a titled group box that is the parent.
QGroupBox* TitledGroupAround(const CellPanel* panel) {
    auto* group = qobject_cast<QGroupBox*>(panel->parentWidget());
    return group && !group->title().isEmpty() ? group : nullptr;
}

class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    CellAccessible(CellPanel* panel, int cell) : panel_(panel), cell_(cell) {}

    CellPanel* panel() const { return panel_; }
    int cell() const { return cell_; }

    bool isValid() const override { return panel_ && cell_ < panel_->cellCount(); }
    // A cell is no object of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Panel()->window(); }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        if (match & QAccessible::Label)
            if (QGroupBox* group = TitledGroupAround(panel_))
                related.append({QAccessible::queryAccessibleInterface(group), QAccessible::Label});
        return related;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Panel(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (const QString name = panel_->cellAccessibleName(cell_); !name.isEmpty())
                return name;
            if (const QGroupBox* group = TitledGroupAround(panel_))
                return group->title();
            return {};
        case QAccessible::Description:
            return panel_->cellAccessibleDescription(cell_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Where the cell is on the screen, also while it is hidden: the AT-SPI bridge offers the
    // component interface of an object that is no widget only while its rectangle is not empty,
    // and a screen reader keeps what it was first offered.
    QRect rect() const override {
        const QRect area = panel_->cellRect(cell_);
        return QRect(panel_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Client; }
    // A widget's state, as Qt gives it, of a widget that takes no focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !panel_->testAttribute(Qt::WA_WState_Visible);
        state.disabled = !panel_->isEnabled();
        return state;
    }
    QColor foregroundColor() const override { return Panel()->foregroundColor(); }
    QColor backgroundColor() const override { return Panel()->backgroundColor(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // A widget that takes no focus offers no action.
    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override {}
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QAccessibleInterface* Panel() const { return QAccessible::queryAccessibleInterface(panel_); }

    QPointer<CellPanel> panel_;
    int cell_;
};

QAccessibleInterface* CellPanelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CellPanel::staticMetaObject.className()) &&
        object->isWidgetType())
        return new CellPanelAccessible(static_cast<CellPanel*>(object));
    return nullptr;
}

} // namespace

CellPanelAccessible::CellPanelAccessible(CellPanel* panel) : QAccessibleWidget(panel) {}

CellPanelAccessible::~CellPanelAccessible() {
    for (QAccessible::Id id : cells_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

CellPanel* CellPanelAccessible::panel() const {
    return static_cast<CellPanel*>(widget());
}

int CellPanelAccessible::childCount() const {
    return panel()->cellCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface* CellPanelAccessible::child(int index) const {
    const int cells = panel()->cellCount();
    if (index < 0)
        return nullptr;
    if (index >= cells)
        return QAccessibleWidget::child(index - cells);
    if (cells_.size() < static_cast<std::size_t>(cells))
        cells_.resize(cells, 0);
    QAccessible::Id& id = cells_[index];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new CellAccessible(panel(), index));
    return QAccessible::accessibleInterface(id);
}

int CellPanelAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (const auto* cell = dynamic_cast<const CellAccessible*>(child))
        return cell->panel() == panel() ? cell->cell() : -1;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? index : panel()->cellCount() + index;
}

void InstallCellPanelAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&CellPanelFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* CellInterface(CellPanel* panel, int cell) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
    return face ? face->child(cell) : nullptr;
}

} // namespace brevalt
