/*
 * Carries out the history commands of the main menu and the imports that arrive as a path. A file
 * is read and checked first, then its summary is put to the user, and OK leads to PutInUse; going
 * back to the built-in draws joins the same path at the question. PutInUse lets the application's
 * hook keep and save the draws before the shared store is swapped, so a read error or a failed
 * save leaves the history in use as it was. Export reads the shared store and changes nothing in
 * it.
 */
#include "shell/history_menu.h"

#include <utility>

#include "data/calendar.h"
#include "data/file_rules.h"
#include "data/history_csv.h"
#include "data/history_exchange.h"
#include "platform/file_chooser.h"
#include "platform/message.h"
#include "resources/command_ids.h"
#include "resources/screen_state.h"
#include "shell/analyzer_app.h"
#include "shell/main_window.h"
#include "shell/state_changes.h"

namespace tw {

namespace {

constexpr const char* kImportTitle = "Import Draw History";
constexpr const char* kExportTitle = "Export Draw History";
constexpr const char* kBuiltInTitle = "Use Built-in History";

// A chooser set on the application takes the place of the platform's file box; it gets the save
// flag and the default name, but not the title. An empty result means no file was chosen, and both
// callers then do nothing.
std::optional<std::string> ChooseFile(MainWindow& main, bool save, const char* title) {
  AnalyzerApp& app = main.App();
  if (app.chooseFile) return app.chooseFile(save, kUserHistoryFileName);
  return save ? platform::ChooseFileToSave(main, title, kUserHistoryFileName) : platform::ChooseFileToOpen(main, title);
}

// Needs a store with at least one draw, since it reads the dates at index 0 and at TotalDraws() -
// 1: with 3000 draws, indexes 0 and 2999.
std::string SpanText(const DrawStore& store) {
  return std::to_string(store.TotalDraws()) + " draws, " + LongDateText(store.DateOfDraw(0)) + " to " +
         LongDateText(store.DateOfDraw(store.TotalDraws() - 1));
}

// Keeps the history in use, saves the new one and puts it in use; says why when it cannot.
void PutInUse(MainWindow& main, DrawStore replacement, const char* tag, const char* title) {
  AnalyzerApp& app = main.App();
  if (app.replaceHistory) {
    // The hook must run before the move below, while the old and the new draws are both intact. On
    // failure the return leaves the shared store as it was. With no hook set, the new draws are
    // put in use directly.
    const HistoryReplacement done = app.replaceHistory(app.State().store, replacement, tag);
    if (done.failure) {
      platform::ShowWarning(main, title, *done.failure);
      return;
    }
  }
  ReplaceHistory(app, std::move(replacement));
}

void Import(MainWindow& main) {
  if (const std::optional<std::string> path = ChooseFile(main, false, kImportTitle)) ImportHistoryFrom(main, *path);
}

void Export(MainWindow& main) {
  const std::optional<std::string> path = ChooseFile(main, true, kExportTitle);
  if (!path) return;
  // A reference to the shared store, not a copy: the notice below counts the same draws that were
  // written.
  const DrawStore& store = main.State().store;
  const SaveResult written = ExportHistory(*path, store);
  if (!written.ok) {
    platform::ShowWarning(main, kExportTitle, written.message);
    return;
  }
  platform::ShowNotice(main, kExportTitle, SpanText(store) + ", written to " + *path + ".");
}

void UseBuiltIn(MainWindow& main) {
  // Both spans are worked out before the question, so the user sees what is gained and what is set
  // aside. The file name given here uses the same tag that is passed to PutInUse, so change the
  // two together.
  const std::string text = "The built-in sample draws (" + SpanText(EmbeddedStore()) +
                           ") become the draw history of every screen.\n\nThe history in use (" +
                           SpanText(main.State().store) + ") is kept beside " + kUserHistoryFileName + " as " +
                           kUserHistoryFileName + ".before-builtin-<date and time>.";
  platform::AskOkCancel(main, kBuiltInTitle, text,
                        [&main] { PutInUse(main, EmbeddedStore(), "before-builtin", kBuiltInTitle); });
}

}  // namespace

void RunHistoryCommand(MainWindow& main, int id) {
  // Checked again at this point because a command can arrive while a screen is open, and the
  // screens show the very store that an import would replace. Export is held back by the same
  // test.
  if (main.State().ScreenState != screen::MainMenu) return;
  switch (id) {
    case cmd::ImportHistory: Import(main); return;
    case cmd::ExportHistory: Export(main); return;
    case cmd::UseBuiltInHistory: UseBuiltIn(main); return;
    default: return;
  }
}

// Call this while `found` still owns its draws and days, and with at least one day in it, since
// front and back of an empty container are undefined. With skipped at 3 the line reads "Skipped:
// 3" followed by the reason; at 0 it reads "Skipped: none".
std::string ImportSummaryText(const std::string& path, const HistoryImport& found) {
  std::string text = NameOf(path) + "\n\n";
  text += "Layout: " + found.layout + "\n";
  text += "Draws: " + std::to_string(found.draws.size()) + "\n";
  text += "First draw: " + LongDateText(DateOfDay(found.days.front())) + "\n";
  text += "Last draw: " + LongDateText(DateOfDay(found.days.back())) + "\n";
  text +=
      "Skipped: " + (found.skipped > 0 ? std::to_string(found.skipped) + " " + found.skippedWhy : std::string("none")) +
      "\n\n";
  text += std::string("OK makes this the draw history of every screen. The history in use is kept beside ") +
          kUserHistoryFileName + " as " + kUserHistoryFileName + ".before-import-<date and time>.";
  return text;
}

void OfferImport(MainWindow& main, const std::string& path) {
  if (main.AcceptsDroppedFile()) {
    ImportHistoryFrom(main, path);
    return;
  }
  // The screens show the history in use: it is replaced from the main menu only.
  AnalyzerWindow* top = main.App().Topmost();
  // Shown over the topmost window, so that the message belongs to the screen the user is working
  // in; the main window stands in when there is none.
  platform::ShowWarning(top ? *top : main, kImportTitle,
                        NameOf(path) +
                            " was not imported: a draw history is imported on the main menu. Exit the open "
                            "screens, then open the file again.\n\nNothing was changed.");
}

void ImportHistoryFrom(MainWindow& main, const std::string& path) {
  HistoryImport found = ReadHistoryFile(path);
  if (!found.ok()) {
    platform::ShowWarning(main, kImportTitle,
                          "The file was not imported: " + found.error->Message() + ".\n\nNothing was changed.");
    return;
  }
  // The summary has to be built before the next line moves the draws and days out of `found`.
  const std::string summary = ImportSummaryText(path, found);
  // Shared ownership lets the callback keep the draws after this function returns and copy a
  // pointer instead of the whole store. The callback moves the draws out, so it can use them once.
  auto store = std::make_shared<DrawStore>(std::move(found.draws), std::move(found.days));
  platform::AskOkCancel(main, kImportTitle, summary,
                        [&main, store] { PutInUse(main, std::move(*store), "before-import", kImportTitle); });
}

}  // namespace tw
