#pragma once

#include "SettingsPage.h"

#include <memory>

class CQuorelDoc;

// The page of the settings sheet for each of its groups: one row a page. A page not built yet is a plain
// CSettingsPage under the group's title.
std::unique_ptr<CSettingsPage> MakeSettingsPage(ESettingsPage nPage, CQuorelDoc& doc);
