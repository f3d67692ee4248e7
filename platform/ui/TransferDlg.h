#pragma once

#include "Dialog.h"
#include "WaitCursor.h"

#include <memory>
#include <optional>
#include <string>

class CReplacingFile;

// The base of the small progress windows of long relay transfers that both families show (curve transfer, load
// profile): the window is shown while the transfer runs inside the menu command, blocks the other windows so
// that no second command starts under it, and lets the user act between the transfer's steps. Its Cancel button
// (or Esc) asks the running transfer to stop at its next test; when no transfer runs it closes the window.
class QUOREL_EXPORT CTransferDlg : public CDialog
{
public:
    using CDialog::CDialog;

    // Creates and shows the window for a transfer; false when it is up already.
    bool ShowForTransfer();
    // Marks the transfer running (Cancel then asks it to stop; the windows keep painting while a step waits on the
    // relay) or ended (Cancel closes the window).
    void SetTransferring(bool bTransferring);
    // Handles every event that waits (painting, clicks, keys; none is thrown away), brings the status panes up to
    // date and answers whether the user asked to cancel.
    bool PollCancel();
    bool IsCancelRequested() const { return m_bCancelRequested; }

protected:
    void OnCancel() override;
    // Ends the file a read from the relay was to fill: when bKeep, text is written into file and the file
    // committed (a cancelled read keeps what came before the cancel); otherwise no file is left. False, once the
    // file's error was shown, when the file could not be written.
    bool KeepReadText(CReplacingFile& file, bool bKeep, const std::string& text);
    // The file chooser of a transfer's file (an open dialog when bOpen), offering "Untitled" in the data folder;
    // empty when the user cancelled.
    static std::optional<std::string> ChooseTransferFile(bool bOpen, const std::string& filter,
                                                         const std::string& defExt);

private:
    bool m_bTransferring = false;
    bool m_bCancelRequested = false;
    std::unique_ptr<CBusyExchange> m_pBusy;
};
