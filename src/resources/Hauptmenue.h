#pragma once
// The main menu bar as data: one row per item, in menu order. Level 0 rows open a menu of the bar,
// level 1 rows are its items; id 0 is a separator. A text holds the accelerator behind "\t".
#include <span>

namespace brn {

struct MenuZeile {
    int nEbene;
    int nId;
    const char* pszText;
};

std::span<const MenuZeile> Hauptmenue();

}  // namespace brn
