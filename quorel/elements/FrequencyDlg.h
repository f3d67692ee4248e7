#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/FrequencyRules.h"

class CQuorelDoc;
class CSettings;

// The "Frequency" dialog (160): the 81 select, the 81S and 81R stages and the 81V pickup of one settings group.
class CFrequencyDlg : public CElementDlg
{
public:
    CFrequencyDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    CFrequencyRules m_rules;

protected:
    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
};
