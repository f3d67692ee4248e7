#pragma once

#include "VyrWindingOvercurrentDlg.h"

namespace vyr
{
// "Winding 1 Overcurrent" (template 132): the overcurrent elements of winding 1.
class CVyrWinding1OvercurrentDlg : public CVyrWindingOvercurrentDlg
{
public:
    explicit CVyrWinding1OvercurrentDlg(const CVyrSettings* pGroup, QWidget* pParentWnd = nullptr)
        : CVyrWindingOvercurrentDlg(1, pGroup, pParentWnd)
    {
    }
};
} // namespace vyr
