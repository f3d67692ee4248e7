/*
 * Gives each forced input a default function and name for the relay type, and streams the codes
 * and names. Initialize picks one of three function tables, then looks up each name from the
 * chosen code. Serialize hands one routine, written for both directions, to the all-or-nothing
 * helper.
 */
#include "Fli.h"

#include "LoadAllOrNothing.h"
#include "LogicalInputNames.h"
#include "RecordContext.h"
#include "RecordValues.h"

#include <cstring>

QUOREL_IMPLEMENT_SERIAL(CFli, CObject, 0)

namespace
{
// Default functions of the 32 entries by relay type.
constexpr int32_t kFunctionsKzr6100[CFli::kEntries] = {8,  4,  3,  9,  10, 11, 12, 13, 17, 5,  6,  7,  18, 19, 14, 15,
                                                       16, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0,  1,  2};
constexpr int32_t kFunctionsInOrder[CFli::kEntries] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                       16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// KZR4300X family: 31 entries used; the 32nd is listed only to fill the row.
constexpr int kEntries4300X = 31;
constexpr int32_t kFunctions4300X[CFli::kEntries] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                     16, 17, 18, 19, 20, 32, 33, 34, 35, 38, 41, 42, 43, 21, 21, 21};
} // namespace

void CFli::Initialize(const IRecordContext& context)
{
    const int relayType = context.GetRelayType();
    const bool family4300X = relayType >= 6 && relayType <= 8;
    // Types 6 to 8 are tested first; any other value up to 1, negatives included, takes the first
    // table, and 2 to 5 or 9 upwards run in order. Entry 0 thus gets function 8 on type 1 but 0 on
    // type 2.
    const int32_t* functions = family4300X ? kFunctions4300X : relayType <= 1 ? kFunctionsKzr6100 : kFunctionsInOrder;
    const int entries = family4300X ? kEntries4300X : kEntries;
    for (int i = 0; i < entries; ++i)
    {
        m_alIndex[i] = functions[i];
        const char* name = LogicalInputName(relayType, functions[i]);
        SetFixedText(m_aszName[i], name != nullptr ? name : "");
        // Copied after the name is set, so both buffers hold the same shortened text.
        std::memcpy(m_aszDefaultName[i], m_aszName[i], kNameSize);
    }
}

void CFli::Serialize(CArchive& ar)
{
    auto exchange = [&](CFli& r)
    {
        // Runs over all 32 entries even where Initialize fills 31, so the stream layout does not
        // depend on relay type.
        for (int i = 0; i < kEntries; ++i)
        {
            ExchangeValue(ar, r.m_alIndex[i]);
            ExchangeFixedText(ar, r.m_aszName[i]);
        }
    };
    SerializeAllOrNothing(ar, *this, exchange);
}
