/*
 * Draws a QFrame's border on whole device pixels when the screen scale is fractional. A proxy
 * style of the application's own kind intercepts PE_Frame and paints the base style's frame into a
 * pixmap at one pixel per logical pixel. It then copies that pixmap ring by ring onto the
 * outermost device pixels of the widget's rounded device rectangle.
 */
#include "runtime/gui/frame_on_whole_pixels.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <cmath>

namespace rt {

namespace {

bool IsWhole(qreal ratio) {
  return qFuzzyCompare(ratio, std::round(ratio));
}

class WholePixelFrameStyle : public QProxyStyle {
 public:
  // A style of the application's kind, of its own: a proxy owns its base style.
  WholePixelFrameStyle() : QProxyStyle(QApplication::style()->name()) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const QTransform toDevice = painter->deviceTransform();
    const int lines = element == PE_Frame ? pixelMetric(PM_DefaultFrameWidth, option, widget) : 0;
    const QRect& area = option->rect;
    // The base style draws as usual for anything other than a frame of positive width, and at a
    // whole scale. It also does so for an area too narrow or short for a ring on each side, such
    // as 2 pixels wide for a 1-pixel frame.
    if (lines <= 0 || (IsWhole(toDevice.m11()) && IsWhole(toDevice.m22())) ||
        area.width() <= 2 * lines || area.height() <= 2 * lines) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    QPixmap frame(area.size());
    frame.fill(Qt::transparent);
    {
      QPainter onFrame(&frame);
      // The style paints at option->rect, so this shift puts the area's corner at the pixmap's
      // origin.
      onFrame.translate(-area.topLeft());
      QProxyStyle::drawPrimitive(element, option, &onFrame, widget);
    }
    // The widget's device pixels are those its rounded device rectangle covers.
    const QRectF onDevice = toDevice.mapRect(QRectF(area));
    // QRect's right and bottom are inclusive, hence the minus 1. At 1.25, logical 0 to 100 placed
    // at device 10 spans device 10 to 135, so pixels 10 to 134, 125 wide.
    const QRect pixels(QPoint(qRound(onDevice.left()), qRound(onDevice.top())),
                       QPoint(qRound(onDevice.right()) - 1, qRound(onDevice.bottom()) - 1));
    const QTransform toLogical = toDevice.inverted();
    painter->save();
    // With smoothing off, each device pixel takes one source pixel's colour, unblended with its
    // neighbours.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const auto put = [&](const QRect& to, const QRect& from) {
      painter->drawPixmap(toLogical.mapRect(QRectF(to)), frame, QRectF(from));
    };
    for (int line = 0; line < lines; ++line) {
      // Ring `line` of the pixmap goes to ring `line` of device pixels. The top and bottom rows
      // take the full width, and the sides skip the corner pixels those rows already drew.
      const QRect to = pixels.adjusted(line, line, -line, -line);
      const QRect from = frame.rect().adjusted(line, line, -line, -line);
      put({to.left(), to.top(), to.width(), 1}, {from.left(), from.top(), from.width(), 1});
      put({to.left(), to.bottom(), to.width(), 1}, {from.left(), from.bottom(), from.width(), 1});
      put({to.left(), to.top() + 1, 1, to.height() - 2},
          {from.left(), from.top() + 1, 1, from.height() - 2});
      put({to.right(), to.top() + 1, 1, to.height() - 2},
          {from.right(), from.top() + 1, 1, from.height() - 2});
    }
    painter->restore();
  }
};

}  // namespace

void DrawFrameOnWholePixels(QFrame& frame) {
  auto* style = new WholePixelFrameStyle;
  // QWidget::setStyle takes no ownership; as the frame's child the style is deleted with it.
  style->setParent(&frame);
  frame.setStyle(style);
}

}  // namespace rt
