/*
 * Lays out a dialog whose values live in m_rules; the base class reaches them through Model(), so
 * this class adds only the controls and their ids. The constructor ties m_rules to one settings
 * group and to the document's range table, and BuildTemplate gives each value label the id it is
 * known by.
 */
#include "FrequencyDlg.h"

#include "quorel/elements/model/ElementsIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CFrequencyDlg::CFrequencyDlg(CQuorelDoc& doc, CSettings& group, QWidget* pParentWnd)
    : CElementDlg(IDD_FREQUENCY, pParentWnd), m_rules(group, doc.GetRangeTable(), ElementContextOf(doc))
{
}

void CFrequencyDlg::BuildTemplate(CDialogTemplate& t)
{
    // The outer margin is 7: the widest box runs from 7 to 7 + 334 = 341, which is also 348 - 7.
    t.Caption("Frequency").DialogSize(348, 186);
    t.GroupBox(IDC_STATIC, "81 (f):").At(7, 7, 334, 30);
    CaptionLabel(t, IDC_81_SELECT_CAPTION, "Select", 17, 19, 40);
    // SS_NOTIFY makes a static control report clicks; without it the label would only show its
    // text.
    t.Control("colorlabel", IDC_81_SELECT, "", SS_LEFT | SS_SUNKEN | SS_NOTIFY).At(62, 19, 140, 10);

    t.GroupBox(IDC_STATIC, "81S (f<):").At(7, 44, 163, 84);
    CaptionLabel(t, IDC_81S1_PICKUP_CAPTION, "#1 Pickup", 17, 58, 60);
    ValueLabel(t, IDC_81S1_PICKUP, 110, 58);
    CaptionLabel(t, IDC_81S1_DELAY_CAPTION, "#1 Time Delay", 17, 75, 60);
    ValueLabel(t, IDC_81S1_DELAY, 110, 75);
    CaptionLabel(t, IDC_81S2_PICKUP_CAPTION, "#2 Pickup", 17, 92, 60);
    ValueLabel(t, IDC_81S2_PICKUP, 110, 92);
    CaptionLabel(t, IDC_81S2_DELAY_CAPTION, "#2 Time Delay", 17, 109, 60);
    ValueLabel(t, IDC_81S2_DELAY, 110, 109);

    // This box repeats the 81S box 171 units further right: captions go from 17 to 188, values
    // from 110 to 281. A row moved in one box must move in the other to stay level.
    t.GroupBox(IDC_STATIC, "81R (f>):").At(178, 44, 163, 84);
    CaptionLabel(t, IDC_81R1_PICKUP_CAPTION, "#1 Pickup", 188, 58, 60);
    ValueLabel(t, IDC_81R1_PICKUP, 281, 58);
    CaptionLabel(t, IDC_81R1_DELAY_CAPTION, "#1 Time Delay", 188, 75, 60);
    ValueLabel(t, IDC_81R1_DELAY, 281, 75);
    CaptionLabel(t, IDC_81R2_PICKUP_CAPTION, "#2 Pickup", 188, 92, 60);
    ValueLabel(t, IDC_81R2_PICKUP, 281, 92);
    CaptionLabel(t, IDC_81R2_DELAY_CAPTION, "#2 Time Delay", 188, 109, 60);
    ValueLabel(t, IDC_81R2_DELAY, 281, 109);

    t.GroupBox(IDC_STATIC, "81V (fU<):").At(7, 135, 163, 30);
    CaptionLabel(t, IDC_81V_PICKUP_CAPTION, "Pickup", 17, 148, 60);
    ValueLabel(t, IDC_81V_PICKUP, 110, 148);

    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(232, 165, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(291, 165, 50, 14);
}
