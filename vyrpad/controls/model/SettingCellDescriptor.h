#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
// The description of one relay setting that a value cell shows and edits: where its raw value lives, the scale
// row or the choice texts that name it, and the texts of its editor. The hosting page or element dialog owns an
// array of them and fills them before its cells are used. Every field that exists twice is taken from its second
// member while m_bUseSecond is set (a cell that shows one of two settings, a time dial or a delay by the curve).
struct SettingCellDescriptor
{
    int32_t m_nReserved = 0;                     // for the host; the cell does not read it
    int32_t m_bUseSecond = 0;                    // the second value, row, caption and label are in use
    int32_t m_bHasSpecial = 0;                   // the row's maximum is a special setting shown as m_strSpecial
    std::string m_strSpecial;                    // that text, e.g. "Disable  "
    int32_t* m_plValue = nullptr;                // the raw value in the host's record copy
    int32_t* m_plSecondValue = nullptr;          // the raw value while m_bUseSecond is set
    int32_t m_nRow = 0;                          // scale row of the value (0: none)
    int32_t m_nSecondRow = 0;                    // scale row of the second value
    int32_t m_bNumeric = 1;                      // 1: a scaled number (dialog 196); 0: a choice (dialog 195)
    int32_t m_nChoiceCount = 0;                  // number of choice texts
    const std::string* m_pChoiceTexts = nullptr; // the names of the values 0 .. m_nChoiceCount - 1
    std::string m_strCaption;                    // caption of the editor
    std::string m_strSecondCaption;
    std::string m_strLabel; // text above the editor's entry
    std::string m_strSecondLabel;
    int32_t m_nValueControl = 0; // the host's control that shows the value
    int32_t m_nLabelControl = 0; // the host's control that names the setting
    int32_t m_bEnabled = 1;      // for the host: 1 while the cell is enabled

    // The fields in use, by m_bUseSecond.
    int32_t* Value() const { return m_bUseSecond ? m_plSecondValue : m_plValue; }
    int32_t Row() const { return m_bUseSecond ? m_nSecondRow : m_nRow; }
    const std::string& Caption() const { return m_bUseSecond ? m_strSecondCaption : m_strCaption; }
    const std::string& Label() const { return m_bUseSecond ? m_strSecondLabel : m_strLabel; }
};
} // namespace vyr
