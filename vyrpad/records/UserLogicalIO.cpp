/*
 * Gives the nine user input and output names their defaults and moves them, with the configuration
 * word, to and from an archive. Storing and loading walk the pairs in the same order, which is the
 * file format, so both branches must change together.
 */
#include "UserLogicalIO.h"

#include "platform/Archive.h"
#include "quorel/records/LoadAllOrNothing.h"

#include <cstdio>
#include <cstring>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CUserLogicalIO, CObject, 0)

void CUserLogicalIO::Initialize()
{
    m_nConfigWord = 0;
    std::memset(m_aszUliName, 0, sizeof m_aszUliName);
    std::memset(m_aszUloName, 0, sizeof m_aszUloName);
    for (int i = 0; i < kPairs; ++i)
    {
        std::snprintf(m_aszUliName[i], kUliNameSize, "ULI%d", i + 1);
        std::snprintf(m_aszUloName[i], kUloNameSize, "ULO%d", i + 1);
    }
}

void CUserLogicalIO::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nConfigWord;
        for (int i = 0; i < kPairs; ++i)
        {
            // Only 9 of the slot's 21 bytes go out, so a name of 12 characters comes back as its
            // first 9.
            ar.WriteFixedText(m_aszUliName[i], kStoredUliNameSize);
            ar.WriteFixedText(m_aszUloName[i]);
        }
        return;
    }
    auto load = [&](CUserLogicalIO& loaded)
    {
        ar >> loaded.m_nConfigWord;
        for (int i = 0; i < kPairs; ++i)
        {
            // The rest of the slot stays zero, so the name ends within it whatever the 9 bytes hold.
            std::memset(loaded.m_aszUliName[i], 0, sizeof loaded.m_aszUliName[i]);
            ar.Read(loaded.m_aszUliName[i], kStoredUliNameSize);
            ar.ReadFixedText(loaded.m_aszUloName[i]);
        }
    };
    LoadAllOrNothing(*this, load);
}
} // namespace vyr
