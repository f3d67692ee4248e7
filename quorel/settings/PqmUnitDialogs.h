#pragma once

#include <memory>

class CDialog;
class CQuorelDoc;
class QWidget;

// The power-quality unit dialogs that the Power Quality page opens, one maker a unit, by the unit's bit of the
// units-enabled mask (0 Sag to 6 Voltage THD). The dialog edits the document's power-quality settings; its
// DoModal returns 1 when OK wrote a change. The dialogs build on this area, so they are connected from outside
// (ConnectElementDialogs, quorel/elements); a unit without a maker leaves its button disabled.
using CPqmUnitDialogMaker = std::unique_ptr<CDialog> (*)(CQuorelDoc& doc, QWidget* pParentWnd);

void SetPqmUnitDialogMaker(int nBit, CPqmUnitDialogMaker maker);
CPqmUnitDialogMaker GetPqmUnitDialogMaker(int nBit);
