#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace brevalt {

// A flat coloured rectangle with bevels and a centred caption: the frames around the grids
// and the stripes, and the face every cell of a CellPanel is painted with. It takes no input;
// the cells that the user clicks are a CellPanel's.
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

    // Paints a panel's face into `area`: the fill, the outer bevel, the border and the inner
    // bevel. Returns what is left inside them, where the caption goes. The cells of a
    // CellPanel are painted with it and PaintCaption, so that they look exactly as panels.
    static QRect PaintFace(QPainter& painter, QRect area, const QColor& colour, Bevel outer,
                           Bevel inner, int bevelWidth, int borderWidth);
    // Paints `caption` centred in `area`, what PaintFace left inside the bevels.
    static void PaintCaption(QPainter& painter, QRect area, const QString& caption,
                             const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
    QColor captionColour_; // invalid: follow the palette
    QString caption_;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

} // namespace brevalt
