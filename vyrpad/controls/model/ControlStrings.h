#pragma once

#include "vyrpad/records/VyrRecordStrings.h"

namespace vyr
{
// The plug-in's texts that its shared controls and dialogs show, by their string numbers (read with LoadVyrString).
enum EControlString : unsigned
{
    IDS_VALUE_OUT_OF_RANGE = 45136,    // numeric value dialog: value outside its row
    IDS_VALUE_OFF_STEP = 45137,        // value entry dialog: value not on the step
    IDS_VALUE_RANGE_LINE = 45138,      // value entry dialog: the range line (minimum, maximum, step)
    IDS_DISABLE_TEXT = 45142,          // reserved text of the value entry dialog
    IDS_LOCKOUT_TEXT = 45143,          // reserved text of the value entry dialog
    IDS_ENTRY_OUT_OF_RANGE = 45144,    // value entry dialog: value outside its row
    IDS_REGISTER_SCALE_LABEL = 45173,  // register dialog: the scale row's label
    IDS_REGISTER_CAPTION = 45174,      // register dialog: the value editor's caption
    IDS_REGISTER_SOURCE_LABEL = 45175, // the labels of the other five register rows follow
    IDS_REGISTER_TITLE_FIRST = 45180,  // register dialog: the titles of registers 1 to 32 (to 45211)
    IDS_NOT_AVAILABLE = 45430,         // a version the unit does not report
    IDS_UNIT_INFO_READ_FAILED = 45900, // the unit did not answer the unit-information request
};
} // namespace vyr
