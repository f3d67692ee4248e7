#pragma once

#include "quorel/records/InNames.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/PgmPhysicalIO.h"

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CQuorelDoc;

// The "Force Physical Inputs" dialog (template 260), which also serves as "Force Physical Outputs": one
// drop-down per contact to force it on ("  Close", "  Energize"), off ("  Open", "  De-Energize") or leave it
// to the relay ("  Normal"). It reads the contact names and the present forcing when it opens and sends the
// choices with "Download To Relay", after the relay password, staying open; Cancel closes it. Enter does not
// force anything: Cancel is the default button. The caller sets m_bOutputMode (0 inputs, 1 outputs) before
// running it.
class CForcePhysicalInputsDlg : public CDialog
{
public:
    explicit CForcePhysicalInputsDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    int m_bOutputMode = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    // "Download To Relay" (button 1): sends the choices; never closes the dialog.
    void OnOK() override;

private:
    void ReadRelay();
    std::vector<std::string> Choices() const;

    CQuorelDoc& m_doc;
    CPgmPhysicalIO m_PhysicalIO;
    CInNames m_InNames;
    COutNames m_OutNames;
};
