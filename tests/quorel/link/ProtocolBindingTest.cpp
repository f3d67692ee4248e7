/*
 * Loads small fake protocol libraries, and the real one, and checks that their exports are bound
 * to the program's function pointers as a whole or not at all. A test first puts a library name in
 * ProtocolLibraryNames, then loads; the loader fills the p-prefixed pointers and hProtocolDll, and
 * the Proto wrappers call through those pointers, giving 0 while they are null. Names, pointers
 * and link slots are shared by the whole process, so the fixture resets them after each test.
 */
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/records/UnitInfo.h"

#include "platform/SharedLibrary.h"
#include "tests/quorel/link/MissingExports.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <iostream>
#include <utility>
#include <vector>

namespace
{
// These are bare names; CSharedLibrary turns one into a file name in the program's folder, as
// IsLoaded does below.
constexpr const char* kComplete = "FakeKzrComplete";
constexpr const char* kWithoutLastName = "FakeKzrWithoutLastName"; // lacks SendDNP_PointMap
constexpr const char* kWithoutCommTest = "FakeKzrWithoutCommTest";
constexpr const char* kLmox = "FakeLmoxProtocol";

// Every export pointer with its name, in binding order.
std::vector<std::pair<std::string, void*>> ExportPointers()
{
    // The common list takes two row macros and both are the same here, so its rows and those of
    // the KZR list land in one vector. The pointer values are read at this moment; a later binding
    // needs a new call.
    std::vector<std::pair<std::string, void*>> pointers;
#define POINTER_ROW(name, result, params, args) pointers.emplace_back(#name, reinterpret_cast<void*>(p##name));
    QUOREL_KZR_COMMON_EXPORTS(POINTER_ROW, POINTER_ROW)
    QUOREL_KZR_EXPORTS(POINTER_ROW)
#undef POINTER_ROW
    return pointers;
}

size_t BoundCount()
{
    size_t n = 0;
    // Counts afresh on each call, so a test can compare before and after a load. The LMOX pointer
    // is in neither list and does not count.
    for (const auto& [name, pointer] : ExportPointers())
        n += pointer != nullptr;
    return n;
}

// Whether the library file of a name is loaded in this process at all.
bool IsLoaded(const std::string& name)
{
    const std::string path = CSharedLibrary::ProgramFolder() + "/" + CSharedLibrary::FileName(name);
    // RTLD_NOLOAD gives a handle only when the library is already in the process, but that handle
    // is one more reference. It has to be closed again, or asking would itself keep the library
    // loaded.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

class ProtocolBindingTest : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so a test that stops halfway leaves no bound pointer or
    // changed name to the next one.
    void TearDown() override
    {
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        ProtocolLibraryNames() = {};
    }
};

TEST_F(ProtocolBindingTest, WrappersReturnZeroWhileUnbound)
{
    // The rest of the test means something only if no earlier test left an export bound.
    ASSERT_EQ(BoundCount(), 0u);
    CUnitInfo unit;
    unit.m_dwSerialNumber = 77;
    EXPECT_EQ(ProtoGetUnitInfo(&unit), 0);
    EXPECT_EQ(unit.m_dwSerialNumber, 77u) << "an unbound wrapper touches nothing";
    EXPECT_EQ(ProtoGetConfig(nullptr), 0);
    EXPECT_EQ(ProtoDfrNtoHs(0x1234), 0);
    EXPECT_EQ(ProtoDfrHtoNl(0x12345678), 0u);
    EXPECT_EQ(ProtoCommTest(), 0);
    EXPECT_EQ(ProtoProtocolDllTest(1), 0);
    EXPECT_EQ(ProtoProtocolInstance(3, 4), 0);
    // The setters have no result to compare here; the test is that calling them with null pointers
    // returns at all.
    ProtoSetCommPortHandle(5);
    ProtoSetUnitAddress(5);
}

TEST_F(ProtocolBindingTest, CompleteLibraryBindsEveryExportOfBothLists)
{
    ProtocolLibraryNames().m_strKzr = kComplete;
    CSharedLibrary* handle = nullptr;
    std::string message = "untouched";
    ASSERT_EQ(LoadKzrProtocol(handle, &message), 1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle, hProtocolDll);
    EXPECT_EQ(message, "untouched") << "a successful load has nothing to say";

    const auto pointers = ExportPointers();
    // The count is that of both lists together, so adding or dropping an export in either one
    // means changing this number.
    ASSERT_EQ(pointers.size(), 102u);
    // Each name is looked up a second time in the loaded library, so a pointer bound to another
    // export's address shows up by name.
    for (const auto& [name, pointer] : pointers)
        EXPECT_EQ(pointer, handle->Symbol(name.c_str())) << name;
    EXPECT_EQ(ProtoCommTest(), 1);
    EXPECT_EQ(ProtoDfrNtoHs(0x1234), 1);
    EXPECT_EQ(ProtoSendDNP_PointMap("map.dnp", ""), 1);
}

TEST_F(ProtocolBindingTest, LibraryLackingOneExportIsRefusedAsAWhole)
{
    for (const char* name : {kWithoutLastName, kWithoutCommTest})
    {
        SCOPED_TRACE(name);
        ProtocolLibraryNames().m_strKzr = name;
        // The handle starts out non-null on purpose: a refused load must set it to null, not just
        // leave it alone.
        CSharedLibrary other;
        CSharedLibrary* handle = &other;
        std::string message;
        EXPECT_EQ(LoadKzrProtocol(handle, &message), 0);
        EXPECT_EQ(handle, nullptr);
        EXPECT_EQ(hProtocolDll, nullptr);
        EXPECT_EQ(BoundCount(), 0u);
        EXPECT_TRUE(message.empty()) << "a binding failure shows no message: " << message;
        EXPECT_FALSE(IsLoaded(name)) << "the refused library is released";
        EXPECT_EQ(ProtoGetSettings(nullptr), 0);
        EXPECT_EQ(ProtoCommTest(), 0);
    }
}

TEST_F(ProtocolBindingTest, EachListStopsAtItsFirstMissingName)
{
    CSharedLibrary withoutLast;
    ASSERT_TRUE(withoutLast.Load(kWithoutLastName)) << withoutLast.ErrorText();
    // The missing name is the last of the KZR list, so the common list binds fully and the KZR
    // list fails only at its end.
    EXPECT_EQ(BindCommonExports(&withoutLast), 1);
    EXPECT_EQ(BindKzrExports(&withoutLast), 0);
    EXPECT_NE(pGetDNP_PointMap, nullptr) << "names bound before the missing one stay bound until unloaded";
    EXPECT_EQ(pSendDNP_PointMap, nullptr);
    // The first library did export CommTest. Without clearing, pCommTest could still hold that
    // address and the null check below would not speak for the second library alone.
    ClearProtocolPointers();

    CSharedLibrary withoutCommTest;
    ASSERT_TRUE(withoutCommTest.Load(kWithoutCommTest)) << withoutCommTest.ErrorText();
    EXPECT_EQ(BindCommonExports(&withoutCommTest), 0);
    // GetProgCurveData comes before CommTest in the common list, so it is already bound when the
    // binding stops.
    EXPECT_NE(pGetProgCurveData, nullptr);
    EXPECT_EQ(pCommTest, nullptr);
    EXPECT_EQ(BindKzrExports(&withoutCommTest), 1) << "CommTest belongs to the common list only";
    ClearProtocolPointers();

    EXPECT_EQ(BindCommonExports(nullptr), 0);
    EXPECT_EQ(BindKzrExports(nullptr), 0);
}

TEST_F(ProtocolBindingTest, MissingLibraryGivesTheLoadersText)
{
    ProtocolLibraryNames().m_strKzr = "NoSuchProtocol";
    CSharedLibrary* handle = nullptr;
    std::string message;
    EXPECT_EQ(LoadKzrProtocol(handle, &message), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_NE(message.find("libNoSuchProtocol.so"), std::string::npos) << message;
    EXPECT_EQ(LoadKzrProtocol(handle), 0) << "the message is optional";
}

TEST_F(ProtocolBindingTest, LmoxLibraryUnbindsTheKzrExportsWithoutFreeingThem)
{
    ProtocolLibraryNames().m_strKzr = kComplete;
    ProtocolLibraryNames().m_strLmox = kLmox;
    CSharedLibrary* kzr = nullptr;
    ASSERT_EQ(LoadKzrProtocol(kzr), 1);
    // ProtocolInstance is not among the KZR exports, so its wrapper stays unbound and gives 0 even
    // with a complete KZR library.
    EXPECT_EQ(ProtoProtocolInstance(3, 4), 0);

    CSharedLibrary* lmox = nullptr;
    ASSERT_EQ(LoadLmoxProtocol(lmox), 1);
    EXPECT_EQ(hProtocolDll, lmox);
    EXPECT_EQ(BoundCount(), 0u);
    EXPECT_EQ(ProtoGetSettings(nullptr), 0);
    EXPECT_TRUE(IsLoaded(kComplete)) << "KzrProtocol stays loaded";
    // The fake delivers 3 * 100 + 4 = 304. With a first argument of 0 it returns failure, which
    // the wrapper turns into 0.
    EXPECT_EQ(ProtoProtocolInstance(3, 4), 304);
    EXPECT_EQ(ProtoProtocolInstance(0, 4), 0) << "a failed call delivers nothing";

    // And back: the KZR library binds again, which unbinds the LMOX one.
    ASSERT_EQ(LoadKzrProtocol(kzr), 1);
    EXPECT_EQ(ProtoCommTest(), 1);
    EXPECT_EQ(ProtoProtocolInstance(3, 4), 0);
}

TEST_F(ProtocolBindingTest, LmoxLibraryWithoutItsExportIsRefused)
{
    // A KZR library serves as the wrong kind of LMOX library: the file loads, but it has no
    // ProtocolInstance, so it must be released again.
    ProtocolLibraryNames().m_strLmox = kComplete;
    CSharedLibrary* lmox = nullptr;
    EXPECT_EQ(LoadLmoxProtocol(lmox), 0);
    EXPECT_EQ(lmox, nullptr);
    EXPECT_EQ(hProtocolDll, nullptr);
    EXPECT_FALSE(IsLoaded(kComplete));

    ProtocolLibraryNames().m_strLmox = "NoSuchLmoxProtocol";
    EXPECT_EQ(LoadLmoxProtocol(lmox), 0);
}

// The protocol library itself, as the program loads it: bound as a whole once it has every name of both lists,
// refused as a whole while it lacks any (exports still being written). The names it lacks are printed.
TEST_F(ProtocolBindingTest, RealProtocolLibraryIsBoundAllOrNothing)
{
    const std::string missing = MissingKzrExports("KzrProtocol");
    // An empty list also comes back when the library could not be loaded. Stopping here keeps that
    // case from being taken for a complete library.
    ASSERT_FALSE(HasFailure());

    CSharedLibrary* handle = nullptr;
    std::string message;
    const int bound = LoadKzrProtocol(handle, &message);
    EXPECT_TRUE(message.empty()) << "the library itself loads: " << message;
    if (missing.empty())
    {
        ASSERT_EQ(bound, 1);
        ASSERT_NE(handle, nullptr);
        for (const auto& [name, pointer] : ExportPointers())
            EXPECT_EQ(pointer, handle->Symbol(name.c_str())) << name;
        EXPECT_EQ(ProtoProtocolDllTest(0), 20);
        EXPECT_EQ(ProtoProtocolDllTest(7), 10);
        return;
    }
    std::cout << "KzrProtocol does not export yet:" << missing << "\n";
    RecordProperty("MissingExports", missing);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(hProtocolDll, nullptr);
    EXPECT_EQ(BoundCount(), 0u) << "nothing stays bound of a refused library";
    EXPECT_EQ(ProtoProtocolDllTest(7), 0);
}

int g_nWcapCalls = 0;
int RecordWcapCall(CWaveCapture* headers, CWcapDataRecd* record)
{
    ++g_nWcapCalls;
    // The result is 7 only when both arguments arrive in their places, and -7 otherwise. Neither
    // is the 0 of an unbound wrapper, so the three cases can be told apart.
    return reinterpret_cast<intptr_t>(headers) == 0x10 && reinterpret_cast<intptr_t>(record) == 0x20 ? 7 : -7;
}

TEST_F(ProtocolBindingTest, WrappersPassArgumentsAndResultsUnchanged)
{
    pGetWcapRecord = &RecordWcapCall;
    // The two addresses are only compared as numbers and never read through, so they need not
    // point to records.
    EXPECT_EQ(ProtoGetWcapRecord(reinterpret_cast<CWaveCapture*>(0x10), reinterpret_cast<CWcapDataRecd*>(0x20)), 7);
    EXPECT_EQ(g_nWcapCalls, 1);
    pGetWcapRecord = nullptr;
    EXPECT_EQ(ProtoGetWcapRecord(nullptr, nullptr), 0);
    EXPECT_EQ(g_nWcapCalls, 1);
}
} // namespace
