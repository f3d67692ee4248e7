#pragma once

#include "VyrFileIdentity.h"
#include "VyrPasswordMemory.h"

#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrRecordContext.h"

#include <cstdint>
#include <string>

namespace vyr
{
// What the plug-in knows of the VYR relay or settings file it works on: the catalog number and the model code derived
// from it, the windings and voltage inputs of that model, the firmware version, the connection, the unit's texts,
// the remembered password, the settings file and the per-page file texts, the active group, and the programmable
// outputs shared by the settings sheet and the pulse command. The mode object owns it; the windows and pages read
// and set it. It is what the records read of the relay (IVyrRecordContext). User-interface thread only.
class CVyrRelayState : public IVyrRecordContext
{
public:
    // The settings pages whose data can come from a file, in the order of m_astrPageFile.
    enum EPageFile
    {
        kPageFileWaveCapture,
        kPageFileGlobalRegisters,
        kPageFileCommunications,
        kPageFilePrimary,
        kPageFileAlternate1,
        kPageFileAlternate2,
        kPageFileUserRegisters,
        kPageFileUlioConfig,
        kPageFileMiscellaneous,
        kPageFileConfiguration,
        kPageFileCounters,
        kPageFileUloNames,
        kPageFileAlarms,
        kPageFileProgrammableIO,
        kPageFileForcedLogicalInputs,
        kPageFileCount
    };

    static constexpr const char* kNoCatalogText = "--------------";
    static constexpr const char* kNoSerialText = "------";
    static constexpr const char* kNoUnitAddressText = "---";
    static constexpr const char* kNoUnitNameText = "--------";
    static constexpr const char* kNoFirmwareText = "-----";
    static constexpr float kDefaultFirmware = 2.4f;

    CVyrRelayState();

    // --- what the records read (the stored model code, the firmware, the catalog number) ---
    int GetRelayType() const override { return m_nModelCode; }
    float GetFirmwareVersion() const override { return m_fFirmware; }
    std::string GetCatalogNumber() const override { return m_strCatalog; }

    // The model code of the catalog number (VyrModelCode), kept; an empty catalog number gives -1 and keeps the code.
    int DeriveModelCode();
    // The stored model code (EVyrModel, or 10, or -1); never derives it.
    int GetModelCode() const { return m_nModelCode; }
    // Stores a model code (from the catalog number or a settings file's header); when it changes, the programmable
    // outputs take the new model's defaults and range rows.
    void SetModelCode(int nModelCode);
    // The programmable outputs' defaults and range rows for the model known now.
    void InitializePgmOutputs();
    bool Is6100X() const;
    bool HasVoltageInputs() const;
    bool HasThreeWindings() const;
    // The firmware version and its text ("V2.40").
    void SetFirmwareVersion(float fFirmware);
    const std::string& GetFirmwareText() const { return m_strFirmware; }
    // The active group from a relay's status word (bit 0x10 alone Alternate 1, 0x20 alone Alternate 2, else Primary).
    void SetActiveGroup(int flags);
    int GetActiveGroup() const { return m_nActiveGroup; }
    bool IsOnLine() const { return m_bConnected != 0; }
    bool IsRemote() const { return m_bRemote != 0; }
    // The relay as a settings file's header names it: catalog number, serial and unit-address texts, firmware
    // text, model code and firmware version.
    CVyrFileIdentity GetFileIdentity() const;
    // A settings file's header read whole: the six values become the relay's (the model code through
    // SetModelCode), and the catalog, serial and unit-address texts are also kept as the file's.
    void TakeFileIdentity(const CVyrFileIdentity& identity);
    // Keeps the settings-file path and marks the state as working on a file.
    void SetFilePath(std::string path);
    bool IsFileLoaded() const { return m_bFileLoaded != 0; }
    const std::string& GetFilePath() const { return m_strFilePath; }
    CVyrPgmOutputs& GetPgmOutputs() { return m_pgmOutputs; }

    std::string m_strCatalog = kNoCatalogText;
    std::string m_strSerialNumber = kNoSerialText;
    std::string m_strUnitAddress = kNoUnitAddressText;
    std::string m_strUnitName = kNoUnitNameText;
    int32_t m_bConnected = 0;
    int32_t m_bRemote = 0;
    // The password the user chose to remember (held in memory only, until off line or unloaded).
    CVyrPasswordMemory m_passwordMemory;
    // Texts of the settings file last read, written by the settings sheet.
    std::string m_strFileCatalog;
    std::string m_strFileSerial;
    std::string m_strFileUnitAddress;
    std::string m_strLastFileRead;
    std::string m_astrPageFile[kPageFileCount];

private:
    std::string m_strFirmware = kNoFirmwareText;
    int32_t m_nModelCode = kModelUnknown;
    float m_fFirmware = kDefaultFirmware;
    int32_t m_bFileLoaded = 0;
    std::string m_strFilePath;
    int32_t m_nActiveGroup;
    CVyrPgmOutputs m_pgmOutputs;
};
} // namespace vyr
