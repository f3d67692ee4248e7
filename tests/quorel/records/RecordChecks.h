#pragma once

#include "RecordBytes.h"

#include "quorel/records/RecordClasses.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The rows of a record's index companion, empty for a record without one.
template <class R> std::vector<int32_t> CompanionRows(const R& r)
{
    if constexpr (requires { r.m_index.m_anRow; })
        return std::vector<int32_t>(std::begin(r.m_index.m_anRow), std::end(r.m_index.m_anRow));
    else
        return {};
}

// What the user had before a load: a password and a filled companion.
template <class R> void MarkUnsaved(R& r)
{
    r.m_strPassword = "AB12";
    if constexpr (requires { r.m_index.m_anRow; })
        for (size_t i = 0; i < std::size(r.m_index.m_anRow); ++i)
            r.m_index.m_anRow[i] = int32_t(100 + i);
}

// A record of 32-bit values, members(record) listing them in the order its stream holds them: the stream holds
// the values so and loads them back; a load keeps the password and the companion the record had.
template <class R, class TMembers> void ExpectValuesRoundTrip(TMembers members)
{
    R original;
    original.m_strPassword = "SECR";
    const std::vector<int64_t> values = FillDistinct(members(original));
    const Bytes bytes = StoreRecord(original);
    EXPECT_EQ(bytes, Le32(values));

    R loaded;
    MarkUnsaved(loaded);
    const std::vector<int32_t> companion = CompanionRows(loaded);
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    const std::vector<int32_t*> loadedMembers = members(loaded);
    for (size_t i = 0; i < loadedMembers.size(); ++i)
        EXPECT_EQ(*loadedMembers[i], int32_t(values[i])) << "value " << i;
    EXPECT_EQ(loaded.m_strPassword, "AB12");
    EXPECT_EQ(CompanionRows(loaded), companion);
}

// The same record: a stream cut short throws and leaves every value as it was.
template <class R, class TMembers> void ExpectShortStreamLeavesValues(TMembers members)
{
    R source;
    FillDistinct(members(source));
    const Bytes bytes = StoreRecord(source);
    for (size_t cut : {size_t(0), size_t(1), bytes.size() / 2, bytes.size() - 1})
    {
        R record;
        for (int32_t* member : members(record))
            *member = 42;
        EXPECT_TRUE(LoadRecordThrows(record, Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut))))
            << cut << " bytes";
        for (int32_t* member : members(record))
            EXPECT_EQ(*member, 42) << "after a stream cut at " << cut << " bytes";
    }
}
