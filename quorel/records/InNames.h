#pragma once

#include "quorel/records/Object.h"

// Input contact names as the relay reports them: 8 characters and a terminator each. Never stored.
class CInNames : public CObject
{
    QUOREL_DECLARE_SERIAL(CInNames)

    static constexpr int kNames = 13;
    static constexpr int kNameSize = 9;

    char m_aszName[kNames][kNameSize] = {}; // input 1 first
};
