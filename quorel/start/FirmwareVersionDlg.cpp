/*
 * Shows the list of firmware versions and keeps it in step with m_choice, which holds the rules
 * and the result. On opening, m_choice works out the first version to offer and the current one,
 * and the combo box is filled from it. A later selection goes back through the command map to
 * m_choice. The caller must fill m_choice before running the dialog.
 */
#include "FirmwareVersionDlg.h"

#include "quorel/start/model/StartIds.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QComboBox>

CFirmwareVersionDlg::CFirmwareVersionDlg(QWidget* pParentWnd) : CDialog(IDD_FIRMWARE_VERSION, pParentWnd) {}

void CFirmwareVersionDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Version").DialogSize(186, 66);
    t.Row().Text(IDC_STATIC, "Select Firmware Version Number");
    t.Row().Combo(IDC_FIRMWARE_VERSION_LIST, CBS_DROPDOWNLIST | WS_TABSTOP).Size(80, 0);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel");
}

const CCommandMapBase* CFirmwareVersionDlg::GetCommandMap() const
{
    using Map = CCommandMap<CFirmwareVersionDlg>;
    static const Map map(CDialog::GetCommandMap(), {Map::Control(CBN_SELCHANGE, IDC_FIRMWARE_VERSION_LIST,
                                                                 &CFirmwareVersionDlg::OnSelChangeVersion)});
    return &map;
}

bool CFirmwareVersionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Open must run before ListTexts, because it sets the first index that the list starts from.
    m_choice.Open();
    auto* list = GetDlgItemAs<QComboBox>(IDC_FIRMWARE_VERSION_LIST);
    list->clear();
    for (const std::string& text : m_choice.ListTexts())
        list->addItem(QString::fromStdString(text));
    list->setCurrentIndex(m_choice.m_nListPosition);
    return true;
}

void CFirmwareVersionDlg::OnSelChangeVersion()
{
    m_choice.Select(GetDlgItemAs<QComboBox>(IDC_FIRMWARE_VERSION_LIST)->currentIndex());
}
