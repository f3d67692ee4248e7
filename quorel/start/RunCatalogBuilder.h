#pragma once

#include <string>

class CQuorelDoc;
class QWidget;

// Runs the KZR catalog-number builder of an off-line start relay type (ERelayTypeChoice: KZR6100, KZR6100X or
// KZR4300X; dialogs 147, 146, 148) over pOwner, preset with strCatalog. On IDOK strCatalog holds the built number
// and the builder has given the document its firmware version and text; IDCANCEL (also for a relay type without a
// KZR builder) leaves both as they were.
int RunCatalogBuilder(CQuorelDoc& doc, int nRelayType, std::string& strCatalog, QWidget* pOwner);
