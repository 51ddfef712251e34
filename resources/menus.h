#pragma once
// The menu resources of every window, loaded by their lower-case names
// ("menum", "menu1" .. "menu9", "menu0", "menu_1" .. "menu_3", "menur", "menut",
// "menup", "menus").
#include <string_view>

#include "resources/menu_table.h"

namespace tw {

// The named menu; an unknown name yields an empty table.
const MenuTable& LoadMenu(std::string_view name);

}  // namespace tw
