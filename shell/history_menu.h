#pragma once
// The main window's History popup: importing a draw history from a file (also by
// dropping the file on the window), exporting the history in use, and going back to
// the built-in draws. Every change is shown to the user before it is made.
#include <string>

#include "data/history_import.h"

namespace tw {

class MainWindow;

// Runs one of the History items on the main window; only on the main menu.
void RunHistoryCommand(MainWindow& main, int id);
// Reads `path`, shows what it holds and, on OK, makes it the history in use.
void ImportHistoryFrom(MainWindow& main, const std::string& path);
// A file handed to the program from outside (its command line, a second start): offered
// as a dropped file is on the main menu; while a screen is open, refused over it.
void OfferImport(MainWindow& main, const std::string& path);

// What the import box shows before anything changes.
std::string ImportSummaryText(const std::string& path, const HistoryImport& found);

}  // namespace tw
