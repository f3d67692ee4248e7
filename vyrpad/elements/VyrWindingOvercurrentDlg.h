#pragma once

#include "VyrElementDlg.h"

#include "vyrpad/elements/model/VyrWindingRules.h"

namespace vyr
{
// The dialog of one winding's overcurrent elements (templates 132, 133, 134 "Winding n Overcurrent"), opened from
// a group page's "Winding n Overcurrents" button: 51P, 50P, 150P, 46, 51N, 50N and 150N of the winding, its Level
// Detect and, on windings 2 and 3, its Disturb detector.
class CVyrWindingOvercurrentDlg : public CVyrElementDlg
{
public:
    // nWinding 1 to 3; pGroup: the group being edited (the dialog works on a copy).
    CVyrWindingOvercurrentDlg(int nWinding, const CVyrSettings* pGroup, QWidget* pParentWnd);

    CVyrElementModel& Model() override { return m_rules; }
    const CVyrElementModel& Model() const override { return m_rules; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;

private:
    CVyrWindingRules m_rules;
};
} // namespace vyr
