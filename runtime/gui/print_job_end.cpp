/*
 * Ends a print job. It computes the chosen pages in print order, opens a painter on the device,
 * and has the caller draw each page, starting a new device page between them. An empty choice and
 * any failure are reported in a message box rather than thrown.
 */
#include "runtime/gui/print_job_end.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <string>

#include "runtime/core/string.h"
#include "runtime/gui/platform.h"
#include "runtime/gui/print_choices.h"

namespace rt {
namespace {

String CouldNotPrintMessage(const QPagedPaintDevice& device) {
  const auto* printer = dynamic_cast<const QPrinter*>(&device);
  // When an output file is set, the message names it rather than the printer.
  if (printer && !printer->outputFileName().isEmpty()) {
    return String("The text could not be printed to the file \"" +
                  printer->outputFileName().toStdString() + "\".");
  }
  if (printer && !printer->printerName().isEmpty()) {
    return String("The text could not be sent to the printer \"" +
                  printer->printerName().toStdString() + "\".");
  }
  return String("The text could not be printed.");
}

String NothingInRangeMessage(int pageCount, const QPageRanges& chosen) {
  const std::string pages =
      pageCount == 1 ? std::string("1 page") : std::to_string(pageCount) + " pages";
  return String("Nothing was printed: the text has " + pages +
                ", and none of them is among the pages chosen (" + chosen.toString().toStdString() +
                ").");
}

bool DeviceFailed(const QPagedPaintDevice& device) {
  const auto* printer = dynamic_cast<const QPrinter*>(&device);
  // Checked after the painter has ended, in addition to the results of begin, newPage and end.
  return printer != nullptr && printer->printerState() == QPrinter::Error;
}

}  // namespace

void SendPages(QPagedPaintDevice& device, int pageCount, const PageDrawer& drawPage) {
  const PrintChoices choices = ChoicesOf(device);
  const std::vector<int> order = PagesInPrintOrder(pageCount, choices);
  // An empty order sends nothing to the device, not even a blank page.
  if (order.empty()) {
    MessageDialog::Show(NothingInRangeMessage(pageCount, choices.pages));
    return;
  }
  QPainter painter;
  bool sent = painter.begin(&device);
  for (std::size_t i = 0; sent && i < order.size(); ++i) {
    // Beginning the painter already starts the first page, so only later pages need newPage; a
    // failure stops the loop.
    if (i > 0) sent = device.newPage();
    // The order holds numbers from 1, while the drawer takes them from 0.
    if (sent) drawPage(painter, order[i] - 1);
  }
  // end is called only on a painter that began, and its failure counts as a failed job.
  if (painter.isActive() && !painter.end()) sent = false;
  if (!sent || DeviceFailed(device)) MessageDialog::Show(CouldNotPrintMessage(device));
}

}  // namespace rt
