#pragma once

#include "quorel/settings/model/GroupPageButtons.h"

#include <memory>

class CDialog;
class CQuorelDoc;
class CSettings;
class QWidget;

// The element dialogs that the group pages open, one maker each: it builds the dialog on the given group of the
// document. The dialog's DoModal returns 1 when the group was changed (the page then reports the edit), anything
// else when it was not. The element dialogs build on this area (they edit their values in its value editor), so
// they are connected to the pages from outside: ConnectElementDialogs (quorel/elements) fills the table, and a
// dialog without a maker leaves its buttons disabled.
using CElementDialogMaker = std::unique_ptr<CDialog> (*)(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd);

// Connects a maker (nullptr disconnects it); pages shown afterwards offer its buttons.
void SetElementDialogMaker(EElementDialog nDialog, CElementDialogMaker maker);
CElementDialogMaker GetElementDialogMaker(EElementDialog nDialog);
