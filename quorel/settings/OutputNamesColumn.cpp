/*
 * Builds a fixed column of label slots and fills it from a list of names when its caller embeds
 * it.
 */
#include "OutputNamesColumn.h"

#include "quorel/settings/model/PgmMapIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

COutputNamesColumn::COutputNamesColumn(QWidget* pParentWnd) : CDialog(IDD_PGM_OUTPUT_NAMES, pParentWnd)
{
    setWindowFlags(Qt::Widget);
}

void COutputNamesColumn::Create(QWidget* parent, const std::vector<std::string>& names)
{
    // Qt hides a widget whose parent changes, so Create has to end with show().
    setParent(parent, Qt::Widget);
    CreateControls();
    InitDialog();
    for (int i = 0; i < kSlots; ++i)
    {
        // Spare slots get an empty text and are hidden: 31 names hide slot 31. Names past kSlots
        // are not shown.
        const bool bShown = i < static_cast<int>(names.size());
        SetDlgItemText(IDC_PGM_OUTPUT_NAME_FIRST + i, bShown ? names[static_cast<size_t>(i)] : std::string());
        ShowDlgItem(IDC_PGM_OUTPUT_NAME_FIRST + i, bShown);
    }
    show();
}

void COutputNamesColumn::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(68, 461);
    for (int i = 0; i < kSlots; ++i)
        t.Text(IDC_PGM_OUTPUT_NAME_FIRST + i, "", SS_LEFT | SS_SUNKEN).At(4, 5 + 14 * i, 60, 10);
}
