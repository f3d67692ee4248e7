#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// The settings version of a VYR settings file (stream "Vyrpad Settings Version"): its major version is the
// layout word every other stream of the file is read and written with.
class CVyrFileVersion : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrFileVersion)

    static constexpr uint16_t kCurrentMajor = 1;
    static constexpr const char* kInitialRelease = "Initial release";

    // 1, 0, "Initial release" and eight zeros.
    void Initialize();
    // Major and minor version (16 bits each), the description text, eight reserved 16-bit words. Loading is all
    // or nothing.
    void Serialize(CArchive& ar) override;

    uint16_t m_wMajor = 0;
    uint16_t m_wMinor = 0;
    std::string m_strDescription;
    uint16_t m_awReserved[8] = {};
};
} // namespace vyr
