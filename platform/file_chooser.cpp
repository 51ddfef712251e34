#include "platform/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>

#include "platform/window.h"

namespace tw::platform {

namespace {

const QStringList kFilters = {QStringLiteral("Draw histories (*.csv *.txt)"), QStringLiteral("All files (*)")};
const QString kFolderKey = QStringLiteral("folder");

// The folder last answered in, when it is still there; else the home folder.
QString StartFolder() {
  const QString kept =
      QSettings(QString::fromStdString(ChooserSettingsFile()), QSettings::IniFormat).value(kFolderKey).toString();
  return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
}

void KeepFolderOf(const QString& file) {
  QSettings settings(QString::fromStdString(ChooserSettingsFile()), QSettings::IniFormat);
  settings.setValue(kFolderKey, QFileInfo(file).absolutePath());
  settings.sync();
}

// Qt's own chooser, the same on every desktop, in the detailed view: the size, type and
// date columns as wide as what they show, the name taking the rest of a window wide
// enough for long names, within the screen.
void SizeForContents(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  const QFontMetrics fm = dialog.fontMetrics();
  QSize wanted(fm.averageCharWidth() * 120, fm.height() * 34);
  if (const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen())
    wanted = wanted.boundedTo(screen->availableGeometry().size());
  dialog.resize(wanted.expandedTo(dialog.minimumSizeHint()));
}

std::optional<std::string> RunChooser(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(kFilters);
  SizeForContents(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().front();
  KeepFolderOf(path);
  return path.toStdString();
}

}  // namespace

std::string ChooserSettingsFile() {
  return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tidewell/file-choosers.conf")
      .toStdString();
}

std::optional<std::string> ChooseFileToOpen(Window& owner, const std::string& title) {
  QFileDialog dialog(owner.Widget(), QString::fromStdString(title), StartFolder());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunChooser(dialog);
}

std::optional<std::string> ChooseFileToSave(Window& owner, const std::string& title, const std::string& suggestedName) {
  QFileDialog dialog(owner.Widget(), QString::fromStdString(title), StartFolder());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Added before the chooser asks whether to replace a file, so it asks about the right one.
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  dialog.selectFile(QString::fromStdString(suggestedName));
  return RunChooser(dialog);
}

void AskOkCancel(Window& owner, const std::string& title, const std::string& text, std::function<void()> onOk) {
  auto* box = new QMessageBox(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                              QMessageBox::Ok | QMessageBox::Cancel, owner.Widget());
  box->setDefaultButton(QMessageBox::Cancel);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  QObject::connect(box, &QMessageBox::finished, box, [box, onOk = std::move(onOk)](int) {
    if (box->clickedButton() == box->button(QMessageBox::Ok)) onOk();
  });
  box->open();
}

}  // namespace tw::platform
