#pragma once
// The About box and the help dialogs: their templates by resource name. The screen table
// says which command opens which.
#include <string>
#include <string_view>

#include "platform/dialog.h"

class QDialog;

namespace tw {

const platform::DialogTemplate* FindDialogTemplate(std::string_view name);
// Opens `t` modal to `owner`. The About box also says what the draws in use are
// (`historyLine`).
QDialog* RunDialog(platform::Window& owner, const platform::DialogTemplate& t, const std::string& historyLine = {});

}  // namespace tw
