/*
 * Checks the rules behind the register list, security mask, message and user register pages
 * without opening a window. The calls take ids, values or records and return labels, texts or a
 * new mask, so the state sits in what is passed in; the register list is different and keeps a
 * changed flag between Open and Result. Where a dialog result is returned, 1 stands for accepted
 * changes and 2 for a cancel or no change.
 */
#include "quorel/common/GlobalRegisterRules.h"
#include "quorel/common/MiscellaneousRules.h"
#include "quorel/controls/model/UserRegisterChoices.h"

#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// ---- Register list and security mask ---------------------------------------------------------------------

TEST(GlobalRegisterRules, ThirtyTwoValuesWithTheirLabelsAndFields)
{
    // Label ids are not one run: values 1 and 18 are 17 ids apart, then 19 skips to 2926, and 32
    // lies 26 ids after 19 although it is just 13 values later. The id can't be computed as the
    // value plus a constant.
    EXPECT_EQ(GlobalRegisterRules::LabelOf(1), 2907);
    EXPECT_EQ(GlobalRegisterRules::LabelOf(18), 2924);
    EXPECT_EQ(GlobalRegisterRules::LabelOf(19), 2926);
    EXPECT_EQ(GlobalRegisterRules::LabelOf(32), 2952);
    EXPECT_EQ(GlobalRegisterRules::LabelOf(33), -1);
    // The ends of the field run fit value = id - 2138. Values start at 1, so an unknown field can
    // give 0, whereas an unknown label gives -1.
    EXPECT_EQ(GlobalRegisterRules::ValueOfField(2139), 1);
    EXPECT_EQ(GlobalRegisterRules::ValueOfField(2170), 32);
    EXPECT_EQ(GlobalRegisterRules::ValueOfField(2171), 0);
    EXPECT_EQ(GlobalRegisterRules::ValueOfField(2138), 0);
    EXPECT_EQ(GlobalRegisterRules::RowLabel("Register", 7), "Register 7");
    EXPECT_EQ(GlobalRegisterRules::RowLabel("Setting", 32), "Setting 32");
}

// Result gives 1 when the run is accepted with the flag set, and 2 otherwise. Open clears the
// flag; without that, a list used for a second run would report the first run's change again.
TEST(GlobalRegisterRules, TheChangedFlagHoldsForOneRunOnly)
{
    GlobalRegisterRules::CRegisterList list;
    list.Open();
    list.m_bChanged = 1; // the value editor changed a value
    EXPECT_EQ(list.Result(true), 1);
    EXPECT_EQ(list.Result(false), 2) << "Cancel";
    list.Open();
    EXPECT_EQ(list.Result(true), 2) << "the next run starts unchanged";
}

TEST(GlobalRegisterRules, SecurityMaskFieldsShowOffForASetBit)
{
    using namespace GlobalRegisterRules;
    const CMaskTexts texts{" Off", " On  "};
    for (int nGroup = 0; nGroup < GlobalRegisterRules::kGroups; ++nGroup)
        EXPECT_EQ(GroupText(0x0005, nGroup, texts), nGroup == 0 || nGroup == 2 ? " Off" : " On  ") << nGroup;
    std::string shown = GroupText(0x0005, 0, texts);
    // ToggleGroup returns the new mask and also rewrites the text passed to it, so the two stay in
    // step: clearing bit 0 of 0x0005 leaves 0x0004, and the text turns to On.
    uint32_t dwMask = ToggleGroup(0x0005, GroupOfField(2171), shown, texts);
    EXPECT_EQ(dwMask, 0x0004u);
    EXPECT_EQ(shown, " On  ");
    // Bits 16 to 31 survive any number of clicks.
    dwMask = 0xFFFF0000;
    for (int n = 0; n < 5; ++n)
    {
        // The text is taken from the mask again before each click, so both agree when the toggle
        // runs. Bit 15 starts clear and five clicks, an odd number, leave it set: 0xFFFF8000.
        shown = GroupText(dwMask, 15, texts);
        dwMask = ToggleGroup(dwMask, GroupOfField(2186), shown, texts);
    }
    EXPECT_EQ(dwMask, 0xFFFF8000u);
    EXPECT_EQ(GroupOfField(2187), -1);
    // Bit 16 exists in the word, but no group owns it, so the mask comes back unchanged.
    EXPECT_EQ(ToggleGroup(0x1234, 16, shown, texts), 0x1234u);
}

// The mask is held twice, in m_nMessageCount of the messages and in m_nMapHeader1 of the mapping,
// and a store has to reach both or they would disagree. The return value tells whether the mask
// was a new one.
TEST(GlobalRegisterRules, AnAcceptedMaskGoesIntoBothRecordsOnlyWhenItChanged)
{
    CUserDisplayMsgs messages;
    messages.Initialize();
    CGlobRegMapping mapping;
    mapping.Initialize();
    messages.m_nMessageCount = mapping.m_nMapHeader1 = 0x0005;
    EXPECT_FALSE(GlobalRegisterRules::StoreSecurityMask(0x0005, messages, mapping));
    EXPECT_TRUE(GlobalRegisterRules::StoreSecurityMask(0x0004, messages, mapping));
    EXPECT_EQ(messages.m_nMessageCount, 0x0004);
    EXPECT_EQ(mapping.m_nMapHeader1, 0x0004);
}

// ---- Miscellaneous ---------------------------------------------------------------------------------------

TEST(MiscellaneousRules, TheCatalogOffersTheMaskAndTheCommunicationsConfig)
{
    // Two parts of the catalog count. With 0412 the last digit decides: 4 offers the mask, 1 the
    // communications config, 0 neither. With the ending kept the same, 0413 has no mask while
    // 0412, 0414 and 0418 do. A short or empty catalog offers neither.
    const struct
    {
        const char* m_szCatalog;
        bool m_bMask;
        bool m_bConfig;
    } cases[] = {
        {"830R0412-61114", true, false}, {"830R0414-61114", true, false},
        {"830R0418-61114", true, false}, {"830R0413-61114", false, false},
        {"830R0412-61111", false, true}, {"830R0412-61110", false, false},
        {"830R0412", false, false},      {"", false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MiscellaneousRules::OffersSecurityMask(c.m_szCatalog), c.m_bMask) << c.m_szCatalog;
        EXPECT_EQ(MiscellaneousRules::OffersCommunicationsConfig(c.m_szCatalog), c.m_bConfig) << c.m_szCatalog;
    }
}

TEST(MiscellaneousRules, MessageLinesOpenWithoutTrailingBlanksAndStoreAtMost19Characters)
{
    CUserDisplayMsgs messages;
    messages.Initialize();
    auto lines = MiscellaneousRules::LoadLines(messages);
    EXPECT_EQ(lines[0], "Message 1");
    EXPECT_EQ(lines[3], "Message 4");
    // The comparison runs against this copy of the loaded lines, not the record. Loading already
    // drops the trailing blank, so comparing with the record would report a change that nobody
    // made.
    const auto loaded = lines;
    EXPECT_EQ(MiscellaneousRules::MessagesResult(true, lines, loaded), 2);
    MiscellaneousRules::StoreLines(messages, lines);
    EXPECT_STREQ(messages.m_aszMessage[0], "Message 1") << "stored without the trailing blank";

    lines[1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    EXPECT_EQ(MiscellaneousRules::MessagesResult(true, lines, loaded), 1);
    EXPECT_EQ(MiscellaneousRules::MessagesResult(false, lines, loaded), 2);
    MiscellaneousRules::StoreLines(messages, lines);
    EXPECT_STREQ(messages.m_aszMessage[1], "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(messages.m_aszMessage[1][20], '\0');

    // A line of 21 bytes without a zero (a garbled file or relay reply) is read within its slot.
    std::memset(messages.m_aszMessage[2], 'X', sizeof messages.m_aszMessage[2]);
    // Storing stops at 19 characters, but loading may return the full 21, because a slot without a
    // zero ends at its size.
    EXPECT_EQ(MiscellaneousRules::LoadLines(messages)[2], std::string(21, 'X'));
}

// ---- User definable registers ----------------------------------------------------------------------------

TEST(UserRegisterChoices, TheButtonsOfTheThirtyTwoRegisters)
{
    using namespace UserRegisterChoices;
    // The rows are ends of id runs. From register 0 to 16 the id grows by 32, two per register; 17
    // comes directly after 16; from 17 to 27 it grows by 20, and from 28 to 31 by 3.
    const std::pair<int, int> rows[] = {{0, 2925}, {16, 2957}, {17, 2958}, {27, 2978}, {28, 2979}, {31, 2982}};
    for (const auto& [nRegister, nButton] : rows)
    {
        EXPECT_EQ(ButtonOf(nRegister), nButton) << nRegister;
        EXPECT_EQ(RegisterOfButton(nButton), nRegister) << nButton;
    }
    EXPECT_EQ(RegisterOfButton(2926), -1);
    EXPECT_EQ(HeaderOf(31), "Register 32");
}

TEST(UserRegisterChoices, TheFourChoiceTables)
{
    using namespace UserRegisterChoices;
    CUserReg reg;
    reg.Initialize();
    const std::vector<std::string> types = {"Offset Bipolar (LSB)",    "Bipolar (LSB)",          "Unipolar (LSB)",
                                            "Negative Unipolar (LSB)", "Offset Bipolar (MSB)",   "Bipolar (MSB)",
                                            "Unipolar (MSB)",          "Negative Unipolar (MSB)"};
    const std::vector<std::string> sizes = {"1 Bit", "4 Bit", "8 Bit", "12 Bit", "16 Bit"};
    const std::vector<std::string> kinds = {"Normal",          "Remainder", "Phase Current",
                                            "Neutral Current", "Voltage",   "Power"};
    const std::vector<std::string> formats = {"Unsigned 16 Bit", "Unsigned 32 Bit", "Signed 16 Bit", "Signed 32 Bit"};
    auto Table = [&](int nRow)
    {
        const auto choices = Choices(reg, nRow);
        return std::vector<std::string>(choices.begin(), choices.end());
    };
    EXPECT_EQ(Table(CUserReg::kRowDestinationType), types);
    EXPECT_EQ(Table(CUserReg::kRowDestinationSize), sizes);
    EXPECT_EQ(Table(CUserReg::kRowSourceScaleType), kinds);
    EXPECT_EQ(Table(CUserReg::kRowSourceDataType), formats);

    // Stored codes and their texts; the relay codes the MSB variants 8 to 11.
    const struct
    {
        int m_nRow;
        int32_t m_lCode;
        const char* m_szText;
    } codes[] = {
        {CUserReg::kRowDestinationType, 1, "Bipolar (LSB)"},
        {CUserReg::kRowDestinationType, 3, "Negative Unipolar (LSB)"},
        {CUserReg::kRowDestinationType, 8, "Offset Bipolar (MSB)"},
        {CUserReg::kRowDestinationType, 11, "Negative Unipolar (MSB)"},
        {CUserReg::kRowDestinationType, 4, "----"},
        {CUserReg::kRowDestinationType, 7, "----"},
        {CUserReg::kRowDestinationType, 12, "----"},
        {CUserReg::kRowDestinationType, -1, "----"},
        {CUserReg::kRowDestinationSize, 4, "16 Bit"},
        {CUserReg::kRowDestinationSize, 5, "----"},
        {CUserReg::kRowSourceScaleType, 5, "Power"},
        {CUserReg::kRowSourceScaleType, 6, "----"},
        {CUserReg::kRowSourceDataType, 3, "Signed 32 Bit"},
        {CUserReg::kRowSourceDataType, 4, "----"},
        {CUserReg::kRowSourceDataType, 0x7FFFFFFF, "----"},
    };
    // A code the row doesn't know gives the placeholder, also when it is negative or very large,
    // so it has to be checked before it can serve as an index.
    for (const auto& c : codes)
        EXPECT_EQ(ChoiceText(reg, c.m_nRow, c.m_lCode), c.m_szText) << c.m_nRow << " " << c.m_lCode;
    for (int nPosition = 0; nPosition < 8; ++nPosition)
    {
        const int32_t lCode = CodeOf(CUserReg::kRowDestinationType, nPosition);
        // Position and code differ for the destination type: positions 4 to 7 are stored as 8 to
        // 11, which is why the codes 4 to 7 have no text. PositionOf undoes the shift.
        EXPECT_EQ(lCode, nPosition < 4 ? nPosition : nPosition + 4);
        EXPECT_EQ(PositionOf(CUserReg::kRowDestinationType, lCode), nPosition);
    }
    // The scale type has no such shift: position 5 stays code 5 and does not become 9.
    EXPECT_EQ(CodeOf(CUserReg::kRowSourceScaleType, 5), 5);
}

TEST(UserRegisterChoices, ARegistersSixValuesMoveTogether)
{
    using namespace UserRegisterChoices;
    CUserReg reg;
    reg.Initialize();
    const CRegisterValues fresh = ValuesOf(reg, 31);
    EXPECT_EQ(fresh, (CRegisterValues{1, 1, 1, 2, 4, 3}));
    StoreValues(reg, 31, {100, 2, 11, 4, 5, 0});
    EXPECT_EQ(ValuesOf(reg, 31), (CRegisterValues{100, 2, 11, 4, 5, 0}));
    EXPECT_EQ(ValuesOf(reg, 30), fresh) << "the other registers stay";
    // Register numbers count from 1, so index 31 holds 32. That row is not among the six values
    // StoreValues writes.
    EXPECT_EQ(reg.m_aalRegister[CUserReg::kRowRegisterNumber][31], 32) << "the register number is not touched";
    StoreValues(reg, 32, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(ValuesOf(reg, 32), (CRegisterValues{})) << "an index outside the record reads and writes nothing";
}
} // namespace
