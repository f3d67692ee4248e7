/*
 * Lets the user pick a baud rate and a frame while the working choice stays apart from the public
 * indexes. OnInitDialog copies the incoming indexes into m_nBaudChosen and m_nFrameEntry and fills
 * the lists, and the selection handlers update those copies. After the dialog ends, DoModal lets
 * CBaudFrameChoice turn them into the result code and the final m_nBaud and m_nFrame.
 */
#include "BaudFrameDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "quorel/controls/ColorLabel.h"
#include "quorel/controls/SharedControls.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QComboBox>

namespace
{
void Fill(QComboBox* combo, const std::vector<std::string>& texts, int nSelection)
{
    // Qt selects the first item by itself when one is added to an empty combo box, so the
    // selection has to be set after the loop, even when it is to be none.
    combo->clear();
    for (const std::string& text : texts)
        combo->addItem(QString::fromStdString(text));
    // An index without an entry (19200 baud on the front port) opens with nothing selected.
    combo->setCurrentIndex(nSelection >= 0 && nSelection < combo->count() ? nSelection : -1);
}
} // namespace

CBaudFrameDlg::CBaudFrameDlg(QWidget* pParentWnd) : CDialog(IDD_BAUD_FRAME, pParentWnd)
{
    RegisterSharedControls();
}

void CBaudFrameDlg::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(170, 86);
    t.Row().Control(kColorLabelKind, IDC_BAUD_FRAME_TITLE, "", SS_CENTER).Size(156, 0);
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Baud").Combo(IDC_BAUD_FRAME_BAUD, CBS_DROPDOWNLIST | WS_TABSTOP).Size(80, 0);
    t.Row().Text(IDC_STATIC, "Frame").Combo(IDC_BAUD_FRAME_FRAME, CBS_DROPDOWNLIST | WS_TABSTOP).Size(80, 0);
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CBaudFrameDlg::GetCommandMap() const
{
    using Map = CCommandMap<CBaudFrameDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(CBN_SELCHANGE, IDC_BAUD_FRAME_BAUD, &CBaudFrameDlg::OnSelChangeBaud),
                          Map::Control(CBN_SELCHANGE, IDC_BAUD_FRAME_FRAME, &CBaudFrameDlg::OnSelChangeFrame)});
    return &map;
}

int CBaudFrameDlg::DoModal()
{
    m_choice.m_bTwoFrames = m_bTwoFrames != 0;
    const int nResult = CDialog::DoModal();
    // Close gets the indexes the dialog opened with as well as the chosen ones, so OK on unchanged
    // values can be told from a real change.
    const CBaudFrameChoice::CResult result =
        m_choice.Close(nResult == IDOK, m_nBaud, m_nFrame, m_nBaudChosen, m_nFrameEntry);
    m_nBaud = result.m_nBaud;
    m_nFrame = result.m_nFrame;
    return result.m_nCode;
}

bool CBaudFrameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_choice.m_bTwoFrames = m_bTwoFrames != 0;
    GetDlgItemAs<CColorLabel>(IDC_BAUD_FRAME_TITLE)->SetText(m_strTitle);
    SetWindowText(m_strPrompt);
    m_nBaudChosen = m_nBaud;
    // m_nFrame is a frame index, while m_nFrameEntry is a position in the list shown, which
    // depends on the two-frame mode.
    m_nFrameEntry = m_choice.FrameEntry(m_nFrame);
    Fill(GetDlgItemAs<QComboBox>(IDC_BAUD_FRAME_BAUD), m_choice.BaudTexts(), m_nBaudChosen);
    Fill(GetDlgItemAs<QComboBox>(IDC_BAUD_FRAME_FRAME), m_choice.FrameTexts(), m_nFrameEntry);
    return true;
}

void CBaudFrameDlg::OnSelChangeBaud()
{
    // An index of -1 means no selection and is ignored, so a baud index without a list entry
    // survives until the user picks one.
    const int nIndex = GetDlgItemAs<QComboBox>(IDC_BAUD_FRAME_BAUD)->currentIndex();
    if (nIndex >= 0)
        m_nBaudChosen = nIndex;
}

void CBaudFrameDlg::OnSelChangeFrame()
{
    const int nIndex = GetDlgItemAs<QComboBox>(IDC_BAUD_FRAME_FRAME)->currentIndex();
    if (nIndex >= 0)
        m_nFrameEntry = nIndex;
}
