#pragma once

#include <string_view>

class CResourceModule;

// The data files as compiled in: the string table and the menu script.
std::string_view QuorelStringsText();
std::string_view QuorelMenusText();

// The program's resources (its string table, menus and accelerator tables), compiled in from this folder's
// data files. The first call reads them and registers them as the program's resource module.
CResourceModule& QuorelResources();
