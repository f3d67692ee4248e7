/*
 * Runs a load-profile retrieval while its window shows the progress. SelectOutputFile comes first
 * and prepares the output file and the first status text; StartRetrieval then hands the retrieval
 * a set of callbacks that update the controls and pass on the user's cancel. The records gather in
 * a string and go to the file only after the run, when the outcome decides whether the file is
 * kept.
 */
#include "LoadProfileDlg.h"

#include "quorel/capture/model/CurveProfileIds.h"

#include "quorel/link/LinkInUse.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

namespace
{
// The controls that stay hidden until the first block's time is known.
constexpr int kLoadProfileTimeIds[] = {IDC_PROFILE_FIRST_LABEL, IDC_PROFILE_NEXT_LABEL, IDC_PROFILE_FIRST_TIME,
                                       IDC_PROFILE_NEXT_TIME};
} // namespace

CLoadProfileDlg::CLoadProfileDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CTransferDlg(IDD_LOAD_PROFILE, pParentWnd), m_doc(doc)
{
}

void CLoadProfileDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Load Profile").DialogSize(229, 165);
    t.Text(IDC_PROFILE_STATUS, "Static").At(45, 9, 160, 17);
    t.Text(IDC_PROFILE_FIRST_LABEL, "First Data Block Starts on").At(44, 39, 99, 14);
    // The two times are ten digits: their fields reach further right than 43 units so that the digits are not
    // cut in the fonts of this platform.
    t.Text(IDC_PROFILE_FIRST_TIME, "").At(151, 38, 60, 12);
    t.Text(IDC_PROFILE_NEXT_LABEL, " Next Data Block Starts on ").At(43, 55, 100, 13);
    t.Text(IDC_PROFILE_NEXT_TIME, "").At(151, 56, 60, 12);
    t.Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).At(120, 142, 50, 14);
}

bool CLoadProfileDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The members carry texts set before the window existed, such as the status from
    // SelectOutputFile, into the new controls.
    SetDlgItemText(IDC_PROFILE_STATUS, m_strStatus);
    SetDlgItemText(IDC_PROFILE_FIRST_TIME, m_strFirstBlock);
    SetDlgItemText(IDC_PROFILE_NEXT_TIME, m_strNextBlock);
    ShowBlockTimes(false);
    return true;
}

void CLoadProfileDlg::ShowBlockTimes(bool bShow)
{
    for (int nID : kLoadProfileTimeIds)
        ShowDlgItem(nID, bShow);
}

void CLoadProfileDlg::ShowStatus(const std::string& text)
{
    // The member is kept in step with the control so that both hold the latest status.
    m_strStatus = text;
    SetDlgItemText(IDC_PROFILE_STATUS, text);
}

bool CLoadProfileDlg::SelectOutputFile()
{
    const std::optional<std::string> path =
        ChooseTransferFile(false, LoadString(IDS_LOAD_PROFILE_FILTER), LoadString(IDS_LOAD_PROFILE_EXT));
    if (!path)
        return false;
    m_strPath = *path;
    if (!m_outFile.Create(m_strPath))
    {
        // A refusal with a known kind is told in the file's own words; every other failure gets
        // the general text.
        MessageBox(m_outFile.RefusedKind().empty() ? kOpenFailed : m_outFile.ErrorText(), {}, MB_OK);
        return false;
    }
    // Only the member is set, since the caller shows the window later and OnInitDialog then copies
    // the text into its control.
    m_strStatus = CLoadProfileRetrieval::kSelected;
    return true;
}

int CLoadProfileDlg::StartRetrieval(int nMode)
{
    // The link stays held until the user has read how the retrieval ended.
    const CLinkInUse hold;
    CLoadProfileRetrieval retrieval(m_doc);
    CLoadProfileRetrieval::CEvents events;
    events.m_status = [this](const std::string& text) { ShowStatus(text); };
    // The first block fills in its time and makes all four time controls visible; the later blocks
    // need only change one text.
    events.m_firstBlock = [this](const std::string& time)
    {
        m_strFirstBlock = time;
        SetDlgItemText(IDC_PROFILE_FIRST_LABEL, "First Data Block Starts on");
        SetDlgItemText(IDC_PROFILE_NEXT_LABEL, "Next Data Block Starts on");
        SetDlgItemText(IDC_PROFILE_FIRST_TIME, time);
        ShowBlockTimes(true);
    };
    events.m_nextBlock = [this](const std::string& time)
    {
        m_strNextBlock = time;
        SetDlgItemText(IDC_PROFILE_NEXT_TIME, time);
    };
    // The retrieval learns of a cancel through this return value, so Cancel takes effect only when
    // the retrieval polls.
    events.m_poll = [this] { return PollCancel(); };

    std::string text;
    SetTransferring(true);
    // The callbacks capture this and run while Run is on the stack, so the dialog must stay alive
    // until it returns.
    const CLoadProfileRetrieval::COutcome outcome = retrieval.Run(nMode, text, events);
    SetTransferring(false);
    m_bRetrieving = 0;

    // A retrieval that got the header leaves its lines; one that read nothing leaves no file.
    if (!KeepReadText(m_outFile, CLoadProfileRetrieval::KeepsFile(outcome.m_eResult), text))
        return 0;
    // Reached only when KeepReadText succeeded. The return value is 0 on both paths, so a caller
    // can't tell from it how the retrieval ended.
    MessageBox(CLoadProfileRetrieval::ResultText(outcome), {}, MB_OK, this);
    return 0;
}
