/*
 * Supplies the constructor and the layout helpers that the power-quality unit dialogs share. The
 * unit number selects a row of the unit table, which gives the template id and the stages caption,
 * and m_rules works on the document's m_pqmSettings. Derived dialogs call the helpers from their
 * BuildTemplate.
 */
#include "PQMUnitDlg.h"

#include "quorel/elements/model/PqmIds.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMUnitDlg::CPQMUnitDlg(EPqmUnit nUnit, CQuorelDoc& doc, QWidget* pParentWnd)
    : CElementDlg(CPqmUnitRules::UnitRow(nUnit).m_nTemplate, pParentWnd),
      m_rules(nUnit, doc.m_pqmSettings, doc.GetRangeTable())
{
}

void CPQMUnitDlg::ValueRow(CDialogTemplate& t, int nCaption, const std::string& caption, int nValue, int y)
{
    // Both kinds of caption are 108 - 14 - 4 = 90 wide; plain text sits one unit lower than a
    // caption label.
    if (nCaption == IDC_STATIC)
        t.Text(IDC_STATIC, caption).At(kCaptionX, y + 1, kValueX - kCaptionX - 4, 8);
    else
        CaptionLabel(t, nCaption, caption, kCaptionX, y, kValueX - kCaptionX - 4);
    ValueLabel(t, nValue, kValueX, y, kValueCx);
}

void CPQMUnitDlg::OkCancel(CDialogTemplate& t, int cx, int y)
{
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(cx - 114, y, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(cx - 56, y, 50, 14);
}

void CPQMUnitDlg::BuildStagesTemplate(CDialogTemplate& t)
{
    struct CStage
    {
        const char* m_szGroup;
        int m_nVoltage;
        int m_nTimeMax;
    };
    constexpr CStage kStages[] = {
        {"Instantaneous", IDC_PQM_INST_VOLTAGE, IDC_PQM_INST_TIME_MAX},
        {"Momentary", IDC_PQM_MOM_VOLTAGE, IDC_PQM_MOM_TIME_MAX},
        {"Temporary", IDC_PQM_TEMP_VOLTAGE, IDC_PQM_TEMP_TIME_MAX},
    };
    constexpr int kWidth = 196;
    // The caption is looked up by unit, so that one layout can serve several units.
    t.Caption(CPqmUnitRules::UnitRow(m_rules.Unit()).m_szCaption).DialogSize(kWidth, 176);
    t.GroupBox(IDC_STATIC, "").At(4, 4, kWidth - 8, 146);
    // Each stage takes 46 units, a box of 42 and a gap of 4. The boxes start at 10, 56 and 102, so
    // the last ends at 144, inside the frame's end at 150.
    int y = 10;
    for (const CStage& stage : kStages)
    {
        t.GroupBox(IDC_STATIC, stage.m_szGroup).At(10, y, kWidth - 20, 42);
        ValueRow(t, IDC_STATIC, "Voltage Threshhold", stage.m_nVoltage, y + 13);
        ValueRow(t, IDC_STATIC, "Time Maximum ", stage.m_nTimeMax, y + 27);
        y += 46;
    }
    OkCancel(t, kWidth, 156);
}
