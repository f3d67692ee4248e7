#pragma once

#include "VyrWindingOvercurrentDlg.h"

namespace vyr
{
// "Winding 3 Overcurrent" (template 134): the overcurrent elements of winding 3.
class CVyrWinding3OvercurrentDlg : public CVyrWindingOvercurrentDlg
{
public:
    explicit CVyrWinding3OvercurrentDlg(const CVyrSettings* pGroup, QWidget* pParentWnd = nullptr)
        : CVyrWindingOvercurrentDlg(3, pGroup, pParentWnd)
    {
    }
};
} // namespace vyr
