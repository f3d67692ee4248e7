#pragma once

#include "quorel/records/RecordIndex.h"

namespace vyr
{
// Index companions of the VYR records: one row of the plug-in's setting scale table per value, filled by
// the record's SetIndex, never stored.
class CVyrSettingsIndex : public CRecordIndex<92>
{
};
class CVyrConfigIndex : public CRecordIndex<12>
{
};
class CVyrAlarmIndex : public CRecordIndex<18>
{
};
class CVyrCounterIndex : public CRecordIndex<10>
{
};
class CVyrPgmOutputsIndex : public CRecordIndex<1>
{
};
class CVyrWaveCaptureIndex : public CRecordIndex<1>
{
};
} // namespace vyr
