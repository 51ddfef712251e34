/*
 * Runs Qt's file dialogs and carries the folder of the last accepted answer to the next one
 * through a small name=value file. An open or save call builds a dialog on the remembered folder,
 * sets its mode and hands it to RunChooser, which sizes it, waits for the answer and stores the
 * folder. No copy of the folders is held between calls: a lookup or a store reads the file afresh.
 * Trouble with that file is reported on standard error and does not stop a choice. The OK/Cancel
 * question stands apart and returns before it is answered.
 */
#include "platform/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <iostream>
#include <map>
#include <set>

#include <sys/stat.h>

#include "data/file_reader.h"
#include "data/file_rules.h"
#include "data/history_file.h"
#include "data/replacement_file.h"

#include "platform/window.h"

namespace tw::platform {

namespace {

const std::vector<std::string> kHistoryFilters = {"Draw histories (*.csv *.txt)", "All files (*)"};

// Larger than any memory of a few folders; what is larger is no file of the program's.
constexpr std::size_t kMemoryLimit = 64 * 1024;

// Each problem with the memory said once a run: a chooser opened again says nothing new.
void SayOnce(const std::string& line) {
  // The whole line is the key, so the same problem at another path or line number is still said.
  static std::set<std::string> said;
  if (said.insert(line).second) std::cerr << "tidewell: " << line << "\n";
}

// What the memory holds, by name; empty when it is missing or cannot be used.
std::map<std::string, std::string> ReadMemory() {
  const std::string path = ChooserSettingsFile();
  const FileRead read = ReadWholeFile(path, kMemoryLimit, "a file of remembered folders");
  std::map<std::string, std::string> kept;
  if (read.kind == FileRead::Kind::Absent) return kept;
  const std::string ignored = "; the file choosers start in the home folder instead";
  if (read.kind == FileRead::Kind::Unusable) {
    SayOnce("the file choosers' memory " + path + " " + read.problem + ", so it is ignored" + ignored);
    return kept;
  }
  // Exactly 65536 bytes still passes; one more and the whole file is ignored.
  if (read.content.size() > kMemoryLimit) {
    SayOnce("the file choosers' memory " + path + " is larger than " + std::to_string(kMemoryLimit / 1024) +
            " KiB, so it is no file of Tidewell's and is ignored" + ignored);
    return kept;
  }
  std::size_t at = 0;
  // The count advances on skipped lines too, so a reported number matches the file. In "a=1\nb=2"
  // the last line has no newline: end becomes 7, the size, and at becomes 8, which ends the loop.
  for (int line = 1; at < read.content.size(); ++line) {
    std::size_t end = read.content.find('\n', at);
    if (end == std::string::npos) end = read.content.size();
    std::string text = read.content.substr(at, end - at);
    at = end + 1;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty() || (text.front() == '[' && text.back() == ']')) continue;
    // The first '=' splits the line, so a folder may contain one: "folder=/a=b" gives "folder" and
    // "/a=b".
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
      SayOnce("the file choosers' memory " + path + ", line " + std::to_string(line) +
              ": not a remembered folder, so the file is ignored" + ignored);
      // One bad line also discards the entries read before it, and the next RememberFolder then
      // writes a file with its own entry alone.
      return {};
    }
    kept[text.substr(0, equals)] = text.substr(equals + 1);
  }
  return kept;
}

QString StartFolder(const std::string& memory) { return QString::fromStdString(RememberedFolder(memory)); }

// Qt's own chooser, the same on every desktop, in the detailed view: the size, type and
// date columns as wide as what they show, the name taking the rest of a window wide
// enough for long names, within the screen.
void SizeForContents(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  // The tree view is found by the object name Qt gives it; if there is none, the columns keep
  // their defaults and only the dialog's size is set.
  if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  const QFontMetrics fm = dialog.fontMetrics();
  // With characters averaging 7 pixels and lines of 16, this asks for 840 by 544. The screen caps
  // it, but the minimum size hint is applied last and wins over the screen.
  QSize wanted(fm.averageCharWidth() * 120, fm.height() * 34);
  if (const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size());
  dialog.resize(wanted.expandedTo(dialog.minimumSizeHint()));
}

std::optional<std::string> RunChooser(QFileDialog& dialog, const std::vector<std::string>& filters,
                                      const std::string& memory) {
  // Must come before SizeForContents, which looks for child widgets that only Qt's own dialog has.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QStringList names;
  for (const std::string& f : filters) names << QString::fromStdString(f);
  dialog.setNameFilters(names);
  SizeForContents(dialog);
  // Leaving here on cancel keeps the remembered folder as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().front();
  RememberFolder(memory, QFileInfo(path).absolutePath().toStdString());
  return path.toStdString();
}

}  // namespace

std::string ChooserSettingsFile() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tidewell/file-choosers.conf")
      .toStdString();
}

std::string RememberedFolder(const std::string& memory) {
  const std::map<std::string, std::string> kept = ReadMemory();
  const auto found = kept.find(memory);
  struct stat st {};
  // stat follows links, so a link to a folder counts; a folder since deleted falls through to
  // home.
  if (found != kept.end() && !found->second.empty() && stat(found->second.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return found->second;
  return QDir::homePath().toStdString();
}

void RememberFolder(const std::string& memory, const std::string& folder) {
  // A name that would break the line it is kept on is not kept.
  if (folder.find_first_of("\n\r") != std::string::npos) return;
  std::map<std::string, std::string> kept = ReadMemory();
  // Looking up a new name adds it with an empty value, so an unchanged folder, or an empty one for
  // a new name, writes nothing.
  if (kept[memory] == folder) return;
  kept[memory] = folder;
  std::string text = "[General]\n";
  // The file is rewritten whole, so the other choosers' entries must come along from ReadMemory,
  // which skips the heading above them.
  for (const auto& [name, value] : kept) text += name + "=" + value + "\n";
  const std::string path = ChooserSettingsFile();
  std::string failed = MakeDataFolder(FolderOf(path));
  if (failed.empty()) failed = WriteFileWhole(path, text);
  if (!failed.empty()) SayOnce("the file choosers' memory could not be written to " + path + ": " + failed);
}

std::optional<std::string> ChooseFileToOpen(Window& owner, const std::string& title) {
  QFileDialog dialog(owner.Widget(), QString::fromStdString(title), StartFolder(kHistoryFolders));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunChooser(dialog, kHistoryFilters, kHistoryFolders);
}

std::optional<std::string> ChooseFileToSave(Window& owner, const std::string& title, const std::string& suggestedName) {
  return ChooseFileToSave(owner, SaveChooser{title, suggestedName, kHistoryFilters, "csv", kHistoryFolders});
}

std::optional<std::string> ChooseFileToSave(Window& owner, const SaveChooser& chooser) {
  QFileDialog dialog(owner.Widget(), QString::fromStdString(chooser.title), StartFolder(chooser.memory));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile accepts a name that does not exist yet, which ExistingFile would refuse.
  dialog.setFileMode(QFileDialog::AnyFile);
  // Added before the chooser asks whether to replace a file, so it asks about the right one.
  dialog.setDefaultSuffix(QString::fromStdString(chooser.suffix));
  dialog.selectFile(QString::fromStdString(chooser.suggestedName));
  return RunChooser(dialog, chooser.filters, chooser.memory);
}

void AskOkCancel(Window& owner, const std::string& title, const std::string& text, std::function<void()> onOk) {
  // On the heap because open() returns at once and the box must outlive this call; closing it
  // deletes it. Whatever onOk refers to must last until the answer.
  auto* box = new QMessageBox(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                              QMessageBox::Ok | QMessageBox::Cancel, owner.Widget());
  // Enter pressed without reading cancels.
  box->setDefaultButton(QMessageBox::Cancel);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  // The signal comes for every way of closing, so the clicked button is compared with OK.
  QObject::connect(box, &QMessageBox::finished, box, [box, onOk = std::move(onOk)](int) {
    if (box->clickedButton() == box->button(QMessageBox::Ok)) onOk();
  });
  box->open();
}

}  // namespace tw::platform
