#pragma once

#include "quorel/common/SettingValueEditor.h"
#include "quorel/records/CatalogFlags.h"
#include "quorel/records/Settings.h"
#include "quorel/shell/SettingRange.h"
#include "quorel/shell/SettingRangeTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the element dialogs read of the document: the relay facts and the catalog options.
struct CElementContext
{
    std::string m_strCatalog;
    int m_nRelayType = 0;
    float m_fFirmware = 0.0f;
    int m_bSpecialFirmware = 0;
    CCatalogFlags m_flags;
};

// One value label of an element dialog: the sunken label that shows the value (a click opens the value editor),
// its caption label, the group value it shows, and what the editor says about it.
struct CElementValue
{
    int m_nControl;          // the value label
    int m_nCaption;          // its caption label; 0 when the caption has no id
    int m_nValue;            // CSettings::EValue shown (the time dial where the curve chooses, the list choice)
    const char* m_szLabel;   // the editor's label
    const char* m_szCaption; // the editor's caption
    int m_nKind = CSettingValueEditor::kKindPlain; // one step outside the row means "Disable" (kKindDisable)
    // The editor's label and caption as the string table's numbers, for the texts it holds; 0: the texts above.
    unsigned m_nLabelString = 0;
    unsigned m_nCaptionString = 0;
};

// What a click on a value label opens: a choice among texts or a number on a range row.
struct CEditorRequest
{
    std::string m_strCaption;
    std::string m_strLabel;
    bool m_bList = false;
    std::vector<std::string> m_choices; // list: the texts offered
    int m_nSelected = 0;                // list: the current position
    int m_bSkipChoice = 0;              // list: one text of m_choices left out
    int m_nSkippedChoice = 0;
    CSettingRange m_range{}; // number: the range row
    int32_t m_nValue = 0;    // number: raw value
    int m_nKind = CSettingValueEditor::kKindPlain;
    int m_bMultiply = 0;            // shown value = raw x scale (torque angles)
    int m_bCoarseStep = 0;          // ten times the step while the shown value is 10 or more
    int m_bOutOfRangeIsDisable = 0; // any value outside the row opens as "Disable"
};

// What the element-dialog frame asks of a dialog's rules: the value labels with their texts and enabled states,
// what a click on one opens, the editor's answer, and the write-back on OK. m_bModified is set when the value
// editor returns a change (and by the rules where they change something themselves).
class CElementRules
{
public:
    virtual ~CElementRules() = default;

    virtual void Open() = 0;
    virtual std::optional<CEditorRequest> Click(int nControl) = 0;
    virtual void Accept(int nControl, int32_t nResult, const std::string& text) = 0;
    virtual void WriteBack() = 0;
    virtual std::string Text(int nControl) const = 0;
    virtual bool Enabled(int nControl) const = 0;
    virtual std::span<const CElementValue> Values() const = 0;
    virtual std::vector<int> OtherControls() const { return {}; }

    int m_bModified = 0;
};

// The rules every element dialog shares: it works on copies of one settings group's values, shows each value
// through the range row that the group's index names, hands a clicked value to the value editor, and writes every
// copy back into the group on OK. A dialog is a table of its value labels and the few rules of its own (the
// overrides). Range rows that a dialog corrects are written into the group's index at once: they follow from the
// relay and from the values, not from the user's edits.
class CElementModel : public CElementRules
{
public:
    // The placeholder of a stored choice that has no text.
    static constexpr const char* kNoChoiceText = "----";
    // "Disable": a switched-off element or value, as the string table holds it.
    static std::string DisableText();
    // The 51N curves of the relays with the recloser-curve option ("Disable" as element 7).
    static const std::vector<std::string>& RecloserNumberCurves();
    // A choice's text, or the placeholder when the stored index has none (the stored code stays as it is).
    static std::string ChoiceText(const std::vector<std::string>& choices, int32_t nIndex);

    CElementModel(CSettings& group, const CSettingRangeTable& table, CElementContext context,
                  std::span<const CElementValue> values, std::span<const int> edited);

    // The dialog opens: working copies of the values, the dialog's corrections, every text.
    void Open() override;
    // A click on a value label: what the editor is to offer; nothing for another control.
    std::optional<CEditorRequest> Click(int nControl) override;
    // The editor ended with a change: the chosen position (list) or raw value (number) and the editor's text.
    void Accept(int nControl, int32_t nResult, const std::string& text) override;
    // OK: every working copy into the group, changed or not.
    void WriteBack() override;

    // The text a value label shows.
    std::string Text(int nControl) const override;
    // Whether a value label or a caption label can be used.
    bool Enabled(int nControl) const override;

    std::span<const CElementValue> Values() const override { return m_values; }
    // Controls beyond the value and caption labels whose enabled state the rules decide (buttons, notes).
    std::vector<int> OtherControls() const override { return {}; }
    int32_t Working(int nValue) const { return m_alWork[static_cast<size_t>(nValue)]; }

protected:
    virtual void OnOpen() {}
    virtual std::optional<CEditorRequest> Request(const CElementValue& value);
    virtual void OnAccept(const CElementValue& value, int32_t nResult, const std::string& text);
    virtual std::string InitialText(const CElementValue& value) const;

    const CElementValue* Find(int nControl) const;
    const CElementValue* FindCaption(int nControl) const;
    int32_t& Work(int nValue) { return m_alWork[static_cast<size_t>(nValue)]; }
    // The range row of a value: its entry of the group's index.
    int Row(int nValue) const;
    void SetRow(int nValue, int nRow);
    // A working copy below its row is raised to the row's minimum; the group takes it on OK, a change the page
    // marks as an edit.
    void RaiseToRowMinimum(int nValue);
    std::string Format(int32_t lRaw, int nRow) const;
    // A number value's text through its row; "Disable" above the row's maximum when the value can mean it.
    std::string NumberText(int nValue, int nKind) const;
    CEditorRequest NumberRequest(const CElementValue& value, int nValue, int nRow) const;
    CEditorRequest ListRequest(const CElementValue& value, const std::vector<std::string>& choices, int nCount,
                               int32_t nCurrent) const;

    CSettings& m_group;
    const CSettingRangeTable& m_table;
    CElementContext m_context;
    std::map<int, std::string> m_texts;

private:
    std::span<const CElementValue> m_values;
    std::span<const int> m_edited;
    std::array<int32_t, CSettings::kValues> m_alWork{};
};
