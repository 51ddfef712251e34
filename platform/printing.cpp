#include "platform/printing.h"

#include <QCoreApplication>
#include <QLibrary>
#include <vector>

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
  return {dir + "/" + kModuleName, dir + "/" TW_PRINT_MODULE_FROM_PROGRAM "/" + kModuleName};
}

std::optional<std::string> PrintPicture(Window& owner, const QImage& picture,
                                        const std::function<bool(QPrinter&)>& setUp) {
  const Module& module = LoadedModule();
  if (!module.entry) return "Printing is not available: " + module.problem + ".";
  PrintJob job;
  job.picture = &picture;
  job.parent = owner.Widget();
  job.docName = QString::fromStdString(owner.Caption());
  job.setUp = setUp ? &setUp : nullptr;
  if (module.entry(job) == PrintOutcome::Failed) return std::string("The picture could not be printed.");
  return std::nullopt;
}

}  // namespace tw::platform
