/*
 * Edits the bit mask of enabled power-quality units and opens the dialogs of single units. The
 * table kUnits drives it: it yields the check boxes and buttons, and a clicked control id is
 * looked up to find its unit's bit. A click on a check box or an all-units button ends in SetMask,
 * which writes the document and redraws; a unit button goes through OpenUnit, which redraws after
 * its dialog closes.
 */
#include "PQMPage.h"

#include "PqmUnitDialogs.h"

#include "quorel/settings/model/PqmUnitMask.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <span>

using namespace PqmUnitMask;

CPQMPage::CPQMPage(CQuorelDoc& doc)
    : CRecordPage(doc, kPagePqm, &CQuorelDoc::m_pqmSettings, std::span<const CBinding>())
{
}

void CPQMPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("      Power Quality").DialogSize(490, 190);
    t.Row().Stretch();
    t.BeginFrame();
    t.Row().Check(kEnableAll, "Enable All Units", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).Size(80, 16);
    t.Row().Check(kDisableAll, "Disable All Units", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).Size(80, 16);
    t.EndFrame();
    t.BeginGroup(IDC_STATIC, "Units Enabled");
    for (const CUnit& unit : kUnits)
        t.Row().Check(unit.m_nCheck, unit.m_szCheck, BS_AUTOCHECKBOX | WS_TABSTOP).Size(80, 11);
    t.EndGroup();
    // The unit buttons in two columns, in the order of the bits.
    t.BeginGroup(IDC_STATIC, "Units");
    // Two units go in a row; an odd count, as with seven, leaves one button in the last row, so n
    // + 1 is checked before use.
    for (size_t n = 0; n < kUnits.size(); n += 2)
    {
        t.Row().Button(kUnits[n].m_nButton, kUnits[n].m_szButton, BS_PUSHBUTTON | WS_TABSTOP).Size(70, 16);
        if (n + 1 < kUnits.size())
            t.Space(10)
                .Button(kUnits[n + 1].m_nButton, kUnits[n + 1].m_szButton, BS_PUSHBUTTON | WS_TABSTOP)
                .Size(70, 16);
    }
    t.EndGroup();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CPQMPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    UpdateDisplay();
    return true;
}

void CPQMPage::UpdateDisplay()
{
    CRecordPage::UpdateDisplay();
    // SetMask writes just the document's record, so the page's copy read here has to be brought up
    // to date by the base call first.
    const int32_t lMask = m_record.m_UnitsEnabled;
    for (const CUnit& unit : kUnits)
    {
        const bool bEnabled = IsEnabled(lMask, unit.m_nBit);
        CheckDlgButton(unit.m_nCheck, bEnabled ? 1 : 0);
        EnableDlgItem(unit.m_nButton, bEnabled && GetPqmUnitDialogMaker(unit.m_nBit) != nullptr);
    }
    // The all-units buttons act on a click and do not stay down.
    CheckDlgButton(kEnableAll, 0);
    CheckDlgButton(kDisableAll, 0);
}

void CPQMPage::SetMask(int32_t lMask)
{
    if (lMask != m_doc.m_pqmSettings.m_UnitsEnabled)
    {
        m_doc.m_pqmSettings.m_UnitsEnabled = lMask;
        MarkModified();
    }
    // Redraws even when the mask is unchanged: a click on Enable All Units with every unit enabled
    // has already pressed that button down, and this releases it.
    UpdateDisplay();
}

void CPQMPage::OpenUnit(int nBit)
{
    const CPqmUnitDialogMaker make = GetPqmUnitDialogMaker(nBit);
    if (!make || !IsEnabled(m_doc.m_pqmSettings.m_UnitsEnabled, nBit))
        return;
    const std::unique_ptr<CDialog> dlg = make(m_doc, nullptr);
    if (dlg->DoModal() == 1)
        MarkModified();
    UpdateDisplay();
}

bool CPQMPage::OnCommand(int nID, int nCode)
{
    if (nCode != BN_CLICKED)
        return CRecordPage::OnCommand(nID, nCode);
    if (const CUnit* unit = UnitOfCheck(nID))
    {
        const bool bChecked = IsDlgButtonChecked(nID) == 1;
        // The auto check box has flipped itself before the click arrives, so its state is the
        // wanted one.
        SetMask(AfterCheck(m_doc.m_pqmSettings.m_UnitsEnabled, unit->m_nBit, bChecked));
        return true;
    }
    if (const CUnit* unit = UnitOfButton(nID))
    {
        OpenUnit(unit->m_nBit);
        return true;
    }
    if (nID == kEnableAll || nID == kDisableAll)
    {
        SetMask(nID == kEnableAll ? kAllUnits : 0);
        return true;
    }
    return CRecordPage::OnCommand(nID, nCode);
}
