#include "runtime/gui/graphics.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <exception>

#include "runtime/gui/exception_edge.h"
#include "runtime/gui/print_job_end.h"

namespace rt {

Graphics::Graphics(std::unique_ptr<QPagedPaintDevice> device)
    : device_(std::move(device)), exceptionsWhenMade_(std::uncaught_exceptions()) {}

Graphics::~Graphics() {
  // A job ended by an exception is no job the user asked to print.
  if (std::uncaught_exceptions() > exceptionsWhenMade_) return;
  // A destructor may not throw: what goes wrong while the pages go out is shown as a handler's
  // exception is.
  try {
    EndJob();
  } catch (...) {
    ReportHandlerException(std::current_exception());
  }
}

void Graphics::Draw(Drawing drawing) {
  // The painter on the device starts at the printable area's top-left corner, in device pixels.
  QTransform points =
      QTransform::fromScale(device_->logicalDpiX() / 72.0, device_->logicalDpiY() / 72.0);
  points.translate(origin_.x(), origin_.y());
  pages_.back().push_back({points, std::move(drawing)});
}

void Graphics::NextPage() {
  pages_.emplace_back();
}

void Graphics::CentreColumn(double width) {
  const QPageLayout layout = device_->pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  // In full-page mode this is the paper itself.
  const QRectF printable = layout.paintRect(QPageLayout::Point);
  const double margin = (paper.width() - width) / 2;
  origin_ = QPointF(std::max(margin, printable.left()) - printable.left(),
                    std::max(margin, printable.top()) - printable.top());
}

void Graphics::EndJob() {
  if (ended_) return;
  ended_ = true;
  SendPages(*device_, PagesBegun(), [this](QPainter& painter, int page) {
    for (const PlacedDrawing& drawing : pages_[static_cast<std::size_t>(page)]) {
      painter.save();
      painter.setWorldTransform(drawing.points);
      drawing.draw(painter);
      painter.restore();
    }
  });
}

}  // namespace rt
