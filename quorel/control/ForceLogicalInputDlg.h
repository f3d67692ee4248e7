#pragma once

#include "quorel/controls/LampImages.h"
#include "quorel/records/Fli.h"
#include "quorel/records/PgmLogIO.h"
#include "quorel/records/PgmLogInput.h"

#include "platform/ui/Dialog.h"

class CControlLampList;
class CQuorelDoc;
class CQuorelView;

// The "Force Logical Input" dialog (template 262): the relay's forced logical inputs FLI1 to FLI32 (29 on the
// KZR4300X family), each with the logical input it drives, its user name, that input's state (and whether it is
// forced) and a Control cell to choose "Normal", "Enable" or "Disable". "Download To Relay" sends the choices as
// one forcing command after the relay password, with the view's poll paused around it, and reads the states
// again; "Refresh" reads them again, a choice not downloaded giving way to the relay's state. Cancel closes it.
class CForceLogicalInputDlg : public CDialog
{
public:
    // pView: the view whose poll pauses during the download, or null.
    explicit CForceLogicalInputDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);

    const CPgmLogInput& GetLogInput() const { return m_LogInput; }
    int RowsPerPage() const { return m_nRowsPerPage; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LoadStatus(bool bFirst);
    void OnDownload();
    void OnRefresh();
    CControlLampList* List() const;

    CQuorelDoc& m_doc;
    CQuorelView* m_pView;
    CLampImages m_ImageList;
    CPgmLogIO m_LogIO;
    int m_Status[CPgmLogInput::kInputs] = {};
    CFli m_Fli;
    CPgmLogInput m_LogInput;
    int m_nRowsPerPage = 1;
    int m_nGroups = 0;
    int m_bRefreshing = 0;
};
