/*
 * Fills the programmable inputs map with its model's defaults and moves it to and from an archive.
 * Initialize asks the context for the relay type, which affects only two preset masks. Serialize
 * writes and reads the same sequence of fields, so its two branches must change together.
 */
#include "VyrPgmInputs.h"

#include "VyrModel.h"
#include "VyrRecordContext.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrPgmInputs, CObject, 0)

namespace
{
constexpr uint32_t kNoInput = 0xFFFF;
constexpr int kFirstPresetEntry = 16;
constexpr uint32_t kPresetMasks2W[2] = {0xFFFE, 0xFFFD};
constexpr uint32_t kPresetMasks3W[2] = {0xFEFF, 0xFFF7};
constexpr const char* kBlankName = "        ";
} // namespace

void CVyrPgmInputs::Initialize(const IVyrRecordContext& context)
{
    std::fill(std::begin(m_adwInputMask), std::end(m_adwInputMask), kNoInput);
    const uint32_t* preset = IsThreeWindingModel(context.GetRelayType()) ? kPresetMasks3W : kPresetMasks2W;
    // A clear bit assigns an input: 0xFFFE gives entry 16 the input at bit 0 and 0xFFFD gives
    // entry 17 bit 1; the three-winding masks 0xFEFF and 0xFFF7 clear bits 8 and 3.
    m_adwInputMask[kFirstPresetEntry] = preset[0];
    m_adwInputMask[kFirstPresetEntry + 1] = preset[1];
    for (int i = 0; i < kEntries; ++i)
        m_anFunction[i] = i;
    std::fill(std::begin(m_adwSecondMask), std::end(m_adwSecondMask), kNoInput);
    m_dwLogicWord = 0xFFFFFFFF;
    for (int n = 0; n < kStoredNames; ++n)
    {
        std::memset(m_aszInputName[n], 0, kNameSize);
        // The ninth byte keeps its zero from memset as the terminator.
        std::memcpy(m_aszInputName[n], kBlankName, kNameSize - 1);
    }
}

void CVyrPgmInputs::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (int i = 0; i < kEntries; ++i)
            ar << m_adwInputMask[i] << m_anFunction[i] << m_adwSecondMask[i];
        ar << m_dwLogicWord;
        for (int n = 0; n < kStoredNames; ++n)
            ar.WriteFixedText(m_aszInputName[n]);
        return;
    }
    // Writes only through loaded; assigning a member of this record here would bypass the
    // all-or-nothing load.
    auto load = [&](CVyrPgmInputs& loaded)
    {
        for (int i = 0; i < kEntries; ++i)
            ar >> loaded.m_adwInputMask[i] >> loaded.m_anFunction[i] >> loaded.m_adwSecondMask[i];
        ar >> loaded.m_dwLogicWord;
        for (int n = 0; n < kStoredNames; ++n)
            ar.ReadFixedText(loaded.m_aszInputName[n]);
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
