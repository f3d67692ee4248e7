#pragma once

#include "ElementDlg.h"

#include "quorel/elements/model/VoltageRules.h"

class CQuorelDoc;
class CSettings;

// The "Voltage" dialog (165): the 27, 59, 59G and 47 elements of one settings group; the elements the relay
// lacks stay empty and greyed.
class CVoltageDlg : public CElementDlg
{
public:
    CVoltageDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd = nullptr);

    CVoltageRules m_rules;

protected:
    CVoltageDlg(int nTemplate, CVoltageRules::ELayout nLayout, CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd);

    // The group box of element nElement (0: 27, 1: 59, 2: 59G, 3: 47) with its caption and value labels.
    static void AddElementBox(CDialogTemplate& t, int nElement);

    CElementModel& Model() override { return m_rules; }
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;
};
