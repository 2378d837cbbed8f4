#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/gui/window_registry.h"
#include "tests/support/runtime_test_windows.h"

namespace runtimetest {
namespace {

// `widget` as drawn on a screen of `ratio` device pixels a logical pixel, as grab() draws it
// with QT_SCALE_FACTOR set.
QImage Rendered(QWidget& widget, qreal ratio) {
  QPixmap pixmap(static_cast<int>(std::ceil(widget.width() * ratio)),
                 static_cast<int>(std::ceil(widget.height() * ratio)));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::magenta);
  widget.render(&pixmap);
  return pixmap.toImage();
}

// The sides of `area` (device pixels of `image`, its outermost ones included) along which no line
// of `colour` runs, neither on the outermost device pixel nor on the one inside it. Sides that
// fall outside the image are not looked for.
std::string MissingLines(const QImage& image, const QRect& area, const QColor& colour) {
  const auto lineAt = [&](QPoint from, QPoint step, int length) {
    for (int i = 0; i < length; ++i) {
      if (image.pixelColor(from + i * step) != colour) return false;
    }
    return true;
  };
  struct Side {
    const char* name;
    QPoint outermost;  // the first pixel of the side past its corner
    QPoint inward;
    QPoint along;
    int length;
  };
  // Each side is looked at between its corners, where lines meet and scroll bars end.
  const int corner = 3;
  const std::vector<Side> sides = {
      {"left", {area.left(), area.top() + corner}, {1, 0}, {0, 1}, area.height() - 2 * corner},
      {"top", {area.left() + corner, area.top()}, {0, 1}, {1, 0}, area.width() - 2 * corner},
      {"right", {area.right(), area.top() + corner}, {-1, 0}, {0, 1}, area.height() - 2 * corner},
      {"bottom", {area.left() + corner, area.bottom()}, {0, -1}, {1, 0}, area.width() - 2 * corner},
  };
  std::string missing;
  for (const Side& side : sides) {
    if (!image.rect().contains(side.outermost) || lineAt(side.outermost, side.along, side.length) ||
        lineAt(side.outermost + side.inward, side.along, side.length)) {
      continue;
    }
    missing += missing.empty() ? side.name : std::string(" ") + side.name;
  }
  return missing;
}

// The device pixels a widget at `logical` covers on a screen of that ratio.
QRect OnDevice(const QRect& logical, qreal ratio) {
  const auto device = [ratio](int coordinate) {
    return static_cast<int>(std::lround(coordinate * ratio));
  };
  return QRect(QPoint(device(logical.left()), device(logical.top())),
               QPoint(device(logical.left() + logical.width()) - 1,
                      device(logical.top() + logical.height()) - 1));
}

class TextAreaFrameTest : public RuntimeTest {
 protected:
  void SetUp() override {
    FormWnd::Register();
    window = &rt::GetOrCreateWindow<FormWnd>(FormWnd::kClassName);
    // Nothing else lies over the area, wherever it is put.
    window->Logo().SetVisible(false);
    window->Mark().SetVisible(false);
    rt::String report;
    for (int i = 0; i < 40; ++i) report += rt::String(std::string(90, 'a' + i % 26)) + "\r\n";
    Area().SetText(report);  // long and wide: both scroll bars show, as in a long report
    ProcessEvents();
  }

  rt::TextArea& Area() { return window->ReportFld(); }

  FormWnd* window = nullptr;
};

// At a fractional ratio a one-pixel frame stroked by the style lands under the viewport and
// scroll bars, or just outside the widget, on one side or two; at 1 and 2 it shows whole.
TEST_F(TextAreaFrameTest, AllFourLinesOfTheBorderShowAtEveryScaleFactor) {
  struct Placement {
    const char* what;
    QRect bounds;
  };
  const std::vector<Placement> placements = {
      {"placed as the report", {20, 213, 460, 230}},
      {"placed as the help text", {-1, -1, 485, 500}},
  };
  QPlainTextEdit& editor = Area().Editor();
  for (const Placement& placement : placements) {
    Area().SetBounds(placement.bounds.left(), placement.bounds.top(), placement.bounds.width(),
                     placement.bounds.height());
    ProcessEvents();
    const QImage atOne = Rendered(editor, 1);
    const QColor frame = atOne.pixelColor(0, atOne.height() / 2);
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      const std::string what =
          std::string(placement.what) + " at " + QString::number(ratio).toStdString();
      EXPECT_EQ(MissingLines(Rendered(editor, ratio), OnDevice(editor.rect(), ratio), frame), "")
          << what << ", the area alone";
      EXPECT_EQ(MissingLines(Rendered(*window->ContentArea(), ratio),
                             OnDevice(placement.bounds, ratio), frame),
                "")
          << what << ", in its window";
    }
  }
}

}  // namespace
}  // namespace runtimetest
