#pragma once
// A window object over Qt: fixed 638 x 440 client area with a persistent surface,
// push buttons at pixel rectangles, a menu bar built from a table, a paint hook
// with invalidation, immediate redraw, and a command table of its own that is
// searched before the shared one. Its duties are in units of their own: window.cpp (life,
// stacking, commands), window_menu.cpp, window_buttons.cpp, window_paint.cpp,
// window_driving.cpp (the tests' hooks), top_level_widget.* (frame: close, drops, keys),
// surface_widget.* (client area: showing the surface, mouse, keys), density.* (pixel ratio).
#include <QIcon>
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "platform/density.h"
#include "resources/menu_table.h"

class QWidget;
class QPushButton;
class QAction;
class QMenuBar;
class QVBoxLayout;

namespace tw::platform {

class TopLevelWidget;
class SurfaceWidget;

// The keys a client area may use.
enum class Key { Left, Right, Up, Down, Space };

enum class WindowKind {
  Main,    // caption, system menu and minimise box; closing it ends the program
  Screen,  // caption only, owned by its opener and kept above it
};

class Window {
 public:
  // `icon`: what the window's frame and the icon controls of its dialogs show.
  Window(Window* parent, std::string caption, WindowKind kind, QIcon icon);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // --- construction (before Create) ---
  // A plain push button (never a default button) in client coordinates.
  void AddButton(const ButtonDef& button);
  void SetMenu(const MenuTable& menu);
  // The client area itself takes the keyboard focus, first in the Tab order.
  void SetKeyboardArea(bool on);
  // Makes the platform window at (0, 0), shows it and runs the first paint.
  void Create();
  // Hides and releases the platform window; the object stays until its owner drops it.
  void Destroy();
  bool IsCreated() const { return created_; }

  // --- drawing ---
  // The paint handler: draws on a fresh context clipped to the invalid region. It only
  // reads the window's state: what a paint shows is decided before it runs.
  virtual void Paint(Canvas& dc) const;
  void Invalidate(const Rect& r);
  bool HasPendingPaint() const { return !invalid_.empty(); }
  // Runs a pending paint at once (normally it runs from the event loop).
  void PaintNow();
  // Immediate redraw: `draw` runs at once on a fresh, unclipped context.
  void DrawImmediately(const std::function<void(Canvas&)>& draw);
  const QImage& Surface() const { return surface_; }
  // Copies a whole bitmap to (x, y) at its own size; inside a paint, only within its clip.
  void DrawBitmap(int x, int y, const QImage& bitmap) const;

  // --- input ---
  virtual void LeftButtonDown(int x, int y);
  virtual void RightButtonDown(int x, int y);
  // A close request from the window manager.
  virtual void CloseRequested();
  // Files dropped on the window: only one local file at a time, and only while the
  // window says it takes one.
  virtual bool AcceptsDroppedFile() const { return false; }
  virtual void FileDropped(const std::string& path);
  // Escape pressed in the window (not taken by a menu or a dialog).
  virtual void EscapePressed();
  // F1 pressed in the window (a dialog over it takes its keys itself).
  virtual void HelpPressed();
  // A key pressed over the client area; true when the window used it. `shift`: Shift held.
  // Only windows that asked for the keyboard (SetKeyboardArea) get the client area's focus.
  virtual bool KeyDown(Key key, bool shift);
  // The figures the window shows, for Ctrl+Shift+C: tab-separated text and the same table
  // as CSV; nullopt for a window that shows none.
  struct FigureTexts {
    std::string tabSeparated;
    std::string csv;
  };
  virtual std::optional<FigureTexts> Figures() const { return std::nullopt; }
  // Opens the first menu of the bar for keyboard use; false when the window has no menu.
  bool OpenMenuBar();

  // --- commands ---
  // Runs `id` through this window's own table, then the shared table.
  void Dispatch(int id);

  // --- menu state ---
  void EnableMenuItem(int id, bool enabled);
  bool HasMenuItem(int id) const;
  bool IsMenuItemEnabled(int id) const;
  std::vector<int> MenuItemIds() const;
  std::vector<int> ButtonIds() const;
  std::optional<Rect> ButtonRect(int id) const;
  std::string ButtonText(int id) const;

  // --- driving the window as a user would (tests, scripted sessions) ---
  // Clicks the button; false when the window has no such button.
  bool ClickButton(int id);
  // Triggers the menu item; false when it is missing or greyed.
  bool ChooseMenuItem(int id);

  const std::string& Caption() const { return caption_; }
  const QIcon& Icon() const { return icon_; }
  Window* Parent() const { return parent_; }
  // The open window at the top of the chain of screens over this one (this one when none).
  Window* Topmost();
  // Restores the chain if minimised, then raises and activates its topmost window (or
  // the modal dialog over it).
  void BringTopmostForward();
  QWidget* Widget() const;        // the top-level widget
  QWidget* ClientWidget() const;  // the 638 x 440 client area
  QMenuBar* MenuBar() const;

 protected:
  // Entries of this window type's own table; searched before SharedCommand.
  void OwnCommand(int id, std::function<void()> handler);
  // The table shared by every window type.
  virtual void SharedCommand(int id);

 private:
  friend class TopLevelWidget;
  friend class SurfaceWidget;
  // Build the menu bar (into the frame's layout) and the buttons (on the client area).
  void CreateMenuBar(QVBoxLayout* layout, const std::function<void(int)>& dispatch);
  void CreateButtons(const std::function<void(int)>& dispatch);
  // Takes the keyboard from the menu bar, if it has it, to the first control.
  void LeaveMenuBar();
  void SchedulePaint();
  // A surface for another device scale: drawn anew by the paint handler.
  void Rescale(int scale);
  QAction* FindAction(int id) const;

  Window* parent_;
  Window* cover_ = nullptr;  // the open screen made over this window
  bool keyboardArea_ = false;
  std::string caption_;
  WindowKind kind_;
  QIcon icon_;
  bool created_ = false;
  bool paintScheduled_ = false;
  mutable QImage surface_;  // what the (const) paint handler draws on
  std::vector<Rect> invalid_;
  std::vector<Rect> paintClip_;
  bool painting_ = false;
  std::map<int, std::function<void()>> own_;
  MenuTable menu_;
  std::vector<ButtonDef> buttons_;
  std::map<int, QPushButton*> buttonWidgets_;  // once created
  std::map<int, QAction*> actions_;
  std::map<int, bool> disabled_;  // menu state kept before Create, too
  std::unique_ptr<TopLevelWidget> top_;
  SurfaceWidget* client_ = nullptr;
  QMenuBar* bar_ = nullptr;
  // Guards against the object going away while a deferred paint is queued.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tw::platform
