#pragma once

#include "quorel/records/RecordContext.h"

#include <optional>

// The document's side of the records, as plain values a test sets. TContext is the interface the document shows
// the code under test: the records' own, or one that builds on it (CFakeSettingsGroupContext).
template <class TContext> class CFakeRecordContextOf : public TContext
{
public:
    int GetRelayType() const override { return m_nRelayType; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    bool IsSpecialFirmware() const override { return m_bSpecialFirmware; }
    CCatalogFlags GetCatalogFlags() const override { return m_flags; }
    bool IsIecRangeTable() const override { return m_bIecTable; }
    uint16_t GetFileVersion() const override { return m_wFileVersion; }
    std::string GetFileFirmwareText() const override { return m_strFileFirmware; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }
    // The configured value when a test sets one, else the interface's default.
    std::string GetUcaAuthentication() const override
    {
        return m_strUcaAuthentication ? *m_strUcaAuthentication : IRecordContext::GetUcaAuthentication();
    }

    int m_nRelayType = 1;
    float m_fFirmware = 5.41f;
    bool m_bSpecialFirmware = false;
    CCatalogFlags m_flags;
    bool m_bIecTable = false;
    uint16_t m_wFileVersion = 6;
    std::string m_strFileFirmware;
    std::string m_strCatalog;
    std::optional<std::string> m_strUcaAuthentication;
};

using CFakeRecordContext = CFakeRecordContextOf<IRecordContext>;
