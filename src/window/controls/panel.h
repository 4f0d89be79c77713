#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;

namespace brevalt {

// A flat coloured rectangle with bevels and a centred caption. It paints itself
// because the window sets the properties of ~170 of these on every refresh and
// style sheets would make that far too slow.
class Panel : public QWidget {
    Q_OBJECT

  public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent = nullptr);

    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    // Until set, the caption takes the palette's window-text colour.
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const;

    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelInner(Bevel bevel);
    Bevel bevelInner() const { return bevelInner_; }
    void setBevelWidth(int width);
    int bevelWidth() const { return bevelWidth_; }
    // Gap in the fill colour between the outer and the inner bevel.
    void setBorderWidth(int width);
    int borderWidth() const { return borderWidth_; }

    // A wheel turned over the panel turns it over `target` instead, as if the pointer stood
    // there: the panels of a grid hand it to the grid's scroll bar. Without a target the
    // turn goes on to the panel's parent, as Qt's widgets do.
    void setWheelTarget(QWidget* target);

    // Paints a panel's face into `area`: the fill, the outer bevel, the border and the inner
    // bevel. Returns what is left inside them, where the caption goes. The cells of a
    // CellPanel are painted with it and PaintCaption, so that they look exactly as panels.
    static QRect PaintFace(QPainter& painter, QRect area, const QColor& colour, Bevel outer,
                           Bevel inner, int bevelWidth, int borderWidth);
    // Paints `caption` centred in `area`, what PaintFace left inside the bevels.
    static void PaintCaption(QPainter& painter, QRect area, const QString& caption,
                             const QColor& colour);

  signals:
    // Left button pressed and released on the panel.
    void Click();
    // Every press of the left, right or middle button, at `position` in the panel's own
    // coordinates, with the keys held then.
    void MouseDown(Qt::MouseButton button, QPoint position, Qt::KeyboardModifiers modifiers);
    // The pointer moved while a button is held down on the panel: the panel has the mouse
    // until the release, wherever the pointer goes, and `position` is in its own coordinates.
    void MouseMove(QPoint position);
    // The left, right or middle button released, after Click where one is due.
    void MouseUp(Qt::MouseButton button, QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    QColor colour_;
    QColor captionColour_; // invalid: follow the palette
    QString caption_;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool leftPressed_ = false;
    QPointer<QWidget> wheelTarget_;
};

} // namespace brevalt
