#pragma once

namespace vyr
{
// An entry text of the catalog builders' lists from the plug-in's string table. The text is read once and kept for
// the life of the plug-in, so that the lists may hold it as they hold their fixed texts.
const char* VyrCatalogText(unsigned nID);
} // namespace vyr
