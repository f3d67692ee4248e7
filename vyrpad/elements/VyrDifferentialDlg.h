#pragma once

#include "VyrElementDlg.h"

#include "vyrpad/elements/model/VyrDifferentialRules.h"

namespace vyr
{
// "Differential" (template 131): the 87T and 87H settings of one group, opened from a group page's Differential
// button.
class CVyrDifferentialDlg : public CVyrElementDlg
{
public:
    // pGroup: the group being edited (the dialog works on a copy); bThreeWindings: the relay has a third winding.
    CVyrDifferentialDlg(const CVyrSettings* pGroup, bool bThreeWindings, QWidget* pParentWnd = nullptr);

    CVyrElementModel& Model() override { return m_rules; }
    const CVyrElementModel& Model() const override { return m_rules; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;

private:
    CVyrDifferentialRules m_rules;
};
} // namespace vyr
