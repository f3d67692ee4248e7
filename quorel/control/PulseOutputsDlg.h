#pragma once

#include "quorel/control/model/PulseOutputs.h"

#include "platform/ui/Dialog.h"

class CQuorelDoc;

// The "Pulse Physical Outputs" dialog (template 263): a check box per output contact of the relay type, "Select
// All" and "Remove All", and "Download to Relay", which pulses the chosen contacts once (after the relay
// password) and leaves the dialog open. The output names come from the relay's output contact names; off line,
// and when the relay does not give them, from the document's programmable outputs, which the dialog never
// changes.
class CPulseOutputsDlg : public CDialog
{
public:
    explicit CPulseOutputsDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelectAll();
    void OnRemoveAll();
    void OnDownload();

private:
    CQuorelDoc& m_doc;
    CPulseOutputs m_outputs;
};
