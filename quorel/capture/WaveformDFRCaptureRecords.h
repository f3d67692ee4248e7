#pragma once

#include "quorel/capture/model/DfrRecords.h"

#include "platform/ui/Dialog.h"

#include <functional>
#include <string>
#include <vector>

class CControlListCtrl;
class CQuorelDoc;
class ICaptureRelay;

// "Digital Fault Records" (template 314): the records the relay's digital fault recorder holds, the highest
// record number at the top, with trigger date, time and sources; "Save to File" exports the focused row's record
// as a COMTRADE pair (".cfg" and ".dat"). The link stays open while the dialog is shown; Cancel, Esc and the
// close box start a recorder that ran when the dialog opened again. While the list is read or a record saved, the
// progress window's Cancel ends the transfer, and a close of this dialog (its close box) is held until the transfer
// has ended, then carried out. The rules are CDfrRecords'.
class WaveformDFRCaptureRecords : public CDialog
{
public:
    WaveformDFRCaptureRecords(CQuorelDoc& doc, ICaptureRelay& relay, QWidget* pParentWnd = nullptr);

    // The paths of the last export.
    std::string m_strConfigurationPath;
    std::string m_strDataPath;

    // Whether the list was read (or found nothing to read): the dialog reads it once it is up.
    bool HasListed() const { return m_bListed; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnCancel() override;

    void OnSaveToFile();

private:
    // Runs a transfer of the dialog's own; a close asked for meanwhile is carried out after it.
    void RunTransfer(const std::function<void()>& fnTransfer);
    void ListRecords();
    void ShowRows();
    CControlListCtrl* GetList() const;
    void Tell(const std::vector<std::string>& messages);

    CQuorelDoc& m_doc;
    CDfrRecords m_records;
    bool m_bLinked = false; // the link was opened for the list
    bool m_bListed = false;
    bool m_bTransferring = false;
    bool m_bCloseHeld = false; // the dialog was closed during the transfer
};
