#pragma once

#include "VyrWindingOvercurrentDlg.h"

namespace vyr
{
// "Winding 2 Overcurrent" (template 133): the overcurrent elements of winding 2.
class CVyrWinding2OvercurrentDlg : public CVyrWindingOvercurrentDlg
{
public:
    explicit CVyrWinding2OvercurrentDlg(const CVyrSettings* pGroup, QWidget* pParentWnd = nullptr)
        : CVyrWindingOvercurrentDlg(2, pGroup, pParentWnd)
    {
    }
};
} // namespace vyr
