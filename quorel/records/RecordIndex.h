#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// Index companion of a settings record: one row number of the document's setting range table per editable
// value of the record, filled by the record's SetIndex. Entries start at 0 and an entry that SetIndex does not
// fill stays 0. Never stored in files, never touched by loading.
template <int N> class CRecordIndex : public CObject
{
public:
    static constexpr int kEntries = N;

    int32_t m_anRow[N] = {};
};

// The companions, each named after its record.
class CAlarmIndex : public CRecordIndex<15>
{
};
class CCounterIndex : public CRecordIndex<20>
{
};
class CCommunicationIndex : public CRecordIndex<1>
{
};
class CGlobRegMappingIndex : public CRecordIndex<2>
{
};
class CUserDisplayMsgsIndex : public CRecordIndex<1>
{
};
class CUserRegIndex : public CRecordIndex<2>
{
};
class CBftDataIndex : public CRecordIndex<6>
{
};
class CConfigIndex : public CRecordIndex<14>
{
};
class CUCACommunicationIndex : public CRecordIndex<14>
{
};
class CPgmOutputsIndex : public CRecordIndex<1>
{
};
// The trigger position's row of the waveform capture settings (SetRecordLimit).
class CWaveCaptureIndex : public CRecordIndex<1>
{
};
// Entries 0 to 87 of a settings group; entries 61 to 64, 74, 76 and 82 are never filled and stay row 0.
class CSettingsIndex : public CRecordIndex<88>
{
};
