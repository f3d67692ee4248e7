/*
 * Checks the tables that turn logical input and output names into codes and back, and the choosers
 * built on them. A code is an index into a table, and a lookup searches a given number of entries
 * from the start, giving 255 when it finds nothing. A relay profile goes into
 * CLogicalFunctionList::Inputs or Outputs; the resulting list offers display texts, from which
 * NameOfChoice takes the name and CodeOf the code. The central test runs this path over a matrix
 * of profiles, and the later ones pin single entries, preselection and the names shown for stored
 * codes.
 */
#include "quorel/records/LogicalFunctions.h"
#include "quorel/records/LogicalInputNames.h"
#include "quorel/records/LogicalOutputNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace
{
// FNV-1a over every entry and its terminating zero: a changed, added or lost byte (a trailing blank included)
// changes it.
uint64_t Checksum(const char* const* entries, int count)
{
    // The hash runs on from entry to entry instead of starting afresh, so exchanging two entries
    // changes the result too.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int n = 0; n < count; ++n)
    {
        // Building a string from a null pointer is undefined, so the tables may hold empty entries
        // but no null ones.
        const std::string entry = entries[n];
        // The loop runs one step past the text to take in the terminator. Without it, the entries
        // "AB", "C" would hash the same as "A", "BC".
        for (size_t k = 0; k <= entry.size(); ++k)
        {
            // Where char is signed, a character above 127 would be sign-extended and flip the
            // upper bits of the hash, so it is made unsigned first.
            hash ^= static_cast<unsigned char>(k < entry.size() ? entry[k] : '\0');
            // The product overflows by design; unsigned arithmetic wraps modulo 2 to the 64th.
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

// Because a code is a position in these tables, inserting or dropping an entry shifts the codes
// behind it. A deliberate change to a table needs a new checksum here.
TEST(LogicalNameTables, AreByteExact)
{
    EXPECT_EQ(Checksum(g_LogicalInputNames, kLogicalInputNames), 0x6a035119274a8445ull);
    EXPECT_EQ(Checksum(g_LogicalInputNames4300X, kLogicalInputNames4300X), 0x7c80b72f26cac7e1ull);
    EXPECT_EQ(Checksum(g_LogicalOutputNames, kLogicalOutputNames), 0x6f102e033a88ac15ull);
    EXPECT_EQ(Checksum(g_LogicalOutputNames4300X, kLogicalOutputNames4300X), 0x9f954355bc57d952ull);

    // The entries whose blanks the lookup depends on, as a reader can check them.
    EXPECT_STREQ(g_LogicalOutputNames[1], "CLOSE ");
    EXPECT_STREQ(g_LogicalOutputNames[26], "BFA ");
    EXPECT_STREQ(g_LogicalOutputNames[45], "79CA2 (O->I-2) ");
    EXPECT_STREQ(g_LogicalOutputNames[126], "47*  (U2>*)");
    EXPECT_STREQ(g_LogicalOutputNames[163], "46A  (Insc>A)");
    EXPECT_STREQ(g_LogicalOutputNames[177], "--------");
    // The table ends with an empty entry. The longest search covers 178 entries, codes 0 to 177,
    // and so stops just before it.
    EXPECT_STREQ(g_LogicalOutputNames[178], "");
    EXPECT_STREQ(g_LogicalOutputNames4300X[26], "BFA");
    // The single-digit name has a blank where ULI10 has its first digit; both are five characters
    // long.
    EXPECT_STREQ(g_LogicalInputNames[23], "ULI 1");
    EXPECT_STREQ(g_LogicalInputNames[62], "ULI10");
    EXPECT_STREQ(g_LogicalInputNames4300X[39], "\t\t");
}

// Compares the shorter table with the main one code by code: a missing code must be blank, and the
// others must carry the same text at the same index.
TEST(LogicalNameTables, The4300XOutputTableDiffersOnlyWhereTheFamilyLacksTheCode)
{
    const std::set<int> missing = {13, 14, 15, 16, 17, 41, 42, 59, 60, 61, 62, 63, 64, 69,  70,  71,  72,  73,  74, 75,
                                   76, 77, 81, 82, 83, 84, 85, 86, 87, 96, 97, 98, 99, 100, 101, 102, 103, 105, 106};
    // A set swallows duplicates, so a number typed twice in place of another would shorten the
    // list unnoticed without this count.
    ASSERT_EQ(missing.size(), 39u);
    for (int code = 0; code < kLogicalOutputNames4300X; ++code)
    {
        const std::string entry = g_LogicalOutputNames4300X[code];
        if (missing.count(code) != 0)
        {
            // Finding no character other than blanks and tabs covers empty entries as well as
            // padded ones.
            EXPECT_EQ(entry.find_first_not_of(" \t"), std::string::npos) << code;
        }
        else if (code != 26)
        {
            // Code 26 is left out of the comparison because this table has "BFA" there and the
            // main table "BFA " with a trailing blank.
            EXPECT_EQ(entry, g_LogicalOutputNames[code]) << code;
        }
    }
}

// One row of expectations: a relay type, its firmware and the special flag, with the number of
// output names that a lookup may search.
struct CSearchCase
{
    int m_nType;
    float m_fFirmware;
    bool m_bSpecial;
    int m_nLength;
};

TEST(LogicalNameTables, ReverseLookupSearchesTheFirmwaresLength)
{
    // The rows sit on both sides of each step. For type 3 the length is 166 at 5.28, 167 from 5.29
    // to 5.38 and 178 at 5.39. The special flag overrides this: type 3 at 5.41 drops from 178 to
    // 110, the length that types 6 and 8 get as well.
    const CSearchCase lengths[] = {
        {1, 5.41f, false, 178}, {3, 5.39f, false, 178}, {3, 5.38f, false, 167},
        {3, 5.29f, false, 167}, {3, 5.28f, false, 166}, {2, 1.0f, false, 166},
        {3, 5.41f, true, 110},  {6, 5.41f, false, 110}, {8, 1.0f, true, 110},
    };
    for (const CSearchCase& c : lengths)
        EXPECT_EQ(LogicalOutputSearchLength(c.m_nType, c.m_fFirmware, c.m_bSpecial), c.m_nLength)
            << c.m_nType << " " << c.m_fFirmware << " " << c.m_bSpecial;

    // The type selects the table, and m_nSearch limits how many of its entries are searched.
    struct CLookup
    {
        int m_nType;
        const char* m_szText;
        int m_nSearch;
        int m_nCode;
    };
    // PRIM-ON has code 166, so a search of 167 entries finds it and one of 166, ending at code
    // 165, gives 255. Blanks and case count: type 3 knows "BFA " but not "BFA", and "tr_on" is not
    // TR_ON. A text that begins with a dash gives 255 even when the search takes in entry 177,
    // "--------".
    const CLookup lookups[] = {
        {7, "BFA", 110, 26},      {7, "BFA* ", 110, 104},   {3, "BFA ", 166, 26},   {3, "BFA", 166, 255},
        {3, "PRIM-ON", 167, 166}, {3, "PRIM-ON", 166, 255}, {3, "TR_ON", 110, 255}, {3, "TR_ON", 166, 120},
        {3, "tr_on", 166, 255},   {1, "", 166, 255},        {1, "----", 178, 255},  {1, "-anything", 178, 255},
        {6, "LO1", 110, 255},     {1, "CLOSE", 166, 255},   {1, "CLOSE ", 166, 1},
    };
    for (const CLookup& c : lookups)
        EXPECT_EQ(LogicalOutputCode(c.m_nType, c.m_szText, c.m_nSearch), c.m_nCode) << c.m_szText;

    // SWSET is entry 70: a search of 73 entries reaches it, while one of 70 ends at entry 69.
    EXPECT_EQ(LogicalInputCode("SWSET", 73), 70);
    EXPECT_EQ(LogicalInputCode("SWSET", 70), 255);
    EXPECT_EQ(LogicalInputCode("ULI10", 62), 255);
    // Entry 73 has exactly this text and lies within the 74 searched, yet it counts as unused and
    // gives 255.
    EXPECT_EQ(LogicalInputCode("--------", 74), 255);
    EXPECT_EQ(LogicalInputCode("TCM (TCS)", 62), 8);
}

// Makes a profile with the values that tests seldom vary as defaults. The parameters put the
// firmware before the catalog number, whereas the structure takes the catalog number first. The
// default catalog number starts with 8 and has an E in fourth place, which makes SEF (IO>)
// available on type 3.
CLogicalProfile Profile(int type, float firmware, const char* catalog = "800E000000000", bool special = false,
                        bool oci = false)
{
    return {type, catalog, firmware, special, oci};
}

// Reduces the display texts to bare names, so the tests don't depend on the wording of the
// descriptions.
std::vector<std::string> Names(const std::vector<CLogicalChoice>& choices)
{
    std::vector<std::string> names;
    for (const CLogicalChoice& choice : choices)
        names.push_back(CLogicalFunctionList::NameOfChoice(choice.m_strText));
    return names;
}

// True for exactly one match: a name that is offered twice counts as not present.
bool Has(const std::vector<CLogicalChoice>& choices, const std::string& name)
{
    const std::vector<std::string> names = Names(choices);
    return std::count(names.begin(), names.end(), name) == 1;
}

// Over a matrix of relays: every entry a chooser offers turns back into its code through the name table and the
// searchable length, every entry the relay names that does turn into a code is offered, and every entry the
// chooser names is one of the table's names at all (a mistyped entry would turn into nothing on any relay).
TEST(LogicalFunctionList, OffersExactlyTheEntriesItCanEncode)
{
    // Many values are neighbours around a step at which entries appear or vanish, such as 1.92 and
    // 1.93 or 5.38 and 5.39. With 8 types, 19 firmwares, 4 catalog numbers and two flags, the
    // loops visit 2432 profiles.
    const float firmwares[] = {1.0f, 1.79f, 1.8f, 1.92f, 1.93f, 3.19f, 3.2f,  4.1f,  4.14f,  4.16f,
                               5.0f, 5.1f,  5.2f, 5.28f, 5.29f, 5.38f, 5.39f, 5.41f, 101.92f};
    const char* catalogs[] = {"800E000000000", "9000000000000", "700E000000000", ""};
    for (int type = 1; type <= 8; ++type)
        for (float firmware : firmwares)
            for (const char* catalog : catalogs)
                for (bool special : {false, true})
                    for (bool oci : {false, true})
                    {
                        const CLogicalProfile profile = Profile(type, firmware, catalog, special, oci);
                        // Names the profile in the failure messages, since a bare mismatch would
                        // not tell which of the combinations caused it.
                        const std::string where = "type " + std::to_string(type) + " firmware " +
                                                  std::to_string(firmware) + " catalog " + catalog +
                                                  (special ? " special" : "") + (oci ? " oci" : "");
                        for (ELogicalInputUse use : {ELogicalInputUse::kForcedInputs, ELogicalInputUse::kInputMap})
                        {
                            const CLogicalFunctionList list = CLogicalFunctionList::Inputs(profile, use);
                            const std::vector<CLogicalChoice>& offered = list.Choices();
                            // The candidates are the entries considered for this relay before the
                            // search length is applied; Choices holds what remains afterwards.
                            for (const CLogicalChoice& choice : CLogicalFunctionList::InputCandidates(profile))
                            {
                                const std::string name = CLogicalFunctionList::NameOfChoice(choice.m_strText);
                                const int code = LogicalInputCode(name.c_str(), list.SearchLength());
                                // Searching the full table separates a mistyped name, which fails
                                // here, from a correct one that merely lies beyond this relay's
                                // search length.
                                ASSERT_EQ(LogicalInputCode(name.c_str(), kLogicalInputNames), choice.m_nCode)
                                    << choice.m_strText;
                                // Offered entries are matched by their complete display text,
                                // description included.
                                const bool bOffered = std::any_of(offered.begin(), offered.end(),
                                                                  [&](const CLogicalChoice& c)
                                                                  { return c.m_strText == choice.m_strText; });
                                // The condition works in both directions. SWSET in the input map
                                // of type 7 is an example: the full table gives 70, the shorter
                                // search gives 255, so it must not be offered.
                                EXPECT_EQ(bOffered, code == choice.m_nCode) << where << ": " << choice.m_strText;
                                if (bOffered)
                                {
                                    EXPECT_EQ(list.CodeOf(name), choice.m_nCode) << where << ": " << name;
                                }
                            }
                        }
                        const CLogicalFunctionList list = CLogicalFunctionList::Outputs(profile);
                        const std::vector<CLogicalChoice>& offered = list.Choices();
                        for (const CLogicalChoice& choice : CLogicalFunctionList::OutputCandidates(profile))
                        {
                            const std::string name = CLogicalFunctionList::NameOfChoice(choice.m_strText);
                            // Unlike the inputs, the outputs need the type for the lookup, because
                            // types 6 to 8 use a table of their own.
                            const int code = LogicalOutputCode(type, name, list.SearchLength());
                            // Every name is an entry of one of the two tables.
                            const bool bNamed = LogicalOutputCode(1, name, kLogicalOutputNames) == choice.m_nCode ||
                                                LogicalOutputCode(6, name, kLogicalOutputNames4300X) == choice.m_nCode;
                            // A candidate may come from either table, so both are searched in
                            // full; "BFA" exists in one and "BFA " in the other.
                            ASSERT_TRUE(bNamed) << choice.m_strText;
                            const bool bOffered =
                                std::any_of(offered.begin(), offered.end(),
                                            [&](const CLogicalChoice& c) { return c.m_strText == choice.m_strText; });
                            EXPECT_EQ(bOffered, code == choice.m_nCode) << where << ": " << choice.m_strText;
                            if (bOffered)
                            {
                                EXPECT_EQ(list.CodeOf(name), choice.m_nCode) << where << ": " << name;
                            }
                        }
                    }
}

TEST(LogicalFunctionList, InputEntriesFollowTypeCatalogAndFirmware)
{
    // The automatic return type makes this return a copy, so the result outlives the temporary
    // list it is read from.
    const auto forced = [](const CLogicalProfile& p)
    { return CLogicalFunctionList::Inputs(p, ELogicalInputUse::kForcedInputs).Choices(); };

    const std::vector<CLogicalChoice> type6 = forced(Profile(6, 5.2f, "7000000000000"));
    for (const char* name : {"WCI", "LOCAL", "TGT", "SIA", "ULI10", "ULI16", "46A (Insc>A)", "----"})
        EXPECT_TRUE(Has(type6, name)) << name;
    // ULI 1 is not offered here although type 6 can still display it for a stored code 23.
    for (const char* name : {"67P (3I>->)", "ULI 1", "SWSET"})
        EXPECT_FALSE(Has(type6, name)) << name;

    // The two lists differ in just the first catalog character, 8 against 7, and that alone
    // removes all eight entries.
    const std::vector<CLogicalChoice> later = forced(Profile(3, 5.41f, "800E000000000"));
    for (const char* name : {"EXTBFI", "BFI", "TARC", "ARCI", "52A", "52B", "43A (AR)", "SEF (IO>)"})
        EXPECT_TRUE(Has(later, name)) << name;
    const std::vector<CLogicalChoice> earlier = forced(Profile(3, 5.41f, "700E000000000"));
    for (const char* name : {"EXTBFI", "BFI", "TARC", "ARCI", "52A", "52B", "43A (AR)", "SEF (IO>)"})
        EXPECT_FALSE(Has(earlier, name)) << name;
    // The sensitive earth fault option is the fourth character.
    EXPECT_FALSE(Has(forced(Profile(3, 5.41f, "8000E00000000")), "SEF (IO>)"));

    // The entry appears with firmware 1.93 itself, so the limit is inclusive.
    EXPECT_FALSE(Has(forced(Profile(5, 1.92f)), "25 (SYNC)"));
    EXPECT_TRUE(Has(forced(Profile(5, 1.93f)), "25 (SYNC)"));
    EXPECT_TRUE(Has(forced(Profile(2, 5.39f)), "SHIFT_B"));
    EXPECT_FALSE(Has(forced(Profile(2, 5.38f)), "SHIFT_B"));
    EXPECT_FALSE(Has(forced(Profile(2, 5.38f, "", true)), "ULI10"));
}

// Fault mended: the programmable input map of relay types 6 to 8 stores only the first 62 names, so its chooser
// no longer offers ULI10 to ULI16, 46A or the barrel-shifter inputs that were then stored as "not used".
TEST(LogicalFunctionList, TheInputMapOf4300XOffersNothingItWouldStoreAsNotUsed)
{
    const CLogicalFunctionList map = CLogicalFunctionList::Inputs(Profile(7, 5.41f), ELogicalInputUse::kInputMap);
    for (const char* name : {"ULI10", "ULI16", "46A (Insc>A)", "SWSET", "SHIFT_A", "SHIFT_B"})
        EXPECT_FALSE(Has(map.Choices(), name)) << name;
    EXPECT_TRUE(Has(map.Choices(), "TR_RST"));
    // Code 61 is the last one that fits: 62 names are numbered 0 to 61. SWSET, entry 70, falls
    // outside and gives 255.
    EXPECT_EQ(map.CodeOf("TR_RST"), 61);
    EXPECT_EQ(map.CodeOf("SWSET"), 255);
}

TEST(LogicalFunctionList, OutputEntriesFollowTypeAndFirmware)
{
    const auto outputs = [](const CLogicalProfile& p) { return CLogicalFunctionList::Outputs(p).Choices(); };
    // The totals catch an entry added or lost by accident, which the checks by name would miss.
    EXPECT_EQ(outputs(Profile(1, 1.0f)).size(), 96u); // the 95 of the dialog's list and BFA*
    EXPECT_EQ(outputs(Profile(6, 1.0f)).size(), 69u); // 65, BFA*, SBA, 79V and RClin

    // REMOTE-D comes and goes: present at 4.14, absent at 4.16 and 5.28, and present again from
    // 5.29.
    EXPECT_TRUE(Has(outputs(Profile(2, 4.14f)), "REMOTE-D"));
    EXPECT_FALSE(Has(outputs(Profile(2, 4.16f)), "REMOTE-D"));
    EXPECT_FALSE(Has(outputs(Profile(2, 5.28f)), "REMOTE-D"));
    EXPECT_TRUE(Has(outputs(Profile(2, 5.29f)), "REMOTE-D"));
    EXPECT_TRUE(Has(outputs(Profile(2, 5.1f)), "DistT"));
    EXPECT_FALSE(Has(outputs(Profile(2, 5.1f)), "C1 Selected"));
    // The last argument is the oci flag; with type and firmware unchanged, it alone adds C1
    // Selected.
    EXPECT_TRUE(Has(outputs(Profile(2, 5.1f, "", false, true)), "C1 Selected"));
    // Type 3 searches 167 entries at both 5.29 and 5.38, enough to reach PRIM-ON at 166, so a
    // firmware rule is what keeps it out here.
    EXPECT_FALSE(Has(outputs(Profile(3, 5.30f)), "PRIM-ON"));

    const std::vector<CLogicalChoice> type7 = outputs(Profile(7, 5.41f));
    // The entries must carry the blanks of this family's own table: "BFA" has none, "BFA* " has
    // one.
    EXPECT_TRUE(Has(type7, "BFA"));
    EXPECT_TRUE(Has(type7, "BFA* "));
    EXPECT_TRUE(Has(type7, "SEF (IO>)"));
    EXPECT_FALSE(Has(type7, "BFA "));
    EXPECT_FALSE(Has(type7, "67P (3I>->)"));
}

// Fault mended: the KZR4300X family's table has no codes from 110 on, and the special firmware's lookup stops at
// 110, so these outputs are no longer offered only to be stored as unmapped.
TEST(LogicalFunctionList, NoOutputIsOfferedThatWouldBeStoredAsUnmapped)
{
    const CLogicalFunctionList type7 = CLogicalFunctionList::Outputs(Profile(7, 5.41f));
    for (const char* name : {"59G (UO>)", "LO1", "TR_ON", "REMOTE-D", "DistT", "ULO10", "PRIM-ON"})
        EXPECT_FALSE(Has(type7.Choices(), name)) << name;
    // 255 is let through because it is the code shown as "----", the unused entry.
    for (const CLogicalChoice& choice : type7.Choices())
        EXPECT_TRUE(choice.m_nCode < 110 || choice.m_nCode == 255) << choice.m_strText;
}

TEST(LogicalFunctionList, PreselectsByNameThenByPrefixIgnoringCase)
{
    const CLogicalFunctionList inputs =
        CLogicalFunctionList::Inputs(Profile(3, 5.41f), ELogicalInputUse::kForcedInputs);
    // Turns the index into the display text, and a negative index, meaning no match, into
    // "(none)", so a failure shows readable text.
    const auto selected = [](const CLogicalFunctionList& list, const std::string& text)
    {
        const int n = list.Preselect(text);
        return n < 0 ? std::string("(none)") : list.Choices()[static_cast<size_t>(n)].m_strText;
    };
    EXPECT_EQ(selected(inputs, "TCM (TCS)"), "TCM (TCS):   Trip Coil Monitoring");
    // Lower case and incomplete, so this is found by the prefix step.
    EXPECT_EQ(selected(inputs, "tcm"), "TCM (TCS):   Trip Coil Monitoring");
    // The eight dashes are longer than the name "----" and are no prefix of its display text
    // either, so nothing is selected.
    EXPECT_EQ(selected(inputs, "--------"), "(none)");
    EXPECT_EQ(selected(inputs, "----"), "----:   Entry not used");

    const CLogicalFunctionList type6 = CLogicalFunctionList::Outputs(Profile(6, 5.41f));
    // "BFA* :" sorts before "BFA:", but the row shows "BFA".
    EXPECT_EQ(selected(type6, "BFA"), "BFA:   Breaker Failure Alarm");
    EXPECT_EQ(selected(type6, "TRIP"), "TRIP:    Actuated by Enabled OC Functions");
    const CLogicalFunctionList type3 = CLogicalFunctionList::Outputs(Profile(3, 5.41f));
    EXPECT_EQ(selected(type3, "CLOSE "), "CLOSE :   Actuated by Reclosing Function");
    EXPECT_EQ(selected(type3, "SHIFTA_1"), "SHIFTA_1::Barrel Shifter A Output 1");

    // The list is in the drop-down's order: alphabetical, case ignored.
    const std::vector<CLogicalChoice>& choices = type3.Choices();
    // Starting at 1 gives each entry a predecessor. The comparison is strict, so two texts that
    // differ only in case fail as well.
    for (size_t n = 1; n < choices.size(); ++n)
    {
        std::string a = choices[n - 1].m_strText, b = choices[n].m_strText;
        // tolower is undefined for negative values, which a plain char may have; the lambda's
        // unsigned parameter prevents that.
        std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return std::tolower(c); });
        std::transform(b.begin(), b.end(), b.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_LT(a, b);
    }
}

// Three kinds of answer are kept apart: the table's text for a code inside the table, "----" for
// the unused code and "?" for anything else.
TEST(LogicalFunctionList, NamesOfStoredCodesKeepUnknownCodesApart)
{
    const CLogicalFunctionList inputs =
        CLogicalFunctionList::Inputs(Profile(6, 5.41f), ELogicalInputUse::kForcedInputs);
    EXPECT_EQ(inputs.NameOf(255), "----");
    // 73 is the last input code, so 74 is already unknown.
    EXPECT_EQ(inputs.NameOf(73), "--------");
    EXPECT_EQ(inputs.NameOf(23), "ULI 1"); // every type shows the first table
    EXPECT_EQ(inputs.NameOf(74), "?");
    EXPECT_EQ(inputs.NameOf(254), "?");
    EXPECT_EQ(inputs.NameOf(-1), "?");

    const CLogicalFunctionList type1 = CLogicalFunctionList::Outputs(Profile(1, 5.41f));
    // Code 178 is a real entry with empty text and must not be mistaken for the unknown code 179.
    EXPECT_EQ(type1.NameOf(178), "");
    EXPECT_EQ(type1.NameOf(179), "?");
    // For outputs, 256 is shown as unused, not as unknown.
    EXPECT_EQ(type1.NameOf(256), "----");
    const CLogicalFunctionList type8 = CLogicalFunctionList::Outputs(Profile(8, 5.41f));
    EXPECT_EQ(type8.NameOf(26), "BFA");
    EXPECT_EQ(type8.NameOf(110), "?");
    // Code 13 lies inside this family's table but has no function there, so it shows the
    // placeholder rather than "?".
    EXPECT_EQ(type8.NameOf(13), kLogicalOutputPlaceholder);

    // The name ends at the first colon and keeps the blank before it; without that blank, "CLOSE "
    // would no longer match entry 1. A second colon belongs to the description.
    EXPECT_EQ(CLogicalFunctionList::NameOfChoice("CLOSE :   Actuated by Reclosing Function"), "CLOSE ");
    EXPECT_EQ(CLogicalFunctionList::NameOfChoice("SHIFTA_1::Barrel Shifter A Output 1"), "SHIFTA_1");
}
} // namespace
