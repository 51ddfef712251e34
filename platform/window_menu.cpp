// A window's menu bar: built from its table, moved through by keys, and its items' state.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "draw/system_font.h"
#include "platform/top_level_widget.h"
#include "platform/program_style.h"
#include "platform/window.h"

namespace tw::platform {

namespace {

// Left and Right move from popup to popup across the whole bar, "Help" included,
// although "Help" sits on a bar of its own in the bar's right corner.
class MenuBarKeys final : public QObject {
 public:
  explicit MenuBarKeys(QObject* owner) : QObject(owner) {}
  struct Popup {
    QMenuBar* bar;
    QMenu* menu;
  };
  std::vector<Popup> popups;  // in the order the bar shows them

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    auto* menu = static_cast<QMenu*>(watched);
    // Right on an item with a sub-popup opens it, as usual.
    if (key == Qt::Key_Right && menu->activeAction() && menu->activeAction()->menu()) return false;
    const auto it = std::find_if(popups.begin(), popups.end(), [&](const Popup& p) { return p.menu == menu; });
    if (it == popups.end() || popups.size() < 2) return false;
    const std::size_t at = static_cast<std::size_t>(it - popups.begin());
    const std::size_t n = popups.size();
    const Popup& next = popups[key == Qt::Key_Right ? (at + 1) % n : (at + n - 1) % n];
    menu->hide();
    next.bar->setActiveAction(next.menu->menuAction());
    return true;
  }
};

// A menu bar may keep the keyboard after its popup was closed with Escape (for example one
// opened with the mouse while another window was active); it then takes every Escape
// for itself. Once no title of the bar is highlighted and no popup is open, Escape is
// the window's again, whatever the menus went through before.
class MenuBarEscape final : public QObject {
 public:
  MenuBarEscape(QObject* owner, Window& w) : QObject(owner), window_(w) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    if (static_cast<QMenuBar*>(watched)->activeAction() || QApplication::activePopupWidget()) return false;
    window_.EscapePressed();
    return true;
  }

 private:
  Window& window_;
};

void AddItems(QMenu* menu, const std::vector<MenuItem>& items, std::map<int, QAction*>& actions,
              const std::function<void(int)>& dispatch) {
  // A popup is a window of its own and takes no font from the bar it drops from.
  menu->setFont(SystemFont());
  for (const MenuItem& item : items) {
    if (!item.items.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
      AddItems(sub, item.items, actions, dispatch);
      continue;
    }
    QAction* a = menu->addAction(QString::fromStdString(item.text));
    const int id = item.id;
    QObject::connect(a, &QAction::triggered, a, [dispatch, id] { dispatch(id); });
    actions[id] = a;
  }
}

bool MenuHas(const std::vector<MenuItem>& items, int id) {
  for (const MenuItem& i : items)
    if ((i.items.empty() && i.id == id) || MenuHas(i.items, id)) return true;
  return false;
}

void MenuIds(const std::vector<MenuItem>& items, std::vector<int>& out) {
  for (const MenuItem& i : items) {
    if (i.items.empty()) out.push_back(i.id);
    MenuIds(i.items, out);
  }
}

}  // namespace

void Window::SetMenu(const MenuTable& menu) { menu_ = menu; }

void Window::CreateMenuBar(QVBoxLayout* layout, const std::function<void(int)>& dispatch) {
  if (menu_.empty()) return;
  UseProgramStyle();
  auto* menuKeys = new MenuBarKeys(top_.get());
  auto* escape = new MenuBarEscape(top_.get(), *this);
  bar_ = new QMenuBar(top_.get());
  bar_->setNativeMenuBar(false);
  bar_->installEventFilter(escape);
  QMenuBar* right = nullptr;
  for (const MenuItem& popup : menu_) {
    QMenuBar* target = bar_;
    if (popup.rightJustified) {
      if (!right) {
        right = new QMenuBar(bar_);
        right->setNativeMenuBar(false);
        right->installEventFilter(escape);
        bar_->setCornerWidget(right, Qt::TopRightCorner);
      }
      target = right;
    }
    QMenu* m = target->addMenu(QString::fromStdString(popup.text));
    AddItems(m, popup.items, actions_, dispatch);
    m->installEventFilter(menuKeys);
    menuKeys->popups.push_back({target, m});
  }
  for (const auto& [id, off] : disabled_)
    if (auto it = actions_.find(id); it != actions_.end()) it->second->setEnabled(!off);
  layout->setMenuBar(bar_);
}

void Window::LeaveMenuBar() {
  QWidget* focus = top_->focusWidget();
  if (!qobject_cast<QMenuBar*>(focus)) return;
  focus->clearFocus();  // also ends the bar's keyboard mode
  for (QWidget* w = top_->nextInFocusChain(); w != top_.get(); w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(top_.get())) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
}

bool Window::OpenMenuBar() {
  if (!bar_ || bar_->actions().isEmpty()) return false;
  bar_->setActiveAction(bar_->actions().front());
  return true;
}

QAction* Window::FindAction(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void Window::EnableMenuItem(int id, bool enabled) {
  if (!MenuHas(menu_, id)) return;
  disabled_[id] = !enabled;
  if (QAction* a = FindAction(id)) a->setEnabled(enabled);
}

bool Window::HasMenuItem(int id) const { return MenuHas(menu_, id); }

bool Window::IsMenuItemEnabled(int id) const {
  if (!HasMenuItem(id)) return false;
  auto it = disabled_.find(id);
  return it == disabled_.end() || !it->second;
}

std::vector<int> Window::MenuItemIds() const {
  std::vector<int> ids;
  MenuIds(menu_, ids);
  return ids;
}

QMenuBar* Window::MenuBar() const { return bar_; }

}  // namespace tw::platform
