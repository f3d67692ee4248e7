/*
 * Shows the voltage elements as group boxes, each with three pairs of caption and value label,
 * over the values held in m_rules. The protected constructor and AddElementBox let a derived
 * dialog keep this behaviour with another template, layout and choice of boxes. A click goes
 * through the base class first and then refreshes the labels, and OK commits the rules before the
 * base class handles it.
 */
#include "VoltageDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <iterator>

namespace
{
// One element's group box: its title and the value labels of its Select, Pickup and Time Delay.
struct CVoltageElementBox
{
    const char* m_szTitle;
    // Only the Select's id is kept: AddElementBox takes Pickup and Time Delay as this id plus 1
    // and plus 2, so the three ids must stay consecutive.
    int m_nSelect;
    int m_x;
    int m_y;
};
constexpr CVoltageElementBox kVoltageBoxes[] = {
    {"27 (U<):", IDC_27_SELECT, 9, 9},
    {"59(U>):", IDC_59_SELECT, 166, 9},
    {"59G(UO>):", IDC_59G_SELECT, 9, 72},
    {"47 (U2>):", IDC_47_SELECT, 166, 72},
};
constexpr const char* kVoltageCaptions[] = {"Select", "Pickup", "Time Delay"};
constexpr int kBoxWidth = 150, kBoxHeight = 57, kCaptionWidth = 50, kValueWidth = 80, kRowHeight = 14;
} // namespace

void CVoltageDlg::AddElementBox(CDialogTemplate& t, int nElement)
{
    const CVoltageElementBox& box = kVoltageBoxes[nElement];
    t.GroupBox(IDC_STATIC, box.m_szTitle).At(box.m_x, box.m_y, kBoxWidth, kBoxHeight);
    for (int n = 0; n < 3; ++n)
    {
        const int nValue = box.m_nSelect + n;
        // For a lower box at y 72 the rows fall at 85, 99 and 113; the last value label ends at
        // 123, inside the box that ends at 129.
        const int y = box.m_y + 13 + n * kRowHeight;
        t.Control(kColorLabelKind, nValue + kVoltageCaptionOffset, kVoltageCaptions[n], SS_LEFT)
            .At(box.m_x + 9, y + 1, kCaptionWidth, 8);
        // SS_NOTIFY makes the static control send STN_CLICKED, the code OnCommand waits for.
        t.Control(kColorLabelKind, nValue, "", SS_LEFT | SS_SUNKEN | SS_NOTIFY).At(box.m_x + 62, y, kValueWidth, 10);
    }
}

CVoltageDlg::CVoltageDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CVoltageDlg(IDD_VOLTAGE, CVoltageRules::kAllElements, doc, group, pParentWnd)
{
}

CVoltageDlg::CVoltageDlg(int nTemplate, CVoltageRules::ELayout nLayout, CQuorelDoc& doc, CSettings& group,
                         QWidget* pParentWnd)
    : CElementDlg(nTemplate, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc), nLayout)
{
}

void CVoltageDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Voltage").DialogSize(330, 160);
    t.GroupBox(IDC_STATIC, "").At(4, 4, 322, 130);
    for (int nElement = 0; nElement < static_cast<int>(std::size(kVoltageBoxes)); ++nElement)
        AddElementBox(t, nElement);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(216, 140, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(274, 140, 50, 14);
}

bool CVoltageDlg::OnCommand(int nID, int nCode)
{
    // The result is kept because the refresh has to follow the base class's handling of the click
    // without changing what is returned.
    const bool bHandled = CElementDlg::OnCommand(nID, nCode);
    // Opening a Select's list can bring a stored value without a text into the list: the label shows it even
    // when the editor is cancelled.
    if (nCode == STN_CLICKED && IsInitialized())
        Refresh();
    return bHandled;
}

void CVoltageDlg::OnOK()
{
    m_rules.Commit();
    CElementDlg::OnOK();
}
