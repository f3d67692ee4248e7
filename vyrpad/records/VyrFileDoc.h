#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// A VYR settings file's header as the settings sheet reads it to compare the file with the relay before it
// reads any group: the four texts, the model code and the firmware version kept as its raw 32 bits.
class CVyrFileDoc : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrFileDoc)

    // Loading only, in the order of the header stream, all or nothing; storing writes nothing.
    void Serialize(CArchive& ar) override;
    // The firmware version the raw bits hold.
    float GetFirmwareVersion() const;

    std::string m_strCatalog;
    std::string m_strSerial;
    std::string m_strUnitAddress;
    std::string m_strFirmware;
    int32_t m_nModel = 0;
    int32_t m_nFirmwareBits = 0;
};
} // namespace vyr
