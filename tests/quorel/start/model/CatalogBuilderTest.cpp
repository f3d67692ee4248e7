/*
 * Checks the catalog builders, which keep a 14 character number in step with the option lists for
 * its positions, and the firmware choice that follows from such a number. A builder is given a
 * preset and started; after that it changes by choosing an item, by typing or by validating a
 * whole number, and the tests compare the number, the lists and the returned result. The case
 * tables build a new object for each case, so no state carries over. Results 1 to 14 name the
 * first position corrected with a warning, 0 means no warning, and 16 to 18 refuse the number as a
 * whole.
 */
#include "quorel/start/model/FirmwareVersionChoice.h"
#include "quorel/start/model/Kzr4300XCatalogBuilder.h"
#include "quorel/start/model/Kzr6100CatalogBuilder.h"
#include "quorel/start/model/Kzr6100XCatalogBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

// The characters a position's list offers now, in list order ('\0' for an empty item).
std::string ListChars(const CCatalogBuilder& builder, int nPosition)
{
    std::string chars;
    for (const CCatalogItem& item : builder.GetList(nPosition)->m_items)
        chars += item.m_cChar;
    return chars;
}

// The character selected in a position's list, or '?' when nothing is selected. The position must
// have a list: GetList gives null for the others, such as position 1 of the KZR6100X.
char CurrentChar(const CCatalogBuilder& builder, int nPosition)
{
    const CCatalogList* list = builder.GetList(nPosition);
    return list->m_nCurSel < 0 ? '?' : list->m_items[size_t(list->m_nCurSel)].m_cChar;
}

// Chooses the item that writes c in the list with this control id, as the user does in the dialog.
CCatalogValidation Choose(CCatalogBuilder& builder, int nListId, char c)
{
    // The checks here are EXPECT because the ASSERT macros return without a value and so do not
    // compile in a function that returns one.
    const int nPosition = builder.FindListPosition(nListId);
    EXPECT_GE(nPosition, 0) << nListId;
    const int nItem = builder.GetList(nPosition)->Find(c);
    EXPECT_GE(nItem, 0) << "no item " << c << " in list " << nListId;
    return builder.ChooseItem(nPosition, nItem);
}

// Builds a builder the way the tests need it: constructed, preset, started. The preset has to be
// set before Start, because Start decodes it into the list selections. The extra arguments go to
// the constructor, for example the firmware version 5.41.
template <class TBuilder, class... TArgs> std::unique_ptr<TBuilder> Started(const std::string& preset, TArgs... args)
{
    auto builder = std::make_unique<TBuilder>(args...);
    builder->SetCatalogNumber(preset);
    builder->Start();
    return builder;
}

// One number handed to ValidateCatalogNumber and what must come of it. A result of 0 does not mean
// the field equals the typed text: a missing dash or a protocol may have been filled in silently.
struct ValidationCase
{
    const char* m_pszTyped;
    int m_nResult;
    const char* m_pszField; // the number the edit box shows afterwards
    int m_nStringId;        // the warning's number in the program's string table
};

// Runs each case on a builder fresh from make, so a correction in one case cannot reach the next.
// As make is a plain function pointer, the lambdas passed in cannot capture, which is why the
// callers keep their builder in a static variable.
void CheckValidations(CCatalogBuilder& (*make)(), const std::vector<ValidationCase>& cases)
{
    for (const ValidationCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        CCatalogBuilder& builder = make();
        const CCatalogValidation validation = builder.ValidateCatalogNumber(c.m_pszTyped);
        EXPECT_EQ(validation.m_nResult, c.m_nResult);
        EXPECT_EQ(builder.GetCatalogNumber(), c.m_pszField);
        EXPECT_EQ(validation.m_nStringId, c.m_nStringId);
        // The result counts positions from 1 and the selection from 0: a replaced fifth character
        // gives result 5 and selection 4. Results outside 1 to 14, such as 0 or 16, select nothing
        // and give -1.
        EXPECT_EQ(validation.m_nSelect, c.m_nResult >= 1 && c.m_nResult <= 14 ? c.m_nResult - 1 : -1);
    }
}

// String table ids, not result codes. CCatalogBuilder has a kNotCompleted of its own, which is
// compared with m_nResult; the one here is compared with m_nStringId.
constexpr int kTooMany = 40003;
constexpr int kNotCompleted = 40004;
constexpr int kNotValid = 40005;
constexpr int kCorrected = 40006;

// The length alone does not decide a refusal. "830R041261110" and "830R0412-6111" both have 13
// characters, but the first lacks just the dash and is completed, while the second has its dash
// and gives 16. "830R04126-1110" has the full 14, yet gives 18 because its dash is at index 9
// instead of 8. After a refusal the field shows the preset again.
TEST(CatalogBuilder, Kzr6100XValidationAndReplacements)
{
    static std::unique_ptr<CKzr6100XCatalogBuilder> builder;
    const auto make = []() -> CCatalogBuilder&
    {
        // The assignment destroys the previous case's builder, so a reference from an earlier call
        // must not be used after this one.
        builder = Started<CKzr6100XCatalogBuilder>("830R0412-61110", 5.41f);
        return *builder;
    };
    CheckValidations(make, {
                               {"830R041261110", 0, "830R0412-61110", 0}, // the dash is inserted
                               {"830R0412-6111", 16, "830R0412-61110", kNotCompleted},
                               {"830R0412", 16, "830R0412-61110", kNotCompleted},
                               {"830R0412-611100", 17, "830R0412-61110", kTooMany},
                               {"830R04126-1110", 18, "830R0412-61110", kNotValid},
                               // A style that is neither ANSI nor IEC takes the style list's choice.
                               {"730R0412-61110", 1, "830R0412-61110", kCorrected},
                               {"8X0R0412-61110", 2, "830R0412-61110", kCorrected},
                               {"830X0412-61110", 4, "830R0412-61110", kCorrected},
                               // Only the IEC sensitive-earth relays have the special voltages; otherwise "4".
                               {"830R0012-61110", 6, "830R0412-61110", kCorrected},
                               {"930E4512-61110", 6, "930E4312-61110", kCorrected},
                               {"930E4012-61110", 0, "930E4012-61110", 0},
                               // Protocols follow the rear port: Modbus Plus carries only Modbus ...
                               {"830R0416-61110", 14, "830R0416-61114", kCorrected},
                               // ... and the Ethernet board gets UCA without a word.
                               {"830R041E-61110", 0, "830R041E-61116", 0},
                               {"830R041E-61117", 0, "830R041E-61117", 0},
                               {"830R0412-61113", 0, "830R0412-61113", 0}, // the auxiliary port's MTGX
                               {"830R0411-61113", 14, "830R0411-61110", kCorrected},
                               // The first replaced position is reported; later ones are corrected too.
                               {"730X0412-61119", 1, "830R0412-61110", kCorrected},
                           });
    // Releases the last builder inside the test; otherwise the static would hold it until the
    // program ends.
    builder.reset();

    // With the SE flag a replaced current range follows the current item: a standard current gives its SE range,
    // and an SE item gives its own character (mended: it wrote nothing, leaving the wrong character in place).
    for (const auto& [preset, expected] : std::vector<std::pair<std::string, std::string>>{
             {"830E1412-61110", "830E5412-61110"}, {"830E6412-61110", "830E6412-61110"}})
    {
        auto se = Started<CKzr6100XCatalogBuilder>(preset, 5.41f);
        // '7' is not among the sensitive-earth ranges, so both presets report position 5 and
        // differ just in the replacement: a current '1' becomes '5', a current '6' stays '6'.
        EXPECT_EQ(se->ValidateCatalogNumber("830E7412-61110").m_nResult, 5);
        EXPECT_EQ(se->GetCatalogNumber(), expected);
    }
}

// One static base pointer serves both models in turn. The same typed character can pass or fail by
// its neighbours: on the KZR4300X protocol '4' is kept behind port '4' but becomes '0' behind port
// '1', with result 14.
TEST(CatalogBuilder, Kzr4300XAndKzr6100ValidationAndReplacements)
{
    static std::unique_ptr<CCatalogBuilder> builder;
    CheckValidations(
        []() -> CCatalogBuilder&
        {
            builder = Started<CKzr4300XCatalogBuilder>("820R0412-61110", 5.41f, false);
            return *builder;
        },
        {
            {"920R0412-61110", 1, "820R0412-61110", kCorrected}, // always ANSI
            {"830R0412-61110", 2, "820R0412-61110", kCorrected},
            {"820E5412-61110", 0, "820E5412-61110", 0},
            {"820R5412-61110", 5, "820R0412-61110", kCorrected},
            {"820R0411-61110", 0, "820R0411-61110", 0},
            {"820R0411-61114", 14, "820R0411-61110", kCorrected},
            {"820R0414-61114", 0, "820R0414-61114", 0},
            {"820R0417-61110", 8, "820R0412-61110", kCorrected},
        });
    CheckValidations(
        []() -> CCatalogBuilder&
        {
            builder = Started<CKzr6100CatalogBuilder>("730V0412-61110");
            return *builder;
        },
        {
            {"830V0412-61110", 1, "730V0412-61110", kCorrected},
            {"737H0912-61110", 0, "737H0912-61110", 0},
            {"730V7412-61110", 5, "730V0412-61110", kCorrected},
            {"730V0412-61112", 0, "730V0412-61112", 0},
            {"730V0411-61112", 14, "730V0411-61110", kCorrected},
            {"730V0410-61110", 8, "730V0412-61110", kCorrected},
        });
    builder.reset();
}

// Start must select, in each list, the item that matches the preset, and leave the text alone.
TEST(CatalogBuilder, StartDecodesThePresetWithoutChangingIt)
{
    auto kzr6100x = Started<CKzr6100XCatalogBuilder>("830R0412-61110", 5.41f);
    EXPECT_EQ(kzr6100x->GetCatalogNumber(), "830R0412-61110");
    for (int pos = 0; pos < CCatalogBuilder::kLength; ++pos)
    {
        // Positions without a list compare '?' with '?' and pass. Where there is a list, '?' from
        // CurrentChar means no selection and fails against the number's character.
        const char cExpected = kzr6100x->GetList(pos) ? kzr6100x->GetCatalogNumber()[size_t(pos)] : '?';
        EXPECT_EQ(kzr6100x->GetList(pos) ? CurrentChar(*kzr6100x, pos) : '?', cExpected) << pos;
    }
    EXPECT_EQ(kzr6100x->GetList(1), nullptr);
    EXPECT_EQ(kzr6100x->FixedChar(8), '-');
    // The version index starts at 0 even though the builder was given firmware 5.41.
    EXPECT_EQ(kzr6100x->m_nVersionIndex, 0);

    // A preset of the wrong length is left for the user to see.
    auto shortPreset = Started<CKzr6100CatalogBuilder>("730V");
    EXPECT_EQ(shortPreset->GetCatalogNumber(), "730V");
}

TEST(CatalogBuilder, OptionListsFollowTheFlags)
{
    auto kzr6100x = Started<CKzr6100XCatalogBuilder>("830R0412-61110", 5.41f);
    EXPECT_EQ(ListChars(*kzr6100x, 4), "012");
    EXPECT_EQ(ListChars(*kzr6100x, 5), "349");
    EXPECT_EQ(ListChars(*kzr6100x, 7), "012345678E");
    EXPECT_EQ(ListChars(*kzr6100x, 13), "01234");
    // The style is made IEC first, then the configuration sensitive earth. With both in place the
    // current list gains '4', '5' and '6', and the voltage list gains '0' and '2'.
    Choose(*kzr6100x, 1021, '9');
    Choose(*kzr6100x, 1020, 'E');
    EXPECT_EQ(ListChars(*kzr6100x, 4), "012456");
    EXPECT_EQ(ListChars(*kzr6100x, 5), "02349");
    EXPECT_STREQ(kzr6100x->GetList(5)->m_items[0].m_strText.c_str(), "0 = 110 VDC (Special)");
    // Index 3 is the first of the added ranges: the list is now "012456", so item 3 writes '4'.
    EXPECT_STREQ(kzr6100x->GetList(4)->m_items[3].m_strText.c_str(), "4 = P: 1.0 - 12 A; G: 1.0 - 12 A");
    for (const auto& [port, protocols] : std::vector<std::pair<char, std::string>>{
             {'2', "01234"}, {'8', "01234"}, {'7', "4"}, {'E', "467"}, {'5', "0"}})
    {
        // The builder is kept through the loop, so each port must rebuild the protocol list rather
        // than trim the one before: '7' leaves just "4", and 'E' then offers "467".
        Choose(*kzr6100x, 1010, port);
        EXPECT_EQ(ListChars(*kzr6100x, 13), protocols) << port;
    }
    // Reads the list left by the last port of the loop, '5', which has the single item '0'.
    EXPECT_STREQ(kzr6100x->GetList(13)->m_items[0].m_strText.c_str(), "0 = Standard (10 - Byte protocol)");

    auto kzr4300x = Started<CKzr4300XCatalogBuilder>("820R0412-61110", 5.41f, false);
    // The length is given because the list ends with the empty item, whose character is '\0';
    // built from the literal alone, the string would stop after "RE".
    EXPECT_EQ(ListChars(*kzr4300x, 3), std::string("RE\0", 3));
    EXPECT_EQ(ListChars(*kzr4300x, 7), std::string("012345\0", 7));
    EXPECT_EQ(ListChars(*kzr4300x, 13), "014");
    Choose(*kzr4300x, 51008, '5');
    EXPECT_EQ(ListChars(*kzr4300x, 13), "0");
    // Going back to port '4' must restore the protocols that port '5' removed.
    Choose(*kzr4300x, 51008, '4');
    EXPECT_EQ(ListChars(*kzr4300x, 13), "014");
    EXPECT_STREQ(kzr4300x->GetList(13)->m_items[1].m_strText.c_str(), "1 = DNP 3.0 (IEC 870-5)");

    auto kzr6100 = Started<CKzr6100CatalogBuilder>("730V0412-61110");
    EXPECT_EQ(ListChars(*kzr6100, 13), "012");
    EXPECT_STREQ(kzr6100->GetList(13)->m_items[1].m_strText.c_str(), "1 = IEC 870-5");
}

TEST(CatalogBuilder, ChoicesWriteTheirCharacterWithTheirSideEffects)
{
    // A single choice made on a started builder. The list id belongs to the model: the
    // configuration list is 1020 on the KZR6100X and 51004 on the KZR4300X, and the rear port list
    // is 1010, 1040 or 51008. A neighbour changed as a plain consequence gives result 0, as when
    // 'E' turns current '1' into '5'; a range that the new configuration cannot have is reset to
    // '0' and gives 5.
    struct Case
    {
        const char* m_pszName;
        int m_nModel; // 0 KZR6100, 1 KZR6100X, 2 KZR4300X
        const char* m_pszStart;
        int m_nListId;
        char m_cItem;
        const char* m_pszNumber;
        int m_nResult;
    };
    const Case cases[] = {
        {"R to E: the SE range of the same current", 1, "830R1412-61110", 1020, 'E', "830E5412-61110", 0},
        {"the KZR4300X keeps its range", 2, "820R1412-61110", 51004, 'E', "820E1412-61110", 0},
        {"E to R with an SE range", 1, "830E6412-61110", 1020, 'R', "830R0412-61110", 5},
        {"E to R with a standard current", 1, "830E2412-61110", 1020, 'R', "830R2412-61110", 0},
        {"E to C with an SE range", 1, "830E4412-61110", 1020, 'C', "830C0412-61110", 5},
        {"the KZR4300X corrects an SE range", 2, "820E5412-61110", 51004, 'R', "820R0412-61110", 5},
        {"the empty configuration item writes nothing", 2, "820E5412-61110", 51004, '\0', "820E5412-61110", 0},
        {"Ethernet: UCA without a word", 1, "830R0412-61110", 1010, 'E', "830R041E-61116", 0},
        {"Modbus Plus: Modbus", 1, "830R0412-61110", 1010, '6', "830R0416-61114", 0},
        {"a port without the auxiliary port: standard protocol", 1, "830R0418-61113", 1010, '1', "830R0411-61110", 0},
        {"KZR6100 port without the auxiliary port", 0, "730V0412-61112", 1040, '3', "730V0413-61110", 0},
        {"KZR4300X port without the auxiliary port", 2, "820R0414-61114", 51008, '5', "820R0415-61110", 0},
        {"a plain list only writes", 1, "830R0412-61110", 1023, '8', "830R0482-61110", 0},
        {"IEC style with SE keeps a standard voltage", 1, "830E4412-61110", 1021, '9', "930E4412-61110", 0},
        {"ANSI style corrects a special voltage", 1, "930E4012-61110", 1021, '8', "830E4412-61110", 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        std::unique_ptr<CCatalogBuilder> builder;
        if (c.m_nModel == 0)
            builder = Started<CKzr6100CatalogBuilder>(c.m_pszStart);
        else if (c.m_nModel == 1)
            builder = Started<CKzr6100XCatalogBuilder>(c.m_pszStart, 5.41f);
        else
            builder = Started<CKzr4300XCatalogBuilder>(c.m_pszStart, 5.41f, false);
        // Start must not have corrected the number, or the change checked below could not be put
        // down to the choice alone.
        ASSERT_EQ(builder->GetCatalogNumber(), c.m_pszStart) << "a valid start";
        const int nPosition = builder->FindListPosition(c.m_nListId);
        const CCatalogList* list = builder->GetList(nPosition);
        // The search goes over the items directly, so that the empty item with '\0' can be picked
        // like the others.
        int nItem = -1;
        for (size_t n = 0; n < list->m_items.size(); ++n)
            if (list->m_items[n].m_cChar == c.m_cItem)
                nItem = static_cast<int>(n);
        ASSERT_GE(nItem, 0);
        const CCatalogValidation validation = builder->ChooseItem(nPosition, nItem);
        EXPECT_EQ(builder->GetCatalogNumber(), c.m_pszNumber);
        EXPECT_EQ(validation.m_nResult, c.m_nResult);
        // A warning text goes with a non-zero result and with no other, so silent adjustments must
        // leave the string id at 0.
        EXPECT_EQ(validation.m_nStringId == 0, c.m_nResult == 0);
    }
}

// Typing is followed in two steps: the field takes the text as it is, and the lists are decoded
// once 14 characters are there. One builder goes through the whole test, so the order of the
// changes matters.
TEST(CatalogBuilder, TypingIntoTheKzr6100XNumberFollowsItWithTheLists)
{
    auto builder = Started<CKzr6100XCatalogBuilder>("830R0412-61110", 5.41f);
    builder->OnCatalogTextChanged("930E5");
    EXPECT_EQ(builder->GetCatalogNumber(), "930E5") << "the field takes every change";
    EXPECT_EQ(CurrentChar(*builder, 5), '4') << "nothing decoded below 14 characters";

    // The full number brings both conditions for the special voltages, style '9' and configuration
    // 'E', so '2' is in the list and can be selected.
    builder->OnCatalogTextChanged("930E5212-61110");
    EXPECT_EQ(ListChars(*builder, 5), "02349");
    EXPECT_EQ(CurrentChar(*builder, 5), '2');
    EXPECT_EQ(CurrentChar(*builder, 4), '5');

    // Back on ANSI without sensitive earth the list shrinks to "349", and the selection has to
    // move to '9' with it.
    builder->OnCatalogTextChanged("830R0912-61110");
    EXPECT_EQ(ListChars(*builder, 5), "349");
    EXPECT_EQ(CurrentChar(*builder, 5), '9');
    // A character the list lacks is replaced at once, without a message.
    builder->OnCatalogTextChanged("830R0X12-61110");
    EXPECT_EQ(builder->GetCatalogNumber(), "830R0412-61110");
    // A typed number that fails the length check gives way to the last one that passed.
    builder->OnCatalogTextChanged("830R0412-6111");
    EXPECT_EQ(builder->ValidateCatalogNumber("830R0412-6111").m_nResult, CCatalogBuilder::kNotCompleted);
    EXPECT_EQ(builder->GetCatalogNumber(), "830R0412-61110");
}

TEST(CatalogBuilder, FirmwareAtOk)
{
    struct Case
    {
        const char* m_pszNumber;
        float m_fFirmware;
        float m_fExpected;
    };
    const Case cases[] = {
        {"830C0412-61110", 1.92f, 1.95f}, // synchronism check needs 1.95
        {"830C0412-61110", 3.07f, 3.07f},
        {"930E4012-61110", 5.41f, 103.03f}, // a special control voltage needs the
                                            // special firmware
        {"930E4212-61110", 101.92f, 101.92f},
        {"930E4312-61110", 5.41f, 5.41f},
        {"830R0412-61110", 1.91f, 1.91f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszNumber);
        auto builder = Started<CKzr6100XCatalogBuilder>("830R0412-61110", c.m_fFirmware);
        // Result 0 makes sure the number was taken without a reported correction, so the firmware
        // is judged for the number in the table.
        ASSERT_EQ(builder->ValidateCatalogNumber(c.m_pszNumber).m_nResult, 0);
        EXPECT_FLOAT_EQ(builder->FirmwareAtOk(), c.m_fExpected);
    }
    // These two models do not look at a number here: the KZR6100 gives 1.61, and the KZR4300X
    // gives 1.01 or, with its flag set, the version passed to its constructor.
    EXPECT_FLOAT_EQ(CKzr6100CatalogBuilder().FirmwareAtOk(), 1.61f);
    EXPECT_FLOAT_EQ(CKzr4300XCatalogBuilder(5.3f, false).FirmwareAtOk(), 1.01f);
    EXPECT_FLOAT_EQ(CKzr4300XCatalogBuilder(5.3f, true).FirmwareAtOk(), 5.3f);
}

TEST(FirmwareVersionChoice, ListsAndIndexes)
{
    // The index counts in the whole version table, the list position in the part offered. For
    // synchronism check the first 3 of 25 versions are left out, which leaves 22, so index 8 is
    // list position 8 - 3 = 5. An index past the end is pulled back to the last entry: 20 becomes
    // 1 in the special table of two. Kind 1 goes with KZR6100 numbers, kind 2 with KZR6100X
    // numbers.
    struct Case
    {
        const char* m_pszName;
        int m_nKind;
        const char* m_pszCatalog;
        int m_bSpecialVoltage;
        int m_nIndexIn;
        size_t m_nCount;
        const char* m_pszFirst;
        const char* m_pszChosen;
        int m_nIndexOut;
        int m_nListPosition;
    };
    const Case cases[] = {
        {"standard", 2, "830R0412-61110", 0, 0, 25, "1.91", "1.91", 0, 0},
        {"synchronism check starts at 1.95", 2, "830C0412-61110", 0, 0, 22, "1.95", "1.95", 3, 0},
        {"a chosen version is shown again", 2, "830C0412-61110", 0, 8, 22, "1.95", "3.07", 8, 5},
        {"special voltage", 2, "930E4012-61110", 1, 0, 2, "101.92", "101.92", 0, 0},
        {"special voltage lowers the index", 2, "930E4012-61110", 1, 20, 2, "101.92", "103.03", 1, 1},
        {"KZR6100", 1, "730V0412-61110", 0, 0, 1, "1.61", "1.61", 0, 0},
        {"an index beyond the table stays inside it", 1, "730V0412-61110", 0, 7, 1, "1.61", "1.61", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        CFirmwareVersionChoice choice;
        choice.m_nKind = c.m_nKind;
        choice.m_strCatalog = c.m_pszCatalog;
        choice.m_bSpecialVoltage = c.m_bSpecialVoltage;
        choice.m_nVersionIndex = c.m_nIndexIn;
        // Open works from the four members set above, so they must be filled in first. It may move
        // m_nVersionIndex, as from 0 to 3 when the list starts at 1.95.
        choice.Open();
        const std::vector<std::string> texts = choice.ListTexts();
        ASSERT_EQ(texts.size(), c.m_nCount);
        EXPECT_EQ(texts.front(), c.m_pszFirst);
        EXPECT_EQ(choice.m_strSelected, c.m_pszChosen);
        EXPECT_EQ(texts[size_t(choice.m_nListPosition)], c.m_pszChosen);
        EXPECT_EQ(choice.m_nVersionIndex, c.m_nIndexOut);
        EXPECT_EQ(choice.m_nListPosition, c.m_nListPosition);
        // The number kept for the program must agree with the text shown to the user.
        EXPECT_FLOAT_EQ(choice.m_fFirmware, std::stof(c.m_pszChosen));
    }

    CFirmwareVersionChoice choice;
    // The kind is left at its default, and the values expected below are those of the KZR6100X
    // table.
    choice.m_strCatalog = "830C0412-61110";
    choice.Open();
    EXPECT_EQ(choice.ListTexts().back(), "5.41");
    choice.Select(5);
    EXPECT_EQ(choice.m_strSelected, "3.07");
    EXPECT_EQ(choice.m_nVersionIndex, 8);
    EXPECT_FLOAT_EQ(choice.m_fFirmware, 3.07f);
    // The list has 22 entries, at positions 0 to 21, so 22 is the first position outside it.
    choice.Select(22); // past the list: nothing changes
    EXPECT_EQ(choice.m_nVersionIndex, 8);
}
} // namespace
