#include "VyrPgmOutputs.h"

#include "VyrModel.h"
#include "VyrRecordContext.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrPgmOutputs, CObject, 0)

namespace
{
constexpr uint32_t kDefaultMasks[CVyrPgmOutputs::kOutputs] = {0xFFECB2FF, 0xFFD34DFF, 0xFFFFFFFE, 0xFFFFFFDF,
                                                              0xFFFFFFFB, 0x3FFFFFFF, 0xFFF0C3FF};
constexpr uint32_t kDefaultEighthMask = 0xFFF0C3FF;
constexpr int32_t kDefaultFunctions[CVyrPgmOutputs::kFunctions] = {0,  1,  8,  2,  3,  4,  5,  6,  9,  10, 11,
                                                                   12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                                   23, 24, 25, 26, 27, 28, 29, 30, 42, 44};
constexpr const char* kDefaultNames[CVyrPgmOutputs::kOutputs] = {"PRI Trip", "SEC Trip", "DIFF Trp", "Harm Rst",
                                                                 "TRP Fail", "PICKUP  ", "Inst Trp"};
constexpr int32_t kTimerRow6100 = 58;
constexpr int32_t kTimerRow6100X = 45;
constexpr int kStoredFunctions = CVyrPgmOutputs::kFunctions - 1;
} // namespace

void CVyrPgmOutputs::Initialize(const IVyrRecordContext& context)
{
    // The VYR6100X keeps its seventh mask: that output is the eighth mask's on these relays.
    const int masks = context.GetRelayType() == kModel6100 ? kOutputs : kOutputs - 1;
    std::copy(kDefaultMasks, kDefaultMasks + masks, m_adwOutputMask);
    m_dwEighthMask = kDefaultEighthMask;
    std::fill(std::begin(m_adwLogicWord), std::end(m_adwLogicWord), 0xFFFFFFFF);
    std::copy(std::begin(kDefaultFunctions), std::end(kDefaultFunctions), m_anFunction);
    m_nStatusWord = 0;
    std::memset(m_aszOutputName, 0, sizeof m_aszOutputName);
    for (int n = 0; n < kOutputs; ++n)
        std::memcpy(m_aszOutputName[n], kDefaultNames[n], std::strlen(kDefaultNames[n]));
    std::fill(std::begin(m_alOutputTimer), std::end(m_alOutputTimer), 0);
}

void CVyrPgmOutputs::SetIndex(const IVyrRecordContext& context)
{
    m_index.m_anRow[0] = context.GetRelayType() == kModel6100 ? kTimerRow6100 : kTimerRow6100X;
}

void CVyrPgmOutputs::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (int i = 0; i < kOutputs; ++i)
            ar << m_adwOutputMask[i] << m_alOutputTimer[i];
        ar << m_dwEighthMask;
        for (uint32_t word : m_adwLogicWord)
            ar << word;
        ar << m_nStatusWord;
        // The function list is stored as the archive's schema lays it out, so that a load under the same
        // schema finds every function in its own entry: the earlier layout starts at entry 0.
        const int first = ar.GetObjectSchema() == kSchemaEarlier ? 0 : 1;
        for (int f = first; f < first + kStoredFunctions; ++f)
            ar << m_anFunction[f];
        for (const auto& name : m_aszOutputName)
            ar.WriteFixedText(name);
        return;
    }

    // The schema decides where the function list starts; an unknown layout is not read at all, so that nothing
    // that follows it lands in the wrong field.
    const uint32_t schema = ar.GetObjectSchema();
    if (schema != kSchemaEarlier && schema != kSchemaCurrent)
        throw CArchiveException(CArchiveException::badSchema, kUnexpectedFormatText);

    auto load = [&](CVyrPgmOutputs& loaded)
    {
        for (int i = 0; i < kOutputs; ++i)
            ar >> loaded.m_adwOutputMask[i] >> loaded.m_alOutputTimer[i];
        ar >> loaded.m_dwEighthMask;
        for (uint32_t& word : loaded.m_adwLogicWord)
            ar >> word;
        ar >> loaded.m_nStatusWord;
        const int first = schema == kSchemaCurrent ? 1 : 0;
        if (schema == kSchemaCurrent)
            loaded.m_anFunction[0] = 0;
        for (int f = first; f < first + kStoredFunctions; ++f)
            ar >> loaded.m_anFunction[f];
        for (auto& name : loaded.m_aszOutputName)
            ar.ReadFixedText(name);
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
