#pragma once

#include "quorel/records/PointMapData.h"

#include <string_view>

// The process-wide DNP 3.0 tables: the ten point types with their codes and names, the names of the relay
// controls a point can operate, and the master point lists (the points of each type not yet mapped). Never
// instantiated.
class CDNPdata
{
public:
    // Point type index: the position in which types are counted and stored everywhere.
    enum EPointType
    {
        kBinaryInputs,
        kBinaryOutputStatus,
        kBinaryInputChangeEvent,
        kCounter,
        kControlRelayOutputBlock,
        kFrozenCounter,
        kAnalogOutput,
        kAnalogInput,
        kAnalogChangeEvent,
        kCounterEvent,
        kPointTypes
    };
    static constexpr int kControlNames = 23;

    CDNPdata() = delete;

    // The type code ("BI", "BOS", ...) and the type name ("Binary Inputs", ...) of a point type index.
    static const char* TypeCode(int type);
    static const char* TypeName(int type);
    // The point type index of a type code (compared exactly); -1 for any other text.
    static int TypeIndex(std::string_view code);
    // The control names of the Change Class Assignment dialog, "NONE" first; nullptr out of range.
    static const char* ControlName(int index);

    // The master point list of a point type index; nullptr out of range.
    static CPointMapData::CList* MasterList(int type);
    // The point type the Points Map dialog shows (0 at program start).
    static int m_nShownType;
};
