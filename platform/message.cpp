#include "platform/message.h"

#include <QMessageBox>

#include "platform/dialog.h"
#include "platform/window.h"

namespace tw::platform {

void ShowWarning(Window& owner, const std::string& title, const std::string& text) {
  auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                              QMessageBox::Ok, owner.Widget());
  MakeModalFrame(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();
}

}  // namespace tw::platform
