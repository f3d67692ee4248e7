#pragma once

#include "quorel/link/SettingsGroupContext.h"

// The document's side of the settings groups, as plain values a test sets and reads back.
class CFakeSettingsGroupContext : public ISettingsGroupContext
{
public:
    int GetRelayType() const override { return m_nRelayType; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    bool IsSpecialFirmware() const override { return m_bSpecialFirmware; }
    CCatalogFlags GetCatalogFlags() const override { return m_flags; }
    bool IsIecRangeTable() const override { return m_bIecTable; }
    uint16_t GetFileVersion() const override { return 6; }
    std::string GetFileFirmwareText() const override { return {}; }
    std::string GetCatalogText() const override { return m_strCatalog; }
    bool IsOpenedFromFile() const override { return m_bOpenedFromFile; }
    void SetCatalogFlags(const CCatalogFlags& flags) override { m_flags = flags; }
    void SetSpecialFirmware() override { m_bSpecialFirmware = true; }

    int m_nRelayType = 2;
    float m_fFirmware = 5.41f;
    bool m_bSpecialFirmware = false;
    CCatalogFlags m_flags;
    bool m_bIecTable = false;
    std::string m_strCatalog = "830R0412-61110";
    bool m_bOpenedFromFile = false;
};
