#pragma once

#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/UserLogicalIO.h"

#include "platform/ui/Dialog.h"

#include <vector>

class CQuorelDoc;

// The "Set/Clear ULO's" dialog (template 265): the relay's 16 user logical outputs with their names and a lamp
// for their state, each with a drop-down to energize it, de-energize it or leave it alone. "Download to Relay"
// sends the choices as one reset command after the relay password; after it, and on "Refresh", the names and
// states are read again and every choice goes back to "  Normal". Cancel closes it.
class SetClrULO : public CDialog
{
public:
    explicit SetClrULO(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // The drop-downs' choices, ULO1 first (CUserLogicalOutputs::EChoice).
    std::vector<int> Choices() const;
    int LampState(int nUlo) const;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadStatus();
    void OnDownload();
    void ULORefresh();

    CQuorelDoc* m_pDoc;
    CUserLogicalIO m_UserLogicalIO;
    CPgmLogIO m_LogIO;
    CEnergizeOutputContacts m_Contacts;
};
