#pragma once

#include "SettingsPage.h"
#include "quorel/controls/SettingValueDlg.h"

#include "quorel/shell/QuorelDoc.h"

#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/UiCodes.h"

#include <cstdint>
#include <span>
#include <string>

// One value of a record page: the sunken label that shows it (a click opens the value editor), the member of the
// record it shows, and its range row: the entry of the record's index companion that names the row, or a fixed
// row when the record has none for it. The editor's label, and the value's kind (a value one step outside its
// range switches it off or means lockout).
template <class TRecord> struct CValueBinding
{
    using CMember = int32_t* (*)(TRecord&);

    int m_nControl;
    CMember m_fnMember;
    int m_nIndexEntry; // entry of the record's m_index; -1: m_nRangeRow
    int m_nRangeRow;
    unsigned m_nLabel; // the string number of the editor's label
    int m_nKind = CSettingValueEditor::kKindPlain;
    int m_bAllowDisable = 0;
    int m_bMultiplyScale = 0;
    int m_bDecadeStep = 0;
    unsigned m_nCaption = 0; // the string number of the editor's caption when it is not the page's
};

// The member accessor of a binding: slot nSlot of the record's array member pArray, or a plain member.
template <auto pArray, int nSlot, class TRecord> int32_t* Slot(TRecord& record)
{
    return &(record.*pArray)[nSlot];
}
template <auto pMember, class TRecord> int32_t* Member(TRecord& record)
{
    return &(record.*pMember);
}

// The base of the settings pages that show one record of the document: the page works on a copy of the record,
// shows each bound value through its range row, opens the value editor when a value is clicked, and puts an
// accepted change into the document at once (state 21, document modified, the tab's pencil). A Cancel in the
// editor leaves the record as it was. When the page is left its own checks run (DoDataExchange) and the copy is
// committed. A page is its template (BuildTemplate) and its table of bindings:
//
//     class CAlarmPage : public CRecordPage<CAlarm>
//     {
//         CAlarmPage(CQuorelDoc& doc) : CRecordPage(doc, kPageAlarm, &CQuorelDoc::m_alarm, kAlarmValues) {}
//         void BuildTemplate(CDialogTemplate& t) override;
//     };
template <class TRecord> class CRecordPage : public CSettingsPage
{
public:
    using CBinding = CValueBinding<TRecord>;

    CRecordPage(CQuorelDoc& doc, ESettingsPage nPage, TRecord CQuorelDoc::*pRecord, std::span<const CBinding> values,
                std::string caption = LoadString(IDS_ENTER_CAPTION))
        : CSettingsPage(doc, nPage), m_record(doc.*pRecord), m_pRecord(pRecord), m_values(values),
          m_strEditorCaption(std::move(caption))
    {
    }

    // The page's copy of the record.
    TRecord m_record;

    // The copy is taken from the document again and every bound value shown.
    void UpdateDisplay() override
    {
        m_record = m_doc.*m_pRecord;
        for (const CBinding& binding : m_values)
            SetDlgItemText(binding.m_nControl, ValueText(binding));
        CSettingsPage::UpdateDisplay();
    }

    bool CommitEdits() override
    {
        if (!UpdateData(true))
            return false;
        m_doc.*m_pRecord = m_record;
        return true;
    }

    // The range row of a bound value.
    CSettingRange RangeOf(const CBinding& binding) const
    {
        int nRow = binding.m_nRangeRow;
        if constexpr (requires { m_record.m_index.m_anRow[0]; })
            if (binding.m_nIndexEntry >= 0)
                nRow = m_record.m_index.m_anRow[binding.m_nIndexEntry];
        return CSettingRangeTable::For(m_doc.m_model.m_bIecTable != 0).GetSettingRange(nRow);
    }

    // The text a bound value shows: its value through its range row; outside the range the disable or lockout text.
    std::string ValueText(const CBinding& binding)
    {
        CSettingValueEditor editor;
        editor.m_range = EditorRange(RangeOf(binding));
        editor.m_nKind = binding.m_nKind;
        editor.m_bMultiplyScale = binding.m_bMultiplyScale;
        editor.m_strDisable = LoadString(IDS_DISABLE);
        editor.m_strLockout = LoadString(IDS_LOCKOUT);
        return editor.FormatValue(*binding.m_fnMember(m_record), false);
    }

    // The value editor on a bound value; true when the user changed it.
    bool EditValue(const CBinding& binding)
    {
        CSettingValueDlg dlg(this);
        dlg.m_strCaption = binding.m_nCaption ? LoadString(binding.m_nCaption) : m_strEditorCaption;
        dlg.m_strLabel = LoadString(binding.m_nLabel);
        dlg.m_bListMode = 0;
        Prepare(dlg, binding);
        dlg.m_nValue = *binding.m_fnMember(m_record);
        if (dlg.DoModal() != 1)
            return false;
        *binding.m_fnMember(m_record) = dlg.m_nValue;
        m_doc.*m_pRecord = m_record;
        SetDlgItemText(binding.m_nControl, dlg.m_strValue);
        MarkModified();
        return true;
    }

protected:
    bool OnCommand(int nID, int nCode) override
    {
        if (nCode == STN_CLICKED)
            for (const CBinding& binding : m_values)
                if (binding.m_nControl == nID)
                {
                    EditValue(binding);
                    return true;
                }
        return CSettingsPage::OnCommand(nID, nCode);
    }

private:
    void Prepare(CSettingValueDlg& dlg, const CBinding& binding) const
    {
        dlg.m_Range = RangeOf(binding);
        dlg.m_nKind = binding.m_nKind;
        dlg.m_bAllowDisable = binding.m_bAllowDisable;
        dlg.m_bMultiplyScale = binding.m_bMultiplyScale;
        dlg.m_bDecadeStep = binding.m_bDecadeStep;
    }

    TRecord CQuorelDoc::*m_pRecord;
    std::span<const CBinding> m_values;
    std::string m_strEditorCaption;
};
