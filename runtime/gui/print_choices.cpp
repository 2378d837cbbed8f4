/*
 * Turns a printer's dialog settings into the sequence of page numbers to send, with range, order,
 * copies and collation applied. ChoicesOf reads the settings, and PagesInPrintOrder expands them
 * for a given page count.
 */
#include "runtime/gui/print_choices.h"

#include <QPrinter>
#include <algorithm>

namespace rt {

PrintChoices ChoicesOf(const QPagedPaintDevice& device) {
  PrintChoices choices;
  const auto* printer = dynamic_cast<const QPrinter*>(&device);
  if (printer == nullptr) return choices;
  if (printer->printRange() == QPrinter::PageRange) choices.pages = printer->pageRanges();
  // A printer that makes copies itself has been told their number and collation already.
  if (!printer->supportsMultipleCopies()) {
    // A copy count below 1 still prints once.
    choices.copies = std::max(printer->copyCount(), 1);
    choices.collate = printer->collateCopies();
  }
  choices.lastPageFirst = printer->pageOrder() == QPrinter::LastPageFirst;
  return choices;
}

std::vector<int> PagesInPrintOrder(int pageCount, const PrintChoices& choices) {
  std::vector<int> chosen;
  for (int page = 1; page <= pageCount; ++page) {
    if (choices.pages.isEmpty() || choices.pages.contains(page)) chosen.push_back(page);
  }
  // Reversing before copying makes each collated copy run last page first as well.
  if (choices.lastPageFirst) std::reverse(chosen.begin(), chosen.end());

  std::vector<int> order;
  order.reserve(chosen.size() * static_cast<std::size_t>(choices.copies));
  // With pages 1 and 2 and two copies, collated gives 1 2 1 2, and uncollated gives 1 1 2 2.
  if (choices.collate) {
    for (int copy = 0; copy < choices.copies; ++copy)
      order.insert(order.end(), chosen.begin(), chosen.end());
  } else {
    for (const int page : chosen)
      order.insert(order.end(), static_cast<std::size_t>(choices.copies), page);
  }
  return order;
}

}  // namespace rt
