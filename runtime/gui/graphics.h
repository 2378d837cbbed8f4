#pragma once

#include <QPointF>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace rt {

// The page graphics of a print job, in points (1/72 inch) from the page's origin: the printable
// area's top-left corner until CentreColumn moves it.
//
// What is drawn on a page is kept, and goes to the device only when the job ends: only then is
// it known how many pages there are, so only then can the pages that the print dialog chose be
// sent in the order and number of copies it chose. The job ends when the Graphics is destroyed,
// or earlier through EndJob; a job ended by an exception sends nothing. A job whose pages could
// not all be sent, or whose chosen pages hold none of the text, tells the user in a message box.
class Graphics {
 public:
  // Draws on a painter whose units are the page's points; it runs when the job ends, perhaps more
  // than once, so it keeps alive whatever it draws from.
  using Drawing = std::function<void(QPainter&)>;

  explicit Graphics(std::unique_ptr<QPagedPaintDevice> device);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  void Draw(Drawing drawing);  // on the current page
  void NextPage();             // ends the current page and begins the next
  // Moves the origin of this page and of every later one so that a column `width` points wide
  // stands centred across the paper, as far below the paper's top edge as it is from the sides;
  // never into the edge that the printer cannot print.
  void CentreColumn(double width);
  int PagesBegun() const { return static_cast<int>(pages_.size()); }
  // Sends the pages; what is drawn after it goes nowhere.
  void EndJob();

  // The printer: its page layout and resolution, which the text is laid out against.
  QPagedPaintDevice& Device() { return *device_; }

 private:
  struct PlacedDrawing {
    QTransform points;  // from the page's points to the device's pixels at the printable corner
    Drawing draw;
  };
  using Page = std::vector<PlacedDrawing>;

  std::unique_ptr<QPagedPaintDevice> device_;
  std::vector<Page> pages_{1};
  QPointF origin_;  // from the printable area's corner, in points
  int exceptionsWhenMade_;
  bool ended_ = false;
};

}  // namespace rt
