#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/SyncCheckRules.h"

class CQuorelDoc;
class CSettings;

// The "Synchronism Check" dialog (164): the 25 (SYNC) element of one settings group. OK without a change ends it
// as Cancel would; DoModal then returns 2.
class CSyncCheckDlg : public CElementDlg
{
public:
    CSyncCheckDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    CSyncCheckRules m_rules;

protected:
    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
    void OnOK() override;
};
