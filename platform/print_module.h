#pragma once
// What the program and its print module say to each other. The module (print_module.cpp, built
// as tidewell-print.so) holds everything that needs the print system's libraries, and is loaded
// on the first print, so a start that prints nothing never loads them.
#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace tw::platform {

struct PrintJob {
  const QImage* picture = nullptr;
  QWidget* parent = nullptr;  // the print dialog's owner
  QString docName;
  // Sets up the printer in place of the print dialog (a test's or a scripted session's answer);
  // null: the dialog asks the user. Either returns false when the print is cancelled.
  const std::function<bool(QPrinter&)>* setUp = nullptr;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// The module's one entry point, looked up by this name.
inline constexpr const char* kPrintEntryName = "tidewell_print_picture";
using PrintEntry = PrintOutcome (*)(const PrintJob& job);

}  // namespace tw::platform
