/*
 * Sets default display lines and moves lines and values to and from an archive. Each stored line
 * carries four extra bytes that storing must compute and loading passes over, so the two branches
 * differ in form but cover the same bytes.
 */
#include "UserDisplayMsgs.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CUserDisplayMsgs, CObject, 0)

void CUserDisplayMsgs::Initialize()
{
    m_nMessageCount = 0;
    for (int j = 0; j < kMessages; ++j)
    {
        std::memset(m_aszMessage[j], 0, kMessageSize);
        std::snprintf(m_aszMessage[j], kMessageSize, "Message %d ", j + 1);
    }
    std::fill(std::begin(m_alMessageValue), std::end(m_alMessageValue), 0);
}

void CUserDisplayMsgs::SetIndex()
{
    m_index.m_anRow[0] = kRowCount;
}

void CUserDisplayMsgs::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nMessageCount;
        for (int j = 0; j < kMessages; ++j)
        {
            ar.WriteFixedText(m_aszMessage[j]);
            if (j + 1 < kMessages)
            {
                // The next line's first four bytes as the line itself is written: zero after its terminator.
                char next[kMessageSize] = {};
                // strnlen stops at 21 bytes, so a line without a terminator is not read past its
                // end. With the default lines the filler is "Mess".
                std::memcpy(next, m_aszMessage[j + 1], strnlen(m_aszMessage[j + 1], kMessageSize));
                ar.Write(next, kFillerSize);
            }
            else
            {
                // The first value is written here as filler and again with the array below;
                // loading takes it from the array.
                ar << m_alMessageValue[0];
            }
        }
        StoreValues(ar, m_alMessageValue);
        return;
    }
    auto load = [&](CUserDisplayMsgs& loaded)
    {
        ar >> loaded.m_nMessageCount;
        for (auto& message : loaded.m_aszMessage)
        {
            ar.ReadFixedText(message);
            ar.Skip(kFillerSize);
        }
        ReadValues(ar, loaded.m_alMessageValue);
    };
    LoadAllOrNothing(*this, load);
}
