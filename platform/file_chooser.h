#pragma once
// The desktop's file choosers and an OK/Cancel question, over a window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw::platform {

class Window;

// The file the user picked, or nullopt when the chooser was cancelled. Both choosers
// start in the folder a chooser of histories was last answered in, kept across runs in
// ChooserSettingsFile(); the save chooser adds ".csv" to a name without a suffix.
std::optional<std::string> ChooseFileToOpen(Window& owner, const std::string& title);
std::optional<std::string> ChooseFileToSave(Window& owner, const std::string& title, const std::string& suggestedName);

// What a save chooser offers: its filters (the first one chosen), the suffix added to a
// name typed without one (before the chooser asks whether to replace a file, so that it
// asks about the right one), and the name under which its folder is remembered.
struct SaveChooser {
  std::string title;
  std::string suggestedName;
  std::vector<std::string> filters;
  std::string suffix;
  std::string memory;
};
std::optional<std::string> ChooseFileToSave(Window& owner, const SaveChooser& chooser);

// The names the choosers' folders are remembered under.
inline constexpr const char* kHistoryFolders = "folder";
inline constexpr const char* kPictureFolders = "pictures";

// $XDG_CONFIG_HOME/Tidewell/file-choosers.conf (~/.config/... when unset). It is read
// as the saved history is read (a regular file only, never waited on, at most 64 KiB, a
// link of another user's not followed) and written through the one writer; one that
// cannot be used is ignored, said once on standard error.
std::string ChooserSettingsFile();

// The folder a chooser of `memory` was last answered in, while it is still a folder;
// else the home folder.
std::string RememberedFolder(const std::string& memory);
// Remembers `folder` for the choosers of `memory`.
void RememberFolder(const std::string& memory, const std::string& folder);

// A question box with OK and Cancel over `owner`, modal to it; `onOk` runs when the
// user answers OK, nothing when the box is cancelled or closed.
void AskOkCancel(Window& owner, const std::string& title, const std::string& text, std::function<void()> onOk);

}  // namespace tw::platform
