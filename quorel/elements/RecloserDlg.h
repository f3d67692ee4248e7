#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/RecloserRules.h"

class CQuorelDoc;
class CSettings;

// The "Recloser" dialog (162): the 79 recloser's reset time and five shots (each shot's element set in the
// reclose shot dialog, its open time), the 79V voltage supervision and the cutout timer of one settings group.
class CRecloserDlg : public CElementDlg
{
public:
    CRecloserDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    CRecloserRules m_rules;

protected:
    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;
};
