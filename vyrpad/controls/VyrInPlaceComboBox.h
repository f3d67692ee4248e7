#pragma once

#include "vyrpad/controls/model/VyrControlsIds.h"
#include "vyrpad/controls/model/VyrListCells.h"

#include "platform/ui/InPlaceCombo.h"

#include <functional>
#include <string>
#include <vector>

namespace vyr
{
// The drop-down that a VYR control list opens over one cell (control id 45409); it reports the end of the edit
// (row, column, chosen entry, none after Esc) as the plug-in's list model reads it.
class CVyrInPlaceComboBox : public ::CInPlaceCombo
{
public:
    using CEndHandler = std::function<void(const CVyrListEditEnd&)>;

    CVyrInPlaceComboBox(int nRow, int nColumn, const std::vector<std::string>& choices, int nSelection,
                        CEndHandler onEnd, QWidget* pList, QWidget* pParent)
        : ::CInPlaceCombo(
              IDC_VYR_INPLACE_COMBO, nRow, nColumn, choices, nSelection,
              [onEnd = std::move(onEnd)](int nEndRow, int nEndColumn, const std::optional<std::string>& text)
              {
                  if (onEnd)
                      onEnd(CVyrListEditEnd{nEndRow, nEndColumn, text});
              },
              pList, pParent)
    {
    }
};
} // namespace vyr
