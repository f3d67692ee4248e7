/*
 * Builds the default slot table from the model's element names and archives the slots. Initialize
 * writes the user name first and copies it to the default name, so both start equal.
 */
#include "VyrFli.h"

#include "InputElementNames.h"
#include "VyrRecordContext.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrFli, CObject, 0)

void CVyrFli::Initialize(const IVyrRecordContext& context)
{
    // The loop reads 32 entries without a bounds check, so the list must hold at least that many.
    const std::span<const char* const> names = GetInputElementNames(context.GetRelayType());
    constexpr size_t kNameLength = kNameSize - 1;
    for (int i = 0; i < kSlots; ++i)
    {
        m_anIndex[i] = i;
        const char* name = names[static_cast<size_t>(i)];
        // Blanks go in first and the name over them: a 3-character name keeps 17 trailing blanks,
        // and a longer one is cut at 20.
        std::memset(m_aszUserName[i], ' ', kNameLength);
        std::memcpy(m_aszUserName[i], name, std::min(std::strlen(name), kNameLength));
        m_aszUserName[i][kNameLength] = '\0';
        std::memcpy(m_aszDefaultName[i], m_aszUserName[i], kNameSize);
    }
}

void CVyrFli::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        for (int i = 0; i < kSlots; ++i)
        {
            ar << m_anIndex[i];
            ar.WriteFixedText(m_aszUserName[i]);
        }
        return;
    }
    auto load = [&](CVyrFli& loaded)
    {
        for (int i = 0; i < kSlots; ++i)
        {
            ar >> loaded.m_anIndex[i];
            ar.ReadFixedText(loaded.m_aszUserName[i]);
        }
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
