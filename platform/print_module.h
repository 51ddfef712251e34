#pragma once
// What the program and its print module say to each other. The module (print_module.cpp, built
// as tidewell-print.so) holds everything that needs the print system's libraries, and is loaded
// on the first print, so a start that prints nothing never loads them.
#include <QImage>
#include <QString>
#include <QByteArray>
#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace tw::platform {

struct PrintJob {
  const QImage* picture = nullptr;
  QWidget* parent = nullptr;  // the print dialog's owner
  QString docName;
  // Offered as the file when the picture is printed to a file (a PDF), on every platform.
  QString suggestedFile;
  // Sets up the printer in place of the print dialog (a test's or a scripted session's answer);
  // null: the dialog asks the user. Either returns false when the print is cancelled.
  const std::function<bool(QPrinter&)>* setUp = nullptr;
  // A print to a file is never written by the print system: `checkFile` says, before
  // anything is made, why the chosen file may not be written (empty: it may), and the PDF
  // made in memory goes to `writeFile`, the program's one writer (empty: written). Either
  // reason ends the print as Failed, with the reason in `problem`.
  const std::function<std::string(const QString& file)>* checkFile = nullptr;
  const std::function<std::string(const QString& file, const QByteArray& pdf)>* writeFile = nullptr;
  std::string* problem = nullptr;
  QString* printedTo = nullptr;  // the file, when printed to one
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// The module's one entry point, looked up by this name.
inline constexpr const char* kPrintEntryName = "tidewell_print_picture";
using PrintEntry = PrintOutcome (*)(const PrintJob& job);

}  // namespace tw::platform
