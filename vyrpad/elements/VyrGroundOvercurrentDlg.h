#pragma once

#include "VyrElementDlg.h"

#include "vyrpad/elements/model/VyrGroundRules.h"

namespace vyr
{
// "Ground Overcurrent" (template 135): the 51G, 50G and 150G settings of one group, opened from a group page's
// "Ground Overcurrents" button.
class CVyrGroundOvercurrentDlg : public CVyrElementDlg
{
public:
    // pGroup: the group being edited (the dialog works on a copy).
    explicit CVyrGroundOvercurrentDlg(const CVyrSettings* pGroup, QWidget* pParentWnd = nullptr);

    CVyrElementModel& Model() override { return m_rules; }
    const CVyrElementModel& Model() const override { return m_rules; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;

private:
    CVyrGroundRules m_rules;
};
} // namespace vyr
