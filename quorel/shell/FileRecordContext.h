#pragma once

#include "quorel/records/RecordContext.h"

#include <cstdint>
#include <optional>
#include <string>

// The document as the records of one settings file see it while a stream of that file is read or written: the
// document's relay identity, with the layout facts of that file in place of the document's own. The version
// word is always the file's; the relay type, firmware version, special firmware and the header's firmware text
// are replaced when given.
class CFileRecordContext : public IRecordContext
{
public:
    CFileRecordContext(const IRecordContext& document, uint16_t wFileVersion);

    // The relay the file's streams were laid out for (the whole layout, loading and storing).
    CFileRecordContext& WithRelay(int nRelayType, float fFirmware, bool bSpecialFirmware);
    // The firmware text of the file's header, which decides the layout while loading (empty: the firmware
    // version decides).
    CFileRecordContext& WithFileFirmwareText(std::string text);

    int GetRelayType() const override;
    float GetFirmwareVersion() const override;
    bool IsSpecialFirmware() const override;
    CCatalogFlags GetCatalogFlags() const override;
    bool IsIecRangeTable() const override;
    uint16_t GetFileVersion() const override;
    std::string GetFileFirmwareText() const override;
    std::string GetCatalogNumber() const override;
    std::string GetUcaAuthentication() const override;

private:
    const IRecordContext& m_document;
    uint16_t m_wFileVersion;
    std::optional<int> m_nRelayType;
    std::optional<float> m_fFirmware;
    std::optional<bool> m_bSpecialFirmware;
    std::optional<std::string> m_strFileFirmwareText;
};
