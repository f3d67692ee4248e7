#pragma once

#include "quorel/controls/model/ControlListCells.h"
#include "quorel/controls/model/ControlsIds.h"

#include "platform/ui/InPlaceCombo.h"

#include <functional>
#include <string>
#include <vector>

// The drop-down that the program's editable list opens over one of its cells (control id 3471); it reports the end
// of the edit as the list's model reads it.
class CInPlaceComboBox : public CInPlaceCombo
{
public:
    using CEndHandler = std::function<void(const CListEditEnd&)>;

    CInPlaceComboBox(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection, CEndHandler onEnd,
                     QWidget* pList, QWidget* pParent)
        : CInPlaceCombo(
              IDC_INPLACE_COMBO, nRow, nColumn, choices, nSelection,
              [onEnd = std::move(onEnd)](int nEndRow, int nEndColumn, const std::optional<std::string>& text)
              {
                  if (onEnd)
                      onEnd(CListEditEnd{nEndRow, nEndColumn, text});
              },
              pList, pParent)
    {
    }
};
