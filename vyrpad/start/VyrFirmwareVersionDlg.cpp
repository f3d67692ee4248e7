/*
 * Shows the versions that m_choice offers in one drop-down list and hands each selection back to
 * it. The dialog keeps no state of its own: m_choice must be filled in before the dialog starts,
 * because OnInitDialog builds the list from it.
 */
#include "VyrFirmwareVersionDlg.h"

#include "vyrpad/start/model/VyrStartIds.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QComboBox>

namespace vyr
{
CVyrFirmwareVersionDlg::CVyrFirmwareVersionDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_FIRMWARE_VERSION, pParentWnd) {}

void CVyrFirmwareVersionDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Version").DialogSize(186, 66);
    t.Row().Text(IDC_STATIC, "Select Firmware Version Number");
    t.Row().Combo(IDC_VYR_FIRMWARE_VERSION_LIST, CBS_DROPDOWNLIST | WS_TABSTOP).Size(80, 0);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel");
}

const CCommandMapBase* CVyrFirmwareVersionDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrFirmwareVersionDlg>;
    // Built once and shared by the instances; chaining to the base map keeps the base class's
    // commands working.
    static const Map map(CDialog::GetCommandMap(), {Map::Control(CBN_SELCHANGE, IDC_VYR_FIRMWARE_VERSION_LIST,
                                                                 &CVyrFirmwareVersionDlg::OnSelChangeVersion)});
    return &map;
}

bool CVyrFirmwareVersionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Opens the choice first, since this brings the remembered index into range for the list. With
    // no versions the index is -1, which selects nothing.
    m_choice.Open();
    auto* list = GetDlgItemAs<QComboBox>(IDC_VYR_FIRMWARE_VERSION_LIST);
    list->clear();
    for (const std::string& text : m_choice.ListTexts())
        list->addItem(QString::fromStdString(text));
    list->setCurrentIndex(m_choice.m_nCurrentIndex);
    return true;
}

void CVyrFirmwareVersionDlg::OnSelChangeVersion()
{
    // An index of -1, from a combo without a selection, is ignored by Select.
    m_choice.Select(GetDlgItemAs<QComboBox>(IDC_VYR_FIRMWARE_VERSION_LIST)->currentIndex());
}
} // namespace vyr
