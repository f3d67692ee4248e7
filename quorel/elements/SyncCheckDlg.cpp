/*
 * Builds the synchronism check dialog as two columns of caption and value labels driven by row
 * tables, while m_rules holds the values being edited. The base class reaches the rules through
 * Model(), and OK commits them before the base class handles it. A new setting needs a table row
 * here as well as a place in the rules.
 */
#include "SyncCheckDlg.h"

#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <iterator>

namespace
{
struct CSyncRow
{
    int m_nCaption;
    const char* m_szCaption;
    int m_nValue;
};
// Two columns of caption and value label.
constexpr CSyncRow kLeft[] = {
    {2030, "Select", IDC_25_SELECT},
    {2031, "Dead Bus - Live Line", IDC_25_DEAD_BUS_LIVE_LINE},
    {2032, "Live Bus - Dead Line", IDC_25_LIVE_BUS_DEAD_LINE},
    {2033, "Dead Bus - Dead Line", IDC_25_DEAD_BUS_DEAD_LINE},
    {2034, "Voltage Difference", IDC_25_VOLTAGE_DIFFERENCE},
    {2035, "Angle Difference", IDC_25_ANGLE_DIFFERENCE},
    {2036, "Sync. Time", IDC_25_SYNC_TIME},
    {2037, "Slip Frequency", IDC_25_SLIP_FREQUENCY},
};
constexpr CSyncRow kRight[] = {
    {2038, "Phase Select", IDC_25_PHASE_SELECT},
    {2039, "Dead Voltage", IDC_25_DEAD_VOLTAGE},
    {2040, "Live Voltage", IDC_25_LIVE_VOLTAGE},
    {2041, "Dead Time", IDC_25_DEAD_TIME},
    {2042, "79/25 Supv", IDC_79_25_SUPERVISION},
    {2043, "Sync. Fail Time", IDC_25_SYNC_FAIL_TIME},
    {IDC_25_BREAKER_CLOSE_TIME_CAPTION, "Breaker CLT", IDC_25_BREAKER_CLOSE_TIME},
};
// Row n sits at kTop + n * kSyncRowHeight: the eighth row on the left is at 24 + 7 * 13 = 115,
// inside the group box that ends at 9 + 118 = 127, while a ninth at 128 would fall outside. Values
// start 82 units into a column, 4 past the end of the 78 wide caption.
constexpr int kTop = 24, kSyncRowHeight = 13, kSyncCaptionWidth = 78, kLeftX = 18, kRightX = 168, kValueX = 82;
} // namespace

// The base constructor runs before m_rules exists, so it gets only the template number and the
// parent; Model() must not be used until m_rules is constructed.
CSyncCheckDlg::CSyncCheckDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_SYNC_CHECK, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void CSyncCheckDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Synchronism Check").DialogSize(318, 160);
    t.GroupBox(IDC_STATIC, "").At(4, 4, 310, 128);
    t.GroupBox(IDC_STATIC, "25 (SYNC):").At(9, 9, 300, 118);
    for (int n = 0; n < static_cast<int>(std::size(kLeft)); ++n)
    {
        CaptionLabel(t, kLeft[n].m_nCaption, kLeft[n].m_szCaption, kLeftX, kTop + n * kSyncRowHeight,
                     kSyncCaptionWidth);
        ValueLabel(t, kLeft[n].m_nValue, kLeftX + kValueX, kTop + n * kSyncRowHeight, 50);
    }
    for (int n = 0; n < static_cast<int>(std::size(kRight)); ++n)
    {
        CaptionLabel(t, kRight[n].m_nCaption, kRight[n].m_szCaption, kRightX, kTop + n * kSyncRowHeight,
                     kSyncCaptionWidth);
        ValueLabel(t, kRight[n].m_nValue, kRightX + kValueX, kTop + n * kSyncRowHeight, 50);
    }
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(204, 139, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(262, 139, 50, 14);
}

void CSyncCheckDlg::OnOK()
{
    // Commit comes first so that the edits are taken over before the base class ends the dialog.
    m_rules.Commit();
    CElementDlg::OnOK();
}
