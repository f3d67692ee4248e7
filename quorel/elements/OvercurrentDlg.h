#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/OvercurrentRules.h"

class CQuorelDoc;
class CSettings;

// The "Overcurrent" dialog (161): the phase, neutral and negative-sequence overcurrent elements, the cold-load
// times and 2-phase 50P of one settings group, in the layout of the group's range table.
class COvercurrentDlg : public CElementDlg
{
public:
    COvercurrentDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    COvercurrentRules m_rules;

protected:
    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
};
