#pragma once

#include "RecordBytes.h"

#include "quorel/link/RecordClasses.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

// Distinct values, with both extremes, so that a value stored or loaded out of place shows.
inline std::vector<int64_t> FillDistinct(const std::vector<int32_t*>& members)
{
    std::vector<int64_t> values;
    for (size_t i = 0; i < members.size(); ++i)
    {
        int32_t v = int32_t(i * 7919) - 5000;
        if (i == 0)
            v = INT32_MIN;
        else if (i + 1 == members.size())
            v = -1;
        *members[i] = v;
        values.push_back(v);
    }
    return values;
}

// A record that only carries data between the relay and a window: it stores nothing and reads nothing.
inline void ExpectMovesNothing(CObject& record)
{
    const char* name = record.GetRuntimeClass()->m_lpszClassName;
    EXPECT_TRUE(StoreRecord(record).empty()) << name;
    CArchive ar(CArchive::load, Bytes{1, 2, 3, 4});
    record.Serialize(ar);
    EXPECT_EQ(ar.GetPosition(), 0u) << name;
}

// A record created by its class name, as a settings file's stream names it: of that class and a record.
inline void ExpectCreatedByClassName(const char* name)
{
    const CRuntimeClass* runtimeClass = FindRecordClass(name);
    ASSERT_NE(runtimeClass, nullptr) << name;
    EXPECT_EQ(runtimeClass->m_wSchema, 0u) << name;
    auto object = runtimeClass->CreateObject();
    ASSERT_NE(object, nullptr) << name;
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
    EXPECT_TRUE(object->IsKindOf(runtimeClass)) << name;
    EXPECT_TRUE(object->IsKindOf(&CObject::classCObject)) << name;
}
