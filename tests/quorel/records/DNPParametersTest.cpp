/*
 * Checks the DNP settings record: its defaults, the byte layout of its parameters and points, and
 * its handling of damaged input. Small builders assemble streams by hand from 27 parameters, a
 * point count and the points, which the tests compare with stored bytes or load into a record.
 * Mapped points belong to one record, in a list for each point type, while the master lists are
 * shared through CDNPdata. A successful load empties the master lists and a failed one leaves them
 * alone, so the fixture clears them after each test.
 */
#include "RecordBytes.h"

#include "quorel/records/DNPParameters.h"
#include "quorel/records/RecordClasses.h"

#include <gmock/gmock.h>

#include <string>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A text as the settings stream holds it (lengths below 255: one length byte).
Bytes Text(const std::string& text)
{
    Bytes out = {uint8_t(text.size())};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// A point as the stream holds it: number, variable, class, type.
Bytes Point(int32_t number, const std::string& variable, const std::string& pointClass, const std::string& type)
{
    // The type comes last, so a reader knows which list a point belongs to only after reading all
    // of it.
    Bytes out = Le32({number});
    for (const std::string& text : {variable, pointClass, type})
    {
        const Bytes t = Text(text);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::vector<int64_t> Params(int64_t first)
{
    // Counting up gives each slot its own value: Params(100) ends with 126 at index 26.
    std::vector<int64_t> params;
    for (int i = 0; i < CDNPParameters::kParams; ++i)
        params.push_back(first + i);
    return params;
}

CPointMapData MakePoint(const std::string& type, int32_t number, const std::string& variable)
{
    // Class and offset are the same for all points made here. The offset is not stored, so after a
    // load it must read back empty instead of "7".
    CPointMapData point;
    point.m_strType = type;
    point.m_nPoint = number;
    point.m_strVariable = variable;
    point.m_strClass = "1";
    point.m_strOffset = "7";
    return point;
}

std::vector<std::string> Variables(const CPointMapData::CList& list)
{
    std::vector<std::string> out;
    for (const CPointMapData& point : list)
        out.push_back(point.m_strVariable);
    return out;
}

class DNPParametersTest : public testing::Test
{
protected:
    // Runs after a failed assertion too, so master points left by one test do not reach the next.
    void TearDown() override
    {
        for (int type = 0; type < CDNPdata::kPointTypes; ++type)
            CDNPdata::MasterList(type)->clear();
    }
};

TEST_F(DNPParametersTest, DefaultsAndTheStreamOfARecordWithoutPoints)
{
    CDNPParameters dnp;
    // Initialize resets these two flags but keeps the master file name set below.
    dnp.m_bSelectSettings = dnp.m_bSelectPointMap = 1;
    dnp.m_strMasterFile = "kept";
    dnp.Initialize();
    EXPECT_THAT(dnp.m_nParams,
                ElementsAre(0, 3000, 0, 5, 0, 0, 0, 0, 0, 0, 82, 82, 82, 82, 82, 82, 82, 0, 1, 3, 3, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(dnp.m_nRangeRows, ElementsAre(132, 132, 133, 132, 133, 133, 133, 133, 133, 133, 133));
    EXPECT_EQ(dnp.m_bSelectSettings, 0);
    EXPECT_EQ(dnp.m_bSelectPointMap, 0);
    EXPECT_EQ(dnp.m_strMasterFile, "kept");

    const Bytes bytes = StoreRecord(dnp);
    // 27 parameters and the point count make 28 values of four bytes.
    ASSERT_EQ(bytes.size(), 112u);
    std::vector<int64_t> values(std::begin(dnp.m_nParams), std::end(dnp.m_nParams));
    values.push_back(0);
    EXPECT_EQ(bytes, Le32(values));

    CDNPParameters loaded;
    // A mapped point and a master point are planted first, because a stream without points must
    // still clear the lists.
    loaded.m_aMappedList[CDNPdata::kAnalogInput].push_back(MakePoint("AI", 1, "IA"));
    CDNPdata::MasterList(CDNPdata::kBinaryInputs)->push_back(MakePoint("BI", 2, "52A"));
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_THAT(loaded.m_nParams, ElementsAreArray(dnp.m_nParams));
    for (const auto& list : loaded.m_aMappedList)
        EXPECT_THAT(list, IsEmpty());
    EXPECT_THAT(*CDNPdata::MasterList(CDNPdata::kBinaryInputs), IsEmpty()) << "loading empties the master lists";

    ASSERT_NE(FindRecordClass("CDNPParameters"), nullptr);
    ASSERT_NE(FindRecordClass("CPointMapData"), nullptr);
}

TEST_F(DNPParametersTest, PointsAreStoredInTypeOrderWithFourOfTheirFields)
{
    CDNPParameters dnp;
    dnp.Initialize();
    // The analog point is added first but expected third: the stream goes by type index, and
    // within a type by the order of the list.
    CPointMapData ai = MakePoint("AI", 12, "Phase A Current");
    ai.m_strColumn4 = "x";
    ai.m_strComma = ",";
    ai.m_strExtra = "extra";
    dnp.m_aMappedList[CDNPdata::kAnalogInput].push_back(ai);
    dnp.m_aMappedList[CDNPdata::kBinaryInputs].push_back(MakePoint("BI", 3, "52A"));
    dnp.m_aMappedList[CDNPdata::kBinaryInputs].push_back(MakePoint("BI", 4, "52B"));
    dnp.m_aMappedList[CDNPdata::kCounterEvent].push_back(MakePoint("EVCNT", 70000, "KSI"));

    const Bytes bytes = StoreRecord(dnp);
    std::vector<int64_t> params(std::begin(dnp.m_nParams), std::end(dnp.m_nParams));
    // 70000 does not fit in 16 bits, so this also checks that the point number keeps its full four
    // bytes.
    EXPECT_EQ(bytes, Join({Le32(params), Le32({4}), Point(3, "52A", "1", "BI"), Point(4, "52B", "1", "BI"),
                           Point(12, "Phase A Current", "1", "AI"), Point(70000, "KSI", "1", "EVCNT")}));
    // After a store the member holds the total over the lists, here 2 + 1 + 1.
    EXPECT_EQ(dnp.m_nPointCount, 4);

    CDNPParameters loaded;
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(loaded.m_nPointCount, 4);
    EXPECT_THAT(Variables(loaded.m_aMappedList[CDNPdata::kBinaryInputs]), ElementsAre("52A", "52B"));
    ASSERT_EQ(loaded.m_aMappedList[CDNPdata::kAnalogInput].size(), 1u);
    const CPointMapData& back = loaded.m_aMappedList[CDNPdata::kAnalogInput][0];
    EXPECT_EQ(back.m_nPoint, 12);
    EXPECT_EQ(back.m_strClass, "1");
    EXPECT_EQ(back.m_strType, "AI");
    EXPECT_EQ(back.m_strColumn4, "") << "the columns a file does not keep read back empty";
    EXPECT_EQ(back.m_strOffset, "");
    EXPECT_EQ(back.m_strComma, "");
    EXPECT_EQ(back.m_strExtra, "");
    EXPECT_THAT(Variables(loaded.m_aMappedList[CDNPdata::kCounterEvent]), ElementsAre("KSI"));
}

TEST_F(DNPParametersTest, EveryTypeLoadsIntoItsOwnListAndAnUnknownTypeEndsThePoints)
{
    // Six points are announced, but type codes are matched by case, so "bi" in fifth place is
    // unknown. The four before it are kept, the sixth is dropped, and the load reports no error.
    const Bytes bytes = Join({Le32(Params(100)), Le32({6}), Point(1, "ao", "0", "AO"), Point(2, "bi", "1", "BI"),
                              Point(3, "evcnt", "2", "EVCNT"), Point(4, "bos", "3", "BOS"),
                              Point(5, "lower", "1", "bi"), Point(6, "never read", "1", "AI")});
    CDNPParameters loaded;
    ASSERT_FALSE(LoadRecordThrows(loaded, bytes));
    EXPECT_EQ(loaded.m_nParams[0], 100);
    EXPECT_EQ(loaded.m_nParams[26], 126);
    EXPECT_THAT(Variables(loaded.m_aMappedList[CDNPdata::kAnalogOutput]), ElementsAre("ao"));
    EXPECT_THAT(Variables(loaded.m_aMappedList[CDNPdata::kBinaryInputs]), ElementsAre("bi"));
    EXPECT_THAT(Variables(loaded.m_aMappedList[CDNPdata::kCounterEvent]), ElementsAre("evcnt"));
    EXPECT_THAT(Variables(loaded.m_aMappedList[CDNPdata::kBinaryOutputStatus]), ElementsAre("bos"));
    EXPECT_THAT(loaded.m_aMappedList[CDNPdata::kAnalogInput], IsEmpty()) << "points after the unknown type are dropped";

    // Code and index must undo each other, or a stored point would load into another type's list.
    for (int type = 0; type < CDNPdata::kPointTypes; ++type)
        EXPECT_EQ(CDNPdata::TypeIndex(CDNPdata::TypeCode(type)), type);
    EXPECT_EQ(CDNPdata::TypeIndex("bi"), -1);
    EXPECT_STREQ(CDNPdata::TypeName(CDNPdata::kCounterEvent), "Counter Event");
    // Number 22 still has a name, while 23 gives a null pointer that a caller has to check for.
    EXPECT_STREQ(CDNPdata::ControlName(22), "ULO8");
    EXPECT_EQ(CDNPdata::ControlName(23), nullptr);
}

TEST_F(DNPParametersTest, ADamagedStreamChangesNothing)
{
    CDNPParameters before;
    before.Initialize();
    before.m_aMappedList[CDNPdata::kCounter].push_back(MakePoint("CNT", 9, "kept"));
    CDNPdata::MasterList(CDNPdata::kCounter)->push_back(MakePoint("CNT", 8, "master"));

    const Bytes good = Join({Le32(Params(-5)), Le32({2}), Point(1, "a", "1", "BI"), Point(2, "b", "1", "BI")});
    // The good stream has 108 + 4 + 2 * 11 = 134 bytes, so without its last byte the type text
    // "BI" ends after the B. Fifty bytes stop two bytes into the 13th parameter. The last row
    // announces 2147483647 points and holds one.
    const Bytes rows[] = {
        Bytes(good.begin(), good.end() - 1),                                   // cut inside the last point's type text
        Bytes(good.begin(), good.begin() + 50),                                // cut inside the parameters
        Join({Le32(Params(0)), Le32({0x7FFFFFFF}), Point(1, "a", "1", "BI")}), // a count far beyond the stream
    };
    for (const Bytes& bytes : rows)
    {
        // Each row gets a new copy of the record, but the master list is shared and must survive
        // all three failures.
        CDNPParameters record = before;
        EXPECT_TRUE(LoadRecordThrows(record, bytes));
        EXPECT_THAT(record.m_nParams, ElementsAreArray(before.m_nParams));
        EXPECT_THAT(Variables(record.m_aMappedList[CDNPdata::kCounter]), ElementsAre("kept"));
        // Since a successful load empties this list, the clearing has to wait until the whole
        // stream has been read.
        EXPECT_THAT(Variables(*CDNPdata::MasterList(CDNPdata::kCounter)), ElementsAre("master"));
    }

    // A negative count is not treated as damage: -3 loads as no points and does not throw.
    CDNPParameters negative;
    ASSERT_FALSE(LoadRecordThrows(negative, Join({Le32(Params(0)), Le32({-3})})));
    for (const auto& list : negative.m_aMappedList)
        EXPECT_THAT(list, IsEmpty());
}

TEST_F(DNPParametersTest, AMappedPointTakesTheFirstMasterPointOfItsVariableOut)
{
    CPointMapData::CList master = {MakePoint("BI", 1, "52A"), MakePoint("BI", 2, "Dup"), MakePoint("BI", 3, "Dup"),
                                   MakePoint("BI", 4, "52B")};
    // The numbers 9 to 11 match no master point, so the variable alone decides. Case counts, and
    // "52a" therefore leaves "52A" in place.
    CPointMapData::CList mapped = {MakePoint("BI", 9, "Dup"), MakePoint("BI", 10, "52a"), MakePoint("BI", 11, "52B")};
    // Each match removes one master point: "Dup" takes number 2 and "52B" takes number 4, which
    // leaves 1 and 3. The mapped list itself is not changed.
    CPointMapData::RemoveMappedPointsOfType(mapped, master);
    ASSERT_THAT(Variables(master), ElementsAre("52A", "Dup"));
    EXPECT_EQ(master[1].m_nPoint, 3) << "the second of two equal variables stays";
    EXPECT_THAT(Variables(mapped), ElementsAre("Dup", "52a", "52B"));
}
} // namespace
