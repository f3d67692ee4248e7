#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/DirectionalRules.h"

class CQuorelDoc;
class CSettings;

// The "Directional" dialog (158): the 67P and 67N directional overcurrent elements and the 32P-2 and 32N-2
// directional elements of one settings group.
class CDirectionalDlg : public CElementDlg
{
public:
    CDirectionalDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    CDirectionalRules m_rules;

protected:
    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
};
