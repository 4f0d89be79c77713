#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>

#include <vector>

class QPainter;
class QStyle;
class QWidget;

namespace brevalt {

// Makes a widget opaque to Qt's repaints, so that a repaint of one of its children, or where a
// child was hidden, stops at it and spares the widgets behind: the widget has what shows in its
// place painted itself, its ancestors' painting and then its own, each as Qt paints them there.
// In the areas kept, once it has painted them, it copies them from pictures of them, made after
// that paint; elsewhere, and until then, its ancestors paint there again before it. The widget
// and its ancestors must paint the same whatever their children do (a group box, a tab page),
// and nothing but its ancestors may stand behind it.
class Backdrop : public QObject {
  public:
    // For `widget`, keeping the pictures of `kept`, in its own coordinates.
    Backdrop(QWidget* widget, std::vector<QRect> kept);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the pictures depend on besides the widgets' code.
    struct Surface {
        const QStyle* style = nullptr;
        qint64 palette = 0;
        QFont font;
        bool active = false;
        QRect place; // in the window
        QImage::Format format = QImage::Format_Invalid;
        qreal ratio = 1;

        friend bool operator==(const Surface&, const Surface&) = default;
    };

    // Paints `region` from the pictures, where they cover it, and says whether they did.
    bool PaintKept(QPainter& painter, const QRegion& region);
    // Has the ancestors, and the widget too with `itself`, paint `area` (its own coordinates)
    // with `painter`, `area`'s corner at the painter's origin.
    void PaintBehind(QPainter& painter, QRect area, bool itself);
    // The pictures not made yet, of what the widget showed at its last paint.
    void MakePictures();
    Surface SurfaceFor(const QPaintDevice* target) const;

    QWidget* widget_;
    std::vector<QRect> kept_;
    std::vector<QImage> pictures_; // by kept area; null where none is made yet
    Surface surface_;              // what they were made for
    bool making_ = false;          // MakePictures is due
    bool picturing_ = false;       // the widget paints itself onto a picture
};

} // namespace brevalt
