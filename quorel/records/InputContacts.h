#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// Contact states read from the relay for the physical I/O window. Never stored.
class CInputContacts : public CObject
{
    QUOREL_DECLARE_SERIAL(CInputContacts)

    int32_t m_InputWord = 0;    // slot 1: 16-bit input status word
    int32_t m_StateWord = 0;    // slot 2: second 16-bit status word (not shown)
    int32_t m_OutputWord = 0;   // slot 3: 16-bit output status word
    int32_t m_FeedbackWord = 0; // slot 4: 32-bit feedback word
};
