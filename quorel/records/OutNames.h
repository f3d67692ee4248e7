#pragma once

#include "quorel/records/Object.h"

// Output contact names as the relay reports them: 8 characters and a terminator each. Never stored.
class COutNames : public CObject
{
    QUOREL_DECLARE_SERIAL(COutNames)

    static constexpr int kNames = 14;
    static constexpr int kNameSize = 9;

    char m_aszName[kNames][kNameSize] = {}; // output 1 first
};
