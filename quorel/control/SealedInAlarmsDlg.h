#pragma once

#include "quorel/controls/LampImages.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/UserLogicalIO.h"

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CControlLampList;
class CQuorelDoc;
class CQuorelView;

// The "Sealed In Alarms" dialog (template 269): the relay's sealed-in alarm outputs and user logical outputs with
// their state, read once when it opens, and for each a choice "No Change" or "De-energize". "Download To Relay"
// sends one reset command that de-energizes the chosen outputs, after the relay password, and is refused while
// monitor windows are open; the dialog stays open, Cancel closes it.
class CSealedInAlarmsDlg : public CDialog
{
public:
    // pView: the view whose monitor windows refuse the download, or null.
    explicit CSealedInAlarmsDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const std::vector<std::string>& GetChoices() const { return m_strChoice; }
    const CEnergizeOutputContacts& GetContacts() const { return m_Contacts; }
    int RowsPerPage() const { return m_nRowsPerPage; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadStatus();
    void OnDeenergizeAll();
    void OnDownload();
    CControlLampList* List() const;

    CQuorelDoc& m_doc;
    CQuorelView* m_pView;
    CLampImages m_ImageList;
    CPgmLogIO m_LogIO;
    CUserLogicalIO m_UserLogicalIO;
    CEnergizeOutputContacts m_Contacts;
    std::vector<std::string> m_strChoice;
    int m_nRowsPerPage = 1;
    int m_nGroups = 0;
};
