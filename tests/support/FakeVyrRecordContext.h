#pragma once

#include "vyrpad/records/VyrRecordContext.h"

#include <string>

// The VYR mode object's side of the records, as plain values a test sets.
class CFakeVyrRecordContext : public vyr::IVyrRecordContext
{
public:
    CFakeVyrRecordContext() = default;
    CFakeVyrRecordContext(int relayType, float firmware, std::string catalog)
        : m_nRelayType(relayType), m_fFirmware(firmware), m_strCatalog(std::move(catalog))
    {
    }

    int GetRelayType() const override { return m_nRelayType; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }

    int m_nRelayType = 2;
    float m_fFirmware = 2.4f;
    std::string m_strCatalog = "831V0402-61110";
};
