// The print module: the print dialog and a picture on one page (see print_module.h).
#include "platform/print_module.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace tw::platform {

namespace {

// One page: the picture as large as the printable area allows at its own proportions, centred,
// each of its pixels a sharp block.
bool PrintOnOnePage(const QImage& picture, QPrinter& printer) {
  QPainter p;
  if (!p.begin(&printer)) return false;
  const QRect page = p.viewport();
  const double scale = std::min(static_cast<double>(page.width()) / picture.width(),
                                static_cast<double>(page.height()) / picture.height());
  const QSizeF size(picture.width() * scale, picture.height() * scale);
  const QRectF target(page.x() + (page.width() - size.width()) / 2, page.y() + (page.height() - size.height()) / 2,
                      size.width(), size.height());
  // No smoothing: the page shows the screen's pixels as blocks, text and lines as sharp as on
  // the screen. Lossless: a PDF keeps the exact colours instead of a JPEG's blur.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::LosslessImageRendering, true);
  p.drawImage(target, picture);
  return p.end();
}

}  // namespace

}  // namespace tw::platform

extern "C" __attribute__((visibility("default"))) tw::platform::PrintOutcome tidewell_print_picture(
    const tw::platform::PrintJob& job) {
  using tw::platform::PrintOutcome;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(job.docName);
  if (job.setUp) {
    if (!(*job.setUp)(printer)) return PrintOutcome::Cancelled;
  } else {
    QPrintDialog dialog(&printer, job.parent);
    dialog.setWindowTitle(QStringLiteral("Print Picture"));
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  }
  return tw::platform::PrintOnOnePage(*job.picture, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}
