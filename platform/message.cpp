/*
 * Shows message boxes with a single OK button, in the same frame as the program's other dialogs.
 * Boxes over an owner open through ShowBox and return at once, while the one without an owner
 * blocks its caller until it is closed.
 */
#include "platform/message.h"

#include <QMessageBox>

#include "platform/dialog.h"
#include "platform/window.h"

namespace tw::platform {

namespace {
void ShowBox(QMessageBox::Icon icon, Window& owner, const std::string& title, const std::string& text) {
  // On the heap because it outlives this call; closing it deletes it.
  auto* box = new QMessageBox(icon, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                              owner.Widget());
  MakeModalFrame(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();
}
}  // namespace

void ShowWarning(Window& owner, const std::string& title, const std::string& text) {
  ShowBox(QMessageBox::Warning, owner, title, text);
}

void ShowNotice(Window& owner, const std::string& title, const std::string& text) {
  ShowBox(QMessageBox::Information, owner, title, text);
}

void ShowWarningAlone(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok);
  MakeModalFrame(box);
  box.exec();
}

}  // namespace tw::platform
