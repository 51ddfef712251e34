// The print module: the print dialog and a picture on one page (see print_module.h).
#include "platform/print_module.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace tw::platform {

namespace {

// One page: the picture as large as the printable area allows at its own proportions, centred,
// each of its pixels a sharp block.
bool PrintOnOnePage(const QImage& picture, QPagedPaintDevice& device) {
  QPainter p;
  if (!p.begin(&device)) return false;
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
  // The file the dialog offers. Named on the print engine itself, a printer stays the
  // default choice where there is one (a name ending in .pdf would make the file the
  // default); the dialog clears it when a printer is chosen.
  if (!job.suggestedFile.isEmpty()) {
    if (printer.outputFormat() == QPrinter::NativeFormat)
      printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, job.suggestedFile);
    else printer.setOutputFileName(job.suggestedFile);
  }
  if (job.setUp) {
    if (!(*job.setUp)(printer)) return PrintOutcome::Cancelled;
  } else {
    QPrintDialog dialog(&printer, job.parent);
    dialog.setWindowTitle(QStringLiteral("Print Picture"));
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  }
  const QString file = printer.outputFileName();
  if (file.isEmpty())
    return tw::platform::PrintOnOnePage(*job.picture, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;

  // To a file: made in memory with the printer's page, then written as every file is; never
  // by the print system itself.
  const auto failed = [&job](const std::string& why) {
    if (job.problem) *job.problem = why;
    return PrintOutcome::Failed;
  };
  if (!job.checkFile || !job.writeFile) return failed("a print to a file needs the program's writer");
  if (const std::string why = (*job.checkFile)(file); !why.empty()) return failed(why);
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return failed("the PDF could not be made");
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(job.docName);
    writer.setCreator(printer.creator());
    if (!tw::platform::PrintOnOnePage(*job.picture, writer)) return failed("the PDF could not be made");
  }
  if (const std::string why = (*job.writeFile)(file, pdf); !why.empty()) return failed(why);
  if (job.printedTo) *job.printedTo = file;
  return PrintOutcome::Printed;
}
