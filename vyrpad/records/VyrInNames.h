#pragma once

#include "quorel/records/Object.h"

#include <string>

namespace vyr
{
// User names of the contact inputs IN1 to IN9 as the relay reports them: 8 characters and a terminator in an
// 18-byte slot. Never stored.
class CVyrInNames : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrInNames)

    static constexpr int kNames = 9;
    static constexpr int kNameSize = 18;

    // Every name eight blanks.
    void Initialize();

    std::string m_strPassword;
    char m_aszName[kNames][kNameSize] = {};
};
} // namespace vyr
