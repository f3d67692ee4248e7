#pragma once

#include "SettingCellDescriptor.h"

#include "vyrpad/shell/SettingRangeTable.h"

#include <cstdint>
#include <string>

namespace vyr
{
// What a value cell shows for its setting and how an editor's result reaches the record: the rules behind
// CSettingValueCell, over its descriptor and the scale table. A cell without a descriptor, or whose descriptor
// has no value, shows nothing and takes nothing.
class CSettingCellRules
{
public:
    explicit CSettingCellRules(const CSettingRangeTable& table) : m_table(table) {}

    void SetSetting(SettingCellDescriptor* pDescriptor) { m_pDescriptor = pDescriptor; }
    SettingCellDescriptor* GetSetting() const { return m_pDescriptor; }
    const CSettingRangeTable& GetTable() const { return m_table; }

    // The raw value shown (second value or value); 0 when there is none.
    int32_t GetShownValue() const;
    // The text the host shows: one blank and the special text when the shown value is the row's maximum and the
    // setting has one, otherwise FormatValue of the shown value.
    std::string GetValueText() const;
    // One blank and the number (blanks trimmed) for a numeric setting; one blank and choice text raw for a
    // choice; " ?" for a choice the list does not hold.
    std::string FormatValue(int32_t raw) const;
    // Choice text nIndex; "?" outside the list.
    std::string GetChoiceText(int nIndex) const;
    std::string GetSpecialText() const;
    // The fields of the row in use (second row or row).
    int32_t GetRowMin() const;
    int32_t GetRowMax() const;
    int32_t GetRowStep() const;
    int32_t GetRowScale() const;
    // shown x scale on a divide row, shown / scale on a multiply row, unrounded; 0 on a row without a scale.
    double ToRaw(double shown) const;

    // Stores an editor's confirmed raw value; true when it differs from the value it replaces (the host is
    // then told the page was modified).
    bool Commit(int32_t raw);

private:
    int Row() const;

    const CSettingRangeTable& m_table;
    SettingCellDescriptor* m_pDescriptor = nullptr;
};
} // namespace vyr
