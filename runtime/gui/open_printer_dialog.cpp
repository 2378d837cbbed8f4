/*
 * Forwards a print request to the current platform's print dialog, passing on only the job name.
 */
#include "runtime/gui/open_printer_dialog.h"

#include "runtime/gui/graphics.h"
#include "runtime/gui/platform.h"

namespace rt {

std::unique_ptr<Graphics> OpenPrinterDialog(const void* /*pageSetup*/, const void* /*parent*/,
                                            const String& jobName) {
  return CurrentPlatform().OpenPrinterDialog(jobName);
}

}  // namespace rt
