#pragma once
// The About box and the help dialogs: templates and the command that opens each.
#include <string>
#include <string_view>

#include "platform/dialog.h"

class QDialog;

namespace tw {

const platform::DialogTemplate* FindDialogTemplate(std::string_view name);
// The dialog resource a command opens (the About box and every help item); nullptr
// for any other command.
const char* DialogForCommand(int id);
// A command that opens a dialog of this table.
bool IsHelpCommand(int id);
// Opens the command's dialog modal to `owner`; nullptr for other ids. The About box
// also says what the draws in use are (`historyLine`).
QDialog* RunHelpCommand(platform::Window& owner, int id, const std::string& historyLine = {});

}  // namespace tw
