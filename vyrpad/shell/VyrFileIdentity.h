#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
// The relay a VYR settings file was made for, as its header stream "Vyrpad Doc" holds it and the mode object
// keeps it: catalog number, serial number text ("%ld", or "------"), unit address text ("%03X", or "---"),
// firmware text ("V%.2f", or "-----"), model code (EVyrModel) and firmware version.
struct CVyrFileIdentity
{
    std::string m_strCatalog;
    std::string m_strSerial;
    std::string m_strUnitAddress;
    std::string m_strFirmware;
    int32_t m_nModel = 0;
    float m_fFirmware = 0.0f;
};
} // namespace vyr
