#include "OvercurrentDlg.h"

#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace
{
// One element of the template: its title and up to four rows of caption and value label.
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

// The three bands (phase, neutral, negative sequence with the cold-load times and 2-phase 50P) are untitled group
// boxes, each with four elements side by side: a title over up to four rows, each caption left of its value. Every
// column is as wide as its texts need in the dialogs' font, each on one line: the titles with their IEC symbols, the
// captions, and the longest choice a value can show (the IEC curve names of the KZR4300X relays in the first
// column, "Recloser Curve" of the 46A curve in the second, "Directional SEF" of the 50N-2 select in the third).
// Dialog units.
constexpr int kOvercurrentBox = 4, kOvercurrentBandHeight = 66, kOvercurrentBandGap = 2, kOvercurrentTitle = 4;
struct COvercurrentColumn
{
    int m_x;
    int m_cxCaption;
    int m_cxValue;
};
constexpr int kOvercurrentCaptionGap = 3, kOvercurrentColumnGap = 6;
constexpr COvercurrentColumn kOvercurrentColumns[4] = {{10, 62, 66}, {147, 62, 57}, {275, 44, 57}, {385, 32, 35}};
constexpr int kOvercurrentRowTops[4] = {14, 25, 36, 47};
constexpr int OvercurrentColumnWidth(const COvercurrentColumn& column)
{
    return column.m_cxCaption + kOvercurrentCaptionGap + column.m_cxValue;
}
constexpr int kOvercurrentDialogWidth = kOvercurrentColumns[3].m_x + OvercurrentColumnWidth(kOvercurrentColumns[3]) +
                                        kOvercurrentColumnGap + kOvercurrentBox;
constexpr int kOvercurrentDialogHeight = 231;
static_assert(kOvercurrentColumns[1].m_x ==
              kOvercurrentColumns[0].m_x + OvercurrentColumnWidth(kOvercurrentColumns[0]) + kOvercurrentColumnGap);
static_assert(kOvercurrentColumns[2].m_x ==
              kOvercurrentColumns[1].m_x + OvercurrentColumnWidth(kOvercurrentColumns[1]) + kOvercurrentColumnGap);
static_assert(kOvercurrentColumns[3].m_x ==
              kOvercurrentColumns[2].m_x + OvercurrentColumnWidth(kOvercurrentColumns[2]) + kOvercurrentColumnGap);
} // namespace

COvercurrentDlg::COvercurrentDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_OVERCURRENT, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void COvercurrentDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Overcurrent").DialogSize(kOvercurrentDialogWidth, kOvercurrentDialogHeight);
    const int cxBox = kOvercurrentDialogWidth - 2 * kOvercurrentBox;
    for (int nBand = 0; nBand < 3; ++nBand)
    {
        const int y0 = kOvercurrentBox + nBand * (kOvercurrentBandHeight + kOvercurrentBandGap);
        t.GroupBox(IDC_STATIC, "").At(kOvercurrentBox, y0, cxBox, kOvercurrentBandHeight);
        for (int nColumn = 0; nColumn < 4; ++nColumn)
        {
            const CElementBlock& block = kBlocks[nBand][nColumn];
            const COvercurrentColumn& column = kOvercurrentColumns[nColumn];
            t.Text(IDC_STATIC, block.m_szTitle)
                .At(column.m_x, y0 + kOvercurrentTitle, OvercurrentColumnWidth(column), 8);
            for (int nRow = 0; nRow < 4; ++nRow)
            {
                const COvercurrentRow& row = block.m_aRows[nRow];
                if (row.m_nValue == 0)
                    continue;
                const int y = y0 + kOvercurrentRowTops[nRow];
                if (row.m_nCaption == IDC_STATIC)
                    t.Text(IDC_STATIC, row.m_szCaption).At(column.m_x, y + 1, column.m_cxCaption, 8);
                else
                    CaptionLabel(t, row.m_nCaption, row.m_szCaption, column.m_x, y, column.m_cxCaption);
                ValueLabel(t, row.m_nValue, column.m_x + column.m_cxCaption + kOvercurrentCaptionGap, y,
                           column.m_cxValue);
            }
        }
    }
    // The neutral cold load sits under the cold load, in the bottom band's third column.
    const int y0 = kOvercurrentBox + 2 * (kOvercurrentBandHeight + kOvercurrentBandGap);
    const COvercurrentColumn& column = kOvercurrentColumns[2];
    t.Text(IDC_STATIC, "Neutral Cold Load:")
        .At(column.m_x, y0 + kOvercurrentRowTops[1] + 1, OvercurrentColumnWidth(column), 8);
    CaptionLabel(t, IDC_NEUTRAL_COLD_LOAD_TIME_CAPTION, "Time", column.m_x, y0 + kOvercurrentRowTops[2],
                 column.m_cxCaption);
    ValueLabel(t, IDC_NEUTRAL_COLD_LOAD_TIME, column.m_x + column.m_cxCaption + kOvercurrentCaptionGap,
               y0 + kOvercurrentRowTops[2], column.m_cxValue);

    const int yButtons = kOvercurrentDialogHeight - 5 - 14;
    const int xRight = kOvercurrentBox + cxBox;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 104, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}
