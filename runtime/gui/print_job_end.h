#pragma once

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace rt {

// Draws page `page` (from 0) of a finished job.
using PageDrawer = std::function<void(QPainter& painter, int page)>;

// Sends the `pageCount` pages of a finished print job to `device`, as its print settings choose
// them (see PrintChoices). Nothing reaches the device when the chosen range holds none of the
// pages; that, and a device that cannot take the job or fails during it, is told in a message box.
void SendPages(QPagedPaintDevice& device, int pageCount, const PageDrawer& drawPage);

}  // namespace rt
