#pragma once
// A window's figures to share: Ctrl+Shift+C on any window puts the topmost window's figures on
// the clipboard, as tab-separated text (text/plain, which a spreadsheet pastes as a table)
// and as CSV (text/csv).
namespace tw::platform {

class Window;

// The key handler: works on `w`'s topmost window; nothing when that window shows no figures.
void CopyTopmostFigures(Window& w);

}  // namespace tw::platform
