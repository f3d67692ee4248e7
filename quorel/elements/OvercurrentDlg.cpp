#include "OvercurrentDlg.h"

#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <iterator>

namespace
{
// One element of the template: its title and up to five rows of caption and value label.
struct COvercurrentRow
{
    int m_nCaption; // IDC_STATIC: a caption without an id
    const char* m_szCaption;
    int m_nValue;
};
struct CElementBlock
{
    const char* m_szTitle;
    COvercurrentRow m_aRows[4];
};
constexpr CElementBlock kBlocks[3][4] = {
    {
        {"51P (3I>):",
         {{IDC_STATIC, "Curve", IDC_51P_CURVE},
          {IDC_51P_PICKUP_CAPTION, "Pickup", IDC_51P_PICKUP},
          {IDC_51P_TIME_CAPTION, "Time Dial or Delay", IDC_51P_TIME},
          {IDC_51P_MIN_RESPONSE_CAPTION, "Min. Response", IDC_51P_MIN_RESPONSE}}},
        {"50P-1(3I>>1):",
         {{IDC_STATIC, "Curve", IDC_50P1_CURVE},
          {IDC_50P1_PICKUP_CAPTION, "Pickup X", IDC_50P1_PICKUP},
          {IDC_50P1_TIME_CAPTION, "Time Dial or Delay", IDC_50P1_TIME},
          {IDC_50P1_MIN_RESPONSE_CAPTION, "Min. Response", IDC_50P1_MIN_RESPONSE}}},
        {"50P-2 (3I>>2):",
         {{IDC_STATIC, "Select", IDC_50P2_SELECT},
          {IDC_50P2_PICKUP_CAPTION, "Pickup X", IDC_50P2_PICKUP},
          {IDC_50P2_DELAY_CAPTION, "Time Delay", IDC_50P2_DELAY},
          {}}},
        {"50P-3 (3I>>3):",
         {{IDC_STATIC, "Select", IDC_50P3_SELECT}, {IDC_50P3_PICKUP_CAPTION, "Pickup X", IDC_50P3_PICKUP}, {}, {}}},
    },
    {
        {"51N (IN>):",
         {{IDC_STATIC, "Curve", IDC_51N_CURVE},
          {IDC_51N_PICKUP_CAPTION, "Pickup", IDC_51N_PICKUP},
          {IDC_51N_TIME_CAPTION, "Time Dial or Delay", IDC_51N_TIME},
          {IDC_51N_MIN_RESPONSE_CAPTION, "Min. Response", IDC_51N_MIN_RESPONSE}}},
        {"50N-1 (IN>>1):",
         {{IDC_50N1_CURVE_CAPTION, "Curve", IDC_50N1_CURVE},
          {IDC_50N1_PICKUP_CAPTION, "Pickup X", IDC_50N1_PICKUP},
          {IDC_50N1_TIME_CAPTION, "Time Dial or Delay", IDC_50N1_TIME},
          {IDC_50N1_MIN_RESPONSE_CAPTION, "Min. Response", IDC_50N1_MIN_RESPONSE}}},
        {"50N-2 (IN>>2):",
         {{IDC_50N2_SELECT_CAPTION, "Select", IDC_50N2_SELECT},
          {IDC_50N2_PICKUP_CAPTION, "Pickup X", IDC_50N2_PICKUP},
          {IDC_50N2_DELAY_CAPTION, "Time Delay", IDC_50N2_DELAY},
          {IDC_50N2_TORQUE_ANGLE_CAPTION, "Torque Angle", IDC_50N2_TORQUE_ANGLE}}},
        {"50N-3 (IN>>3):",
         {{IDC_50N3_SELECT_CAPTION, "Select", IDC_50N3_SELECT},
          {IDC_50N3_PICKUP_CAPTION, "Pickup X", IDC_50N3_PICKUP},
          {},
          {}}},
    },
    {
        {"46 (Insc>):",
         {{IDC_46_SELECT_CAPTION, "Select", IDC_46_SELECT},
          {IDC_46_CURVE_CAPTION, "Curve", IDC_46_CURVE},
          {IDC_46_PICKUP_CAPTION, "Pickup", IDC_46_PICKUP},
          {IDC_46_TIME_CAPTION, "Time Dial or Delay", IDC_46_TIME}}},
        {"46 A (Insc>A):",
         {{IDC_46A_CURVE_CAPTION, "Curve", IDC_46A_CURVE},
          {IDC_46A_PICKUP_CAPTION, "Pickup", IDC_46A_PICKUP},
          {IDC_46A_TIME_CAPTION, "Time Dial or Delay", IDC_46A_TIME},
          {}}},
        {"Cold Load:", {{IDC_COLD_LOAD_TIME_CAPTION, "Time", IDC_COLD_LOAD_TIME}, {}, {}, {}}},
        {"2-Phase 50P (2I>>):", {{IDC_STATIC, "Select", IDC_2PHASE_50P_SELECT}, {}, {}, {}}},
    },
};

constexpr int kOvercurrentColumnWidth = 128, kOvercurrentRowHeight = 13, kBandHeight = 76,
              kOvercurrentCaptionWidth = 64, kOvercurrentWideValue = 56, kOvercurrentMargin = 7;
} // namespace

COvercurrentDlg::COvercurrentDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_OVERCURRENT, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void COvercurrentDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Overcurrent")
        .DialogSize(2 * kOvercurrentMargin + 4 * kOvercurrentColumnWidth + 4, 3 * (kBandHeight + 4) + 24);
    for (int nBand = 0; nBand < 3; ++nBand)
    {
        const int y0 = kOvercurrentMargin + nBand * (kBandHeight + 4);
        t.GroupBox(IDC_STATIC, "").At(kOvercurrentMargin, y0, 4 * kOvercurrentColumnWidth + 4, kBandHeight);
        for (int nColumn = 0; nColumn < 4; ++nColumn)
        {
            const CElementBlock& block = kBlocks[nBand][nColumn];
            const int x = kOvercurrentMargin + 6 + nColumn * kOvercurrentColumnWidth;
            t.Text(IDC_STATIC, block.m_szTitle).At(x, y0 + 8, kOvercurrentColumnWidth - 8, 8);
            for (int nRow = 0; nRow < 4; ++nRow)
            {
                const COvercurrentRow& row = block.m_aRows[nRow];
                if (row.m_nValue == 0)
                    continue;
                const int y = y0 + 20 + nRow * kOvercurrentRowHeight;
                if (row.m_nCaption == IDC_STATIC)
                    t.Text(IDC_STATIC, row.m_szCaption).At(x, y + 1, kOvercurrentCaptionWidth, 8);
                else
                    CaptionLabel(t, row.m_nCaption, row.m_szCaption, x, y, kOvercurrentCaptionWidth);
                ValueLabel(t, row.m_nValue, x + kOvercurrentCaptionWidth + 2, y, kOvercurrentWideValue);
            }
        }
    }
    // The neutral cold load sits under the cold load.
    const int y0 = kOvercurrentMargin + 2 * (kBandHeight + 4);
    const int x = kOvercurrentMargin + 6 + 2 * kOvercurrentColumnWidth;
    t.Text(IDC_STATIC, "Neutral Cold Load:")
        .At(x, y0 + 20 + 2 * kOvercurrentRowHeight - 10, kOvercurrentColumnWidth - 8, 8);
    CaptionLabel(t, IDC_NEUTRAL_COLD_LOAD_TIME_CAPTION, "Time", x, y0 + 20 + 3 * kOvercurrentRowHeight - 8,
                 kOvercurrentCaptionWidth);
    ValueLabel(t, IDC_NEUTRAL_COLD_LOAD_TIME, x + kOvercurrentCaptionWidth + 2, y0 + 20 + 3 * kOvercurrentRowHeight - 8,
               kOvercurrentWideValue);

    const int yButtons = 3 * (kBandHeight + 4) + 7;
    const int xRight = kOvercurrentMargin + 4 * kOvercurrentColumnWidth;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 110, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}
