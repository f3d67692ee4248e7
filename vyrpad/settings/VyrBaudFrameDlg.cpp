/*
 * Lets the user pick a baud rate and a frame by list position. While the dialog is open the combo
 * handlers write only to m_nBaudChosen and m_nFrameEntry, so the caller's m_nBaud and m_nFrame
 * keep the opening values. DoModal settles the two pairs through m_choice after the dialog has
 * closed.
 */
#include "VyrBaudFrameDlg.h"

#include "vyrpad/controls/VyrColorLabel.h"
#include "vyrpad/controls/VyrControlKinds.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QComboBox>

namespace vyr
{
namespace
{
void Fill(QComboBox* combo, const std::vector<std::string>& texts, int nSelection)
{
    combo->clear();
    for (const std::string& text : texts)
        combo->addItem(QString::fromStdString(text));
    // A position outside the list leaves the combo without a selection: with two entries 1 is
    // selected, but 2 or -1 shows nothing.
    combo->setCurrentIndex(nSelection >= 0 && nSelection < combo->count() ? nSelection : -1);
}
} // namespace

CVyrBaudFrameDlg::CVyrBaudFrameDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_BAUD_FRAME, pParentWnd)
{
    RegisterVyrControls();
}

void CVyrBaudFrameDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Communications Port Setup").DialogSize(170, 86);
    t.Row().Control(kVyrColorLabelKind, IDC_PORT_TITLE, "", SS_CENTER | SS_SUNKEN).Size(156, 0);
    t.BeginGrid();
    t.Row().Text(IDC_STATIC, "Baud Rate").Combo(IDC_PORT_BAUD, CBS_DROPDOWNLIST | WS_TABSTOP).Size(80, 0);
    t.Row().Text(IDC_STATIC, "Frame").Combo(IDC_PORT_FRAME, CBS_DROPDOWNLIST | WS_TABSTOP).Size(80, 0);
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CVyrBaudFrameDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrBaudFrameDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(CBN_SELCHANGE, IDC_PORT_BAUD, &CVyrBaudFrameDlg::OnSelChangeBaud),
                          Map::Control(CBN_SELCHANGE, IDC_PORT_FRAME, &CVyrBaudFrameDlg::OnSelChangeFrame)});
    return &map;
}

int CVyrBaudFrameDlg::DoModal()
{
    const int nResult = CDialog::DoModal();
    // The caller gets the code from m_choice, not IDOK or IDCANCEL. The positions are written back
    // on Cancel too, with whatever Close returns for them.
    const CBaudFrameChoice::CResult result =
        m_choice.Close(nResult == IDOK, m_nBaud, m_nFrame, m_nBaudChosen, m_nFrameEntry);
    m_nBaud = result.m_nBaud;
    m_nFrame = result.m_nFrame;
    return result.m_nCode;
}

bool CVyrBaudFrameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItemAs<CVyrColorLabel>(IDC_PORT_TITLE)->SetText(m_strPortTitle);
    if (!m_strCaption.empty())
        SetWindowText(m_strCaption);
    const int nBaud = m_nBaud;
    // The stored frame is turned into its list entry by m_choice, so the caller must have set
    // m_bTwoFrames before DoModal.
    const int nFrame = m_choice.FrameEntry(m_nFrame);
    Fill(GetDlgItemAs<QComboBox>(IDC_PORT_BAUD), m_choice.BaudTexts(), nBaud);
    Fill(GetDlgItemAs<QComboBox>(IDC_PORT_FRAME), m_choice.FrameTexts(), nFrame);
    // Set after the combos are filled, so the pair holds the opening values even if filling raised
    // change commands.
    m_nBaudChosen = nBaud;
    m_nFrameEntry = nFrame;
    return true;
}

void CVyrBaudFrameDlg::OnSelChangeBaud()
{
    m_nBaudChosen = GetDlgItemAs<QComboBox>(IDC_PORT_BAUD)->currentIndex();
}

void CVyrBaudFrameDlg::OnSelChangeFrame()
{
    m_nFrameEntry = GetDlgItemAs<QComboBox>(IDC_PORT_FRAME)->currentIndex();
}
} // namespace vyr
