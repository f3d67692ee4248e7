// This program links the shell without the plug-in's string table, as a tool that reads the history files might.
#include "vyrpad/shell/VyrHistoryFile.h"

#include "resources/vyrpad/Resource.h"

#include "platform/ResourceModule.h"
#include "tests/support/StringFaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
using namespace vyr;
using namespace std::string_literals;
using testing::Contains;

// Without the plug-in's table, the history file's title used to be empty or the program's text of the same number,
// and a good file was refused with the program's "Invalid Time Entry.  Minutes and Seconds must be from 1 to 59.".
TEST(VyrStringsWithoutTheirTable, AreStringFaultsNeverTheProgramsTexts)
{
    ASSERT_EQ(CResourceModule::Find(kVyrpadModuleName), nullptr) << "this program must not link the plug-in's table";
    ASSERT_NE(CResourceModule::GetProgram(), nullptr) << "the program's table is there, with other texts";
    CStringFaultCatcher catcher;

    CVyrHistoryRecords records;
    CHistoryTextHeader header;
    header.m_strCatalog = "831R0402-61110";
    std::ostringstream out;
    ASSERT_TRUE(CVyrHistoryFile::Write(out, kHistorySummary, header, records));
    EXPECT_EQ(out.str().substr(0, out.str().find('\0')), "[missing string 45400]");

    std::istringstream good("VYR Operation Summary\0\r\n"s +
                            "1000\r\n831R0402-61110\r\nV2.40\r\n3.01x\r\n"
                            "07/14/2003   15:30:00\r\nXFMR-1\r\n\r\n1, 2, 3, 4, 5, 6, 7\r\n");
    std::string error;
    EXPECT_FALSE(CVyrHistoryFile::Read(good, kHistorySummary, records, header, error));
    EXPECT_EQ(error, "[missing string 45402]");

    EXPECT_THAT(catcher.Faults(), Contains("the Vyrpad string table is not loaded: string 45400 was read"));
    EXPECT_THAT(catcher.Faults(), Contains("the Vyrpad string table is not loaded: string 45402 was read"));
}
} // namespace
