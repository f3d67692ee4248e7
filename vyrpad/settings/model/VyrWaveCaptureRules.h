#pragma once

#include "resources/vyrpad/Resource.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vyr
{
class CSettingRangeTable;
class CVyrWaveCapture;

// The rules of the "Waveform Capture" page (template 200) and of the settings report's section of the same record:
// the trigger sources (one bit of the record's three trigger words each), the record type, the trigger position
// through the record type's scale row, and the single-shot and appended-record modes (CaptureModeWord, as the
// program's page has them).

// The value fields of the "Settings" group and the value dialog's texts (strings 45286 to 45290).
enum EVyrCaptureField : int
{
    kVyrRecordTypeField = 2842,
    kVyrTriggerPositionField = 2843,
    kVyrSingleShotField = 2844,
    kVyrAppendedField = 2845,
};
// The string numbers of the value editor's caption and of its label by field.
inline constexpr unsigned kVyrTriggerSettingsCaption = IDS_TRIGGER_SETTINGS_CAPTION;
inline constexpr unsigned kVyrRecordTypeLabel = IDS_RECORD_TYPE_LABEL;
inline constexpr unsigned kVyrTriggerPositionLabel = IDS_TRIGGER_POSITION_LABEL;
inline constexpr unsigned kVyrSingleShotLabel = IDS_SINGLE_SHOT_LABEL;
inline constexpr unsigned kVyrAppendedLabel = IDS_APPENDED_RECORD_LABEL;

// One trigger source: its check box, its text, its trigger word (0 to 2) and bit.
struct CVyrTriggerBox
{
    int m_nControl;
    const char* m_szLabel;
    int m_nWord;
    int m_nBit;
};
// The 21 boxes of the group "Trigger Sources". 2861 ("51G-2") and 2870 ("51N-2") set the same bit, as do 2863
// ("50G-2") and 2871 ("50N-2"): the page shows the pair of the relay's winding count.
std::span<const CVyrTriggerBox> VyrTriggerBoxes();
const CVyrTriggerBox* FindVyrTriggerBox(int nControl);
// Whether a relay shows a box: 2870 and 2871 on three-winding relays only, 2861 and 2863 on the others only.
bool ShowsVyrTriggerBox(int nControl, bool bThreeWindings);
bool IsVyrTriggerSet(const CVyrWaveCapture& record, const CVyrTriggerBox& box);
void SetVyrTrigger(CVyrWaveCapture& record, const CVyrTriggerBox& box, bool bOn);

// The record type (0 to 3) and the texts the fields show (and the settings report prints): the record's record-type
// text, the trigger position through the scale row of the record type (whatever row the record's index holds; the
// record is not changed), the record's "OFF"/"ON" of bits 6 and 7.
int VyrRecordType(const CVyrWaveCapture& record);
std::string VyrRecordTypeText(const CVyrWaveCapture& record);
std::string VyrTriggerPositionText(const CVyrWaveCapture& record, const CSettingRangeTable& ranges);
std::string VyrSingleShotText(const CVyrWaveCapture& record);
std::string VyrAppendedText(const CVyrWaveCapture& record);

// The edits of the value fields. A record type chosen (0 to 3) lowers a trigger position above the type's last
// one (the new position's text is returned, else an empty text), type 3 switches single shot on, and the record's
// scale row follows. Single shot off with record type 3 is refused: it stays on and the message is returned.
std::string ChangeVyrRecordType(CVyrWaveCapture& record, int nType);
std::string SetVyrSingleShot(CVyrWaveCapture& record, bool bOn);
void SetVyrAppendedRecords(CVyrWaveCapture& record, bool bOn);

// The settings report's lines of the trigger sources, in its order (first word bits 0 to 7, second word bits 0 to
// 7, third word bits 0 to 2): each source's name ("51N-2", "50N-2", "150N-2" on three-winding relays, else "51G-2",
// "50G-2", "150G-2") and "ON" or "OFF".
std::vector<std::pair<std::string, std::string>> VyrTriggerSourceLines(const CVyrWaveCapture& record,
                                                                       bool bThreeWindings);
// The information table's texts of a record type: the number of records, their size ("8 Cycles") and the trigger
// positions ("0 to 31").
std::string VyrRecordCountText(int nType);
std::string VyrRecordSizeText(int nType);
} // namespace vyr
