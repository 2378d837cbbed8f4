#pragma once

#include <QPageRanges>
#include <vector>

class QPagedPaintDevice;

namespace rt {

// What the print dialog asked of a job that the printer leaves to the program: which pages, in
// which order, and how many copies of them.
struct PrintChoices {
  QPageRanges pages;  // empty: every page
  int copies = 1;     // 1 where the printer makes the copies itself
  bool collate = true;
  bool lastPageFirst = false;
};

// The choices of the device's print settings; a device that is no printer takes every page, once,
// first page first.
PrintChoices ChoicesOf(const QPagedPaintDevice& device);

// The pages of a text of `pageCount` pages (numbered from 1) in the order they go to the printer,
// each copy included: collated copies follow one another whole, uncollated ones page by page.
// Empty when the range holds none of the pages.
std::vector<int> PagesInPrintOrder(int pageCount, const PrintChoices& choices);

}  // namespace rt
