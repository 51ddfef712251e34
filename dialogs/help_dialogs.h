#pragma once
// The About box and the help dialogs: templates and the command that opens each.
#include <string_view>

#include "platform/dialog.h"

class QDialog;

namespace tw {

const platform::DialogTemplate* FindDialogTemplate(std::string_view name);
// The dialog resource a command opens (12, 109..118, 1131, 1132, 1151, 1152, 1161, 1162).
const char* DialogForCommand(int id);
// Opens the command's dialog modal to `owner`; nullptr for other ids.
QDialog* RunHelpCommand(platform::Window& owner, int id);

}  // namespace tw
