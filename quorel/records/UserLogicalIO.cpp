/*
 * Gives sixteen input and output name pairs numbered defaults and moves them to and from an
 * archive. Input names have wider fields in memory than in the file, so both branches pass the
 * stored width for them.
 */
#include "UserLogicalIO.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <cstdio>
#include <cstring>

QUOREL_IMPLEMENT_SERIAL(CUserLogicalIO, CObject, 0)

void CUserLogicalIO::Initialize()
{
    m_nUlioConfig = 0;
    for (int n = 0; n < kPairs; ++n)
    {
        // The whole field is cleared because snprintf writes nothing behind the terminator of a
        // short name such as "ULI1".
        std::memset(m_aszUliName[n], 0, kUliNameSize);
        std::memset(m_aszUloName[n], 0, kUloNameSize);
        std::snprintf(m_aszUliName[n], kUliNameSize, "ULI%d", n + 1);
        std::snprintf(m_aszUloName[n], kUloNameSize, "ULO%d", n + 1);
    }
}

void CUserLogicalIO::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nUlioConfig;
        for (int n = 0; n < kPairs; ++n)
        {
            ar.WriteFixedText(m_aszUliName[n], kStoredUliNameSize);
            ar.WriteFixedText(m_aszUloName[n]);
        }
        return;
    }
    auto load = [&](CUserLogicalIO& loaded)
    {
        ar >> loaded.m_nUlioConfig;
        for (int n = 0; n < kPairs; ++n)
        {
            // The read below covers 9 of the 21 bytes; without this the other 12 would keep what
            // they held before.
            std::memset(loaded.m_aszUliName[n], 0, kUliNameSize);
            ar.ReadFixedText(loaded.m_aszUliName[n], kStoredUliNameSize);
            ar.ReadFixedText(loaded.m_aszUloName[n]);
        }
    };
    LoadAllOrNothing(*this, load);
}
