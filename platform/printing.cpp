/*
 * Prints a picture through a library opened at run time. PrintPicture fills a job with pointers to
 * its own locals and passes it to the module's entry point, which calls back to check and write a
 * chosen file and reports through the same job. The load result, good or bad, is shared by later
 * calls.
 */
#include "platform/printing.h"

#include <QCoreApplication>
#include <QLibrary>
#include <vector>

#include "data/replacement_file.h"
#include "platform/file_chooser.h"
#include "platform/picture_sharing.h"
#include "platform/print_module.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

constexpr const char* kModuleName = "tidewell-print.so";

struct Module {
  PrintEntry entry = nullptr;
  std::string problem;
};

// Loaded once; a module that cannot be loaded is not tried again.
const Module& LoadedModule() {
  static const Module module = [] {
    Module m;
    std::string tried;
    for (const std::string& path : PrintModulePaths(QCoreApplication::applicationDirPath().toStdString())) {
      // Destroying a QLibrary does not unload its library, so the entry pointer outlives this
      // local.
      QLibrary library(QString::fromStdString(path));
      if (!library.load()) {
        tried += (tried.empty() ? "" : "; ") + library.errorString().toStdString();
        continue;
      }
      m.entry = reinterpret_cast<PrintEntry>(library.resolve(kPrintEntryName));
      if (m.entry) return m;  // it stays loaded for the rest of the run
      tried += (tried.empty() ? "" : "; ") + path + " has no entry point " + kPrintEntryName;
      library.unload();
    }
    m.problem = "the print module " + std::string(kModuleName) + " could not be loaded (" + tried + ")";
    return m;
  }();
  return module;
}

}  // namespace

std::vector<std::string> PrintModulePaths(const std::string& dir) {
  // The macro must be a string literal, as it is joined to its neighbours at compile time.
  return {dir + "/" + kModuleName, dir + "/" TW_PRINT_MODULE_FROM_PROGRAM "/" + kModuleName};
}

std::optional<std::string> PrintPicture(Window& owner, const QImage& picture,
                                        const std::function<bool(QPrinter&)>& setUp) {
  const Module& module = LoadedModule();
  if (!module.entry) return "Printing is not available: " + module.problem + ".";
  const std::string name = PictureFileName(owner.Caption(), "pdf");
  PrintJob job;
  job.picture = &picture;
  job.parent = owner.Widget();
  // Cuts the four characters of the extension: "map.pdf" gives the title "map".
  job.docName = QString::fromStdString(name.substr(0, name.size() - 4));
  job.suggestedFile = QString::fromStdString(JoinPath(RememberedFolder(kPictureFolders), name));
  // An empty function must become null, or the module would call it instead of showing the dialog.
  job.setUp = setUp ? &setUp : nullptr;
  // Refused before anything is made when it is no regular file or new name of the user's.
  QString chosen;
  // Keeps the name for the failure message, since printedTo is set only after a successful write.
  const std::function<std::string(const QString&)> checkFile = [&chosen](const QString& file) {
    chosen = file;
    return WriteTargetProblem(file.toStdString());
  };
  const std::function<std::string(const QString&, const QByteArray&)> writeFile = [](const QString& file,
                                                                                     const QByteArray& pdf) {
    return WriteFileWhole(file.toStdString(), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  };
  std::string problem;
  QString printedTo;
  // These pointers stay valid because the entry point finishes its work before it returns.
  job.checkFile = &checkFile;
  job.writeFile = &writeFile;
  job.problem = &problem;
  job.printedTo = &printedTo;
  if (module.entry(job) == PrintOutcome::Failed) {
    // A failure on a real printer comes back without a reason.
    if (problem.empty()) return std::string("The picture could not be printed.");
    return "The picture could not be printed to " + chosen.toStdString() + ": " + problem + ". Nothing was written.";
  }
  // Empty after a cancel or a print on paper, which leave the remembered folder alone.
  if (!printedTo.isEmpty()) RememberFolder(kPictureFolders, FolderOf(printedTo.toStdString()));
  return std::nullopt;
}

}  // namespace tw::platform
