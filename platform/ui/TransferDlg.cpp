/*
 * Supports a dialog that stays open during a transfer and helps choose and write its file.
 * SetTransferring brackets the work; in between, Cancel merely sets a flag, and the transfer code
 * must call PollCancel regularly to learn of it.
 */
#include "TransferDlg.h"

#include "DataFolder.h"
#include "FileChooser.h"
#include "IdleUpdate.h"
#include "MessageBoxService.h"

#include "platform/ReplacingFile.h"

bool CTransferDlg::ShowForTransfer()
{
    setWindowModality(Qt::ApplicationModal);
    return CreateModeless();
}

void CTransferDlg::SetTransferring(bool bTransferring)
{
    m_bTransferring = bTransferring;
    // Cleared at the start, so a cancel from an earlier transfer does not stop this one.
    if (bTransferring)
        m_bCancelRequested = false;
    if (bTransferring && !m_pBusy)
        m_pBusy = std::make_unique<CBusyExchange>();
    else if (!bTransferring)
        m_pBusy.reset();
}

bool CTransferDlg::PollCancel()
{
    PumpEvents(true);
    return m_bCancelRequested;
}

void CTransferDlg::OnCancel()
{
    if (m_bTransferring)
        m_bCancelRequested = true;
    else
        CDialog::OnCancel();
}

bool CTransferDlg::KeepReadText(CReplacingFile& file, bool bKeep, const std::string& text)
{
    // Dropping the text is not a failure, hence true; false means the write or commit failed and
    // the user was told.
    if (!bKeep)
    {
        file.Abandon();
        return true;
    }
    if (!file.Write(text.data(), text.size()) || !file.Commit())
    {
        MessageBox(file.ErrorText(), {}, MB_OK, this);
        return false;
    }
    return true;
}

std::optional<std::string> CTransferDlg::ChooseTransferFile(bool bOpen, const std::string& filter,
                                                            const std::string& defExt)
{
    CFileChoice choice;
    choice.m_bOpen = bOpen;
    choice.m_strFilter = filter;
    choice.m_strDefExt = defExt;
    choice.m_strFileName = "Untitled";
    choice.m_strFolder = DataFolder();
    return ChooseFile(choice);
}
