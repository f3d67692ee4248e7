#pragma once

#include "platform/TimeService.h"
#include "quorel/records/RecordContext.h"
#include "vyrpad/records/VyrRecordContext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the fuzz targets share: a private folder for the files they make, the pauses of the relay protocol
// skipped, the documents' side of the records filled from the input, and a way to report a broken rule (which
// the fuzzer then keeps as a finding).

// A folder of this process under the temporary folder, made at the first call; also the lock folder of the
// relay protocol's machine-wide lock, so that fuzzing jobs running side by side do not wait for each other.
const std::string& FuzzFolder();
// Writes bytes to name in FuzzFolder and gives the path back.
std::string WriteFuzzFile(const std::string& name, const std::vector<uint8_t>& bytes);
// The bytes of a file, empty when there is none.
std::vector<uint8_t> ReadFuzzFile(const std::string& path);
// Removes name from FuzzFolder, if it is there.
void RemoveFuzzFile(const std::string& name);

// Installs, once, a time service whose protocol pauses return at once (deadlines stay on the real clock).
void SkipProtocolPauses();

// A broken rule: prints what and aborts, so that the fuzzer saves the input.
[[noreturn]] void FuzzFault(const std::string& what);

// The KZR document's side of the records, chosen by the input: relay type, firmware, file version, range table.
class CFuzzRecordContext : public IRecordContext
{
public:
    explicit CFuzzRecordContext(FuzzedDataProvider& data);
    int GetRelayType() const override { return m_nRelayType; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    bool IsSpecialFirmware() const override { return m_bSpecialFirmware; }
    CCatalogFlags GetCatalogFlags() const override { return {}; }
    bool IsIecRangeTable() const override { return m_bIecTable; }
    uint16_t GetFileVersion() const override { return m_wFileVersion; }
    std::string GetFileFirmwareText() const override { return m_strFileFirmware; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }
    // The document once a file is read: streams are stored, and then loaded, with its own firmware.
    void ForgetFileFirmwareText() { m_strFileFirmware.clear(); }

private:
    int m_nRelayType;
    float m_fFirmware;
    bool m_bSpecialFirmware;
    bool m_bIecTable;
    uint16_t m_wFileVersion;
    std::string m_strFileFirmware;
    std::string m_strCatalog;
};

// The VYR mode object's side of the records, chosen by the input: model code, firmware, catalog number.
class CFuzzVyrRecordContext : public vyr::IVyrRecordContext
{
public:
    explicit CFuzzVyrRecordContext(FuzzedDataProvider& data);
    int GetRelayType() const override { return m_nRelayType; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }

private:
    int m_nRelayType;
    float m_fFirmware;
    std::string m_strCatalog;
};
