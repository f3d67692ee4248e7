#pragma once

#include "quorel/records/Object.h"

#include <string>

namespace vyr
{
// User names of the output contacts Out-1 to Out-7 as the relay reports them: 8 characters and a
// terminator in an 18-byte slot. Never stored.
class CVyrOutNames : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrOutNames)

    static constexpr int kNames = 7;
    static constexpr int kNameSize = 18;

    // Every name eight blanks.
    void Initialize();

    std::string m_strPassword;
    char m_aszName[kNames][kNameSize] = {};
};
} // namespace vyr
