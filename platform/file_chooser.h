#pragma once
// The desktop's file choosers and an OK/Cancel question, over a window.
#include <functional>
#include <optional>
#include <string>

namespace tw::platform {

class Window;

// The file the user picked, or nullopt when the chooser was cancelled. Both choosers
// start in the folder a chooser was last answered in, kept across runs in
// ChooserSettingsFile(); the save chooser adds ".csv" to a name without a suffix.
std::optional<std::string> ChooseFileToOpen(Window& owner, const std::string& title);
std::optional<std::string> ChooseFileToSave(Window& owner, const std::string& title, const std::string& suggestedName);

// $XDG_CONFIG_HOME/Tidewell/file-choosers.conf (~/.config/... when unset).
std::string ChooserSettingsFile();

// A question box with OK and Cancel over `owner`, modal to it; `onOk` runs when the
// user answers OK, nothing when the box is cancelled or closed.
void AskOkCancel(Window& owner, const std::string& title, const std::string& text, std::function<void()> onOk);

}  // namespace tw::platform
