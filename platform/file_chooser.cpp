#include "platform/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/window.h"

namespace tw::platform {

namespace {
const QString kFilter = QStringLiteral("Draw histories (*.csv *.txt);;All files (*)");
}

std::optional<std::string> ChooseFileToOpen(Window& owner, const std::string& title) {
  const QString path = QFileDialog::getOpenFileName(owner.Widget(), QString::fromStdString(title), QDir::homePath(), kFilter);
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> ChooseFileToSave(Window& owner, const std::string& title, const std::string& suggestedName) {
  const QString path = QFileDialog::getSaveFileName(owner.Widget(), QString::fromStdString(title),
                                                    QDir::home().filePath(QString::fromStdString(suggestedName)), kFilter);
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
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
