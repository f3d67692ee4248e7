#pragma once

#include "vyrpad/controls/model/SettingCellDescriptor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace vyr
{
class CVyrAlarm;
class CVyrCounter;

// One value cell of the Alarm Thresholds or Counters page: the label beside it, its value field, the label of its
// editor, its scale row and the record value it stands for.
struct CPageCellRow
{
    int m_nLabelControl;
    const char* m_szLabel; // the page's text beside the value
    int m_nValueControl;
    unsigned m_nDialogLabelString; // the editor's text above its entry, in the plug-in's string table
    int m_nRow;                    // scale row
    int m_nValue;                  // index of the record's value
};

inline constexpr int kAlarmCellCount = 17;
inline constexpr int kCounterCellCount = 10;

// The editors' captions (texts of the plug-in's string table) and the text of a disabled alarm, by string number.
inline constexpr int kAlarmCaptionString = 45248;
inline constexpr int kAlarmDisableString = 40229;
inline constexpr int kCounterCaptionString = 45273;
// A text of the plug-in's string table by its number (LoadVyrString).
using CPageTexts = std::function<std::string(unsigned)>;
// The tab captions of the counters page: in the settings sheet and in the history sheet.
inline constexpr int kCountersCaptionString = 45373;
inline constexpr int kOperationsSummaryCaptionString = 45374;
// The tab text of a counters caption string (kCountersCaptionString or kOperationsSummaryCaptionString, read from
// the plug-in's string table; "" for another number).
std::string CounterPageCaption(int nCaptionString);

// The alarm cells in page order, and the counter cells.
const std::array<CPageCellRow, kAlarmCellCount>& AlarmCellRows();
const std::array<CPageCellRow, kCounterCellCount>& CounterCellRows();

// Fills the descriptors of the alarm cells over the record's thresholds: numeric, each threshold's maximum the
// special setting of text kAlarmDisableString, editor caption kAlarmCaptionString.
void SetupAlarmDescriptors(std::array<SettingCellDescriptor, kAlarmCellCount>& descriptors, CVyrAlarm& alarm,
                           const CPageTexts& texts);
// Fills the descriptors of the counter cells over the record's counters: numeric, no special setting, editor
// caption kCounterCaptionString.
void SetupCounterDescriptors(std::array<SettingCellDescriptor, kCounterCellCount>& descriptors, CVyrCounter& counter,
                             const CPageTexts& texts);

// Whether a cell's value field and label are enabled for the relay at hand.
struct CCellEnable
{
    bool m_bValue;
    bool m_bLabel;
    friend bool operator==(const CCellEnable&, const CCellEnable&) = default;
};
// Alarms: without a third winding the third-winding kW alarm and kAmp summation are off, labels included; on a
// first-generation relay (model code 0) the power, power-factor and demand alarms are off, their labels not.
CCellEnable AlarmCellEnable(int nCell, int nModelCode, bool bThreeWindings);
// Counters: without a third winding the three winding-3 kAmp summations are off, labels included.
CCellEnable CounterCellEnable(int nCell, bool bThreeWindings);
} // namespace vyr
