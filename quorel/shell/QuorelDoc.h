#pragma once

#include "DataState.h"
#include "DocumentShell.h"
#include "FileDoc.h"
#include "HistoryState.h"
#include "KzrFileVersion.h"
#include "RelayModelState.h"
#include "SettingRangeTable.h"

#include "platform/CompoundFile.h"

#include "quorel/common/DocumentTitle.h"
#include "quorel/records/Alarm.h"
#include "quorel/records/BftData.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/Communication.h"
#include "quorel/records/Config.h"
#include "quorel/records/Counter.h"
#include "quorel/records/DNPParameters.h"
#include "quorel/records/DateTime.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/EnergizeOutputContacts.h"
#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/Fli.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/OperationRecordLong.h"
#include "quorel/records/PQMRecordFile.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/PqmSettings.h"
#include "quorel/records/Settings.h"
#include "quorel/records/SettingsGroupContext.h"
#include "quorel/records/UCACommunication.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UnreportedRecords.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserLogicalIO.h"
#include "quorel/records/UserReg.h"
#include "quorel/records/WaveCapture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CArchive;
class CObject;
class CRelayMode;

// The one document of the program: the data store of the KZR family. It holds the connection state, the
// identity of the relay or file being worked on, every KZR record, the data state of every settings and history
// tab, and the mode object of a relay-family plug-in while one is served. The records read it through the
// record context. Windows, files and plug-ins are reached through the application shell (IDocumentShell).
class CQuorelDoc : public ISettingsGroupContext
{
public:
    static constexpr int kSettingsGroups = 3; // primary, alternate 1, alternate 2 (ESettingsTab 0 to 2)
    static constexpr int kStatusPanes = 5;
    static constexpr int kPaneTextSize = 512;
    static constexpr int kFilePaths = 20;
    static constexpr int kMonitorRecords = 4;
    // The slots of m_apMonitorData: the report copies of the Max/Min Demand (maximum, minimum), Demand and
    // Monitoring PQM windows.
    enum EMonitorRecord
    {
        kMaxPeakCopy,
        kMinPeakCopy,
        kDemandCopy,
        kPQMCopy
    };
    static constexpr int kOperationRecords = 256;
    static constexpr int kFaultRecords = 35;
    static constexpr int kFaultRecordsReset = 32; // a reset gives the first 32 of each array their defaults
    static constexpr int kPqmRecords = 999;

    // The string-table numbers of the save dialog of KZR settings files: its filter and default extension.
    static constexpr int kSettingsFileFilterId = 40000;
    static constexpr int kSettingsFileExtensionId = 40002;

    // Status texts.
    static constexpr const char* kOfflineText = "Offline";
    static constexpr const char* kOnLineText = "OnLine";
    static constexpr const char* kNoSerialText = "------";
    static constexpr const char* kNoUnitAddressText = "---";
    static constexpr const char* kNoFirmwareText = "-----";
    static constexpr const char* kNoUnitNameText = "--------";
    static constexpr const char* kSaveHistoryQuestion = "Do You want to save History Files?";

    // The relay's active settings group as the settings sheet last set it.
    enum EActiveGroup : int
    {
        kActivePrimary = 25,
        kActiveAlternate1 = 26,
        kActiveAlternate2 = 27,
    };

    // The history kinds offered by SaveHistoryFiles, in the order it offers them.
    static const CHistorySaveDialog kHistorySaveDialogs[5];

    // Builds every record (values 0 until a reset, a file or the relay fills them), no mode object, no history
    // window, active group primary. The shell may be null.
    explicit CQuorelDoc(IDocumentShell* pShell = nullptr);
    ~CQuorelDoc() override;
    CQuorelDoc(const CQuorelDoc&) = delete;
    CQuorelDoc& operator=(const CQuorelDoc&) = delete;

    void SetShell(IDocumentShell* pShell);

    // The framework's new-document step: the document no longer names a settings file (no path, the title
    // "Untitled" again, so that no save of the new settings set goes to the file saved or opened before without
    // the save dialog), then ResetToDefaults; true.
    bool OnNewDocument();
    // Status texts, relay identity and flags, every record's defaults, tab and history states (tab 11 keeps its
    // state), the remembered password; closes the monitor and history windows.
    void ResetToDefaults();
    // Destroys the registered monitor windows and the history window.
    void CloseDocumentWindows();

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    // The save-changes question when the document is modified: false when the user cancels or the save fails.
    bool SaveModified();
    // With a mode object: releases it and answers true without a question. Otherwise SaveModified.
    bool CanCloseFrame();
    // With a mode object the KZR data is not offered for saving: the modified flag is cleared. Releases the mode
    // object.
    void OnCloseDocument();
    // Offers every history kind exchanged with the relay (state 23) for saving, after one OK/Cancel question.
    void SaveHistoryFiles();

    // The framework's file-new: the save question for a modified document, then a fresh one (ResetToDefaults)
    // that is not modified. Nothing when the user cancels the question or the save fails.
    void FileNew();

    // Going on line and off line; each sets the status texts that go with it.
    // On line: "OnLine" and the relay's own texts from the unit and port records: catalog number, serial number
    // ("%ld"), unit address ("%03X") and firmware ("V%.2f", with the firmware version itself).
    void SetOnLineTexts();
    // A relay answered a connection: before anything of it enters the document, what the user has is offered
    // for saving (a plug-in's mode object asks its own questions as it unloads; otherwise the KZR save
    // question), then the document starts afresh, keeping the port record of the connection being made, the
    // unit record, the remote flag, the number dialled and the connected unit name. False when the user cancels the
    // question or the save did not complete: nothing changed, the connection is not to go on.
    bool ClearForConnection();
    // The ends of a connection, once its dialog took the relay on line. Each applies the relay only to a document
    // that ClearForConnection made anew for this connection, and answers false, changing nothing, for any other
    // (what the user has is never rebuilt around a relay without its question).
    // The connection commands' end: on line over the modem when bRemote, and the relay's model applied.
    bool FinishConnection(bool bRemote);
    // The LMOX plug-in's direct access: on line, directly, with the connected unit name and "OnLine".
    bool GoOnLineLmox();
    // A relay reached over the modem at start-up: on line, remote, the relay's model applied.
    bool GoOnLineRemote();
    // The off-line start chose a file or built a catalog number: off line with that model applied; a new file (no
    // file opened) is a modified document.
    void StartOffLine();
    // Off line: "Offline", and the serial number, unit address and unit name texts go ("------", "---",
    // "--------"); catalog number and firmware stay; the remembered password is forgotten. A mode object goes off
    // line too. Hanging up the modem is the caller's, before.
    void GoOffline();
    // Forgets the remembered relay password and the remember flag (Offline, a new connection, a reset).
    void ForgetPassword();
    // The LMOX plug-in's Offline: GoOffline, and the catalog number and firmware go too ("--------------", 0,
    // "----").
    void GoOfflineLmox();
    // New Session's fresh start: off line, not remote, no file opened, a fresh document.
    void StartNewSession();
    // The firmware version and its text "V%.2f", in step.
    void SetFirmware(float fFirmware);
    // The firmware version the relay model rules work with, its text unchanged (a new settings file's version).
    void SetModelFirmware(float fFirmware) { m_model.m_fFirmware = fFirmware; }
    // The unit address the program's port talks to.
    void SetUnitAddress(int nUnitAddress) { m_commPort.m_nUnitAddress = nUnitAddress; }
    // The relay clock was read from the relay or set in it (data state 23).
    void MarkClockFromRelay();
    // The modeless history window now open. ForgetHistorySheet forgets it when it is the one the document knows.
    void SetHistorySheet(CHistorySheet* pSheet) { m_pHistorySheet = pSheet; }
    void ForgetHistorySheet(const CHistorySheet* pSheet);
    // The off-line start chose a settings file to open.
    void MarkOpenedFromFile() { m_bOpenedFromFile = 1; }
    // The file of a path slot (0: the settings file opened or saved last; 0 to kFilePaths - 1).
    void SetFilePath(int nSlot, const std::string& path);
    // A settings page read from a file: its tab's data state becomes 22 and its path slot names the file.
    void MarkPageReadFromFile(int nTabState, int nFileSlot, const std::string& path);
    // The unit name the relay's configuration record holds (its field up to the first zero).
    void TakeUnitName(const CConfig& config);
    // A catalog number built for a new settings set: it becomes the document's and every settings group's (cut
    // to the groups' field), and is decoded; bGroupDefaults gives the groups the defaults of the model it names.
    void TakeNewCatalogNumber(const std::string& catalog, bool bGroupDefaults);

    // A transfer, file save, read or print of the settings sheet is running: the main window refuses to close.
    bool IsTransferBusy() const { return m_bTransferBusy != 0; }
    // Any kind of history is held as uploaded from the relay (data state 23).
    bool HasUploadedHistory() const;

    // The loaded plug-in's mode object and what the program asks of it; without one each answers its default
    // (no exit request 0, "---", "--------", 0) and the operations do nothing.
    bool HasModeObject() const { return m_pMode != nullptr; }
    int GetExitRequest() const;
    void CloseModeSettings();
    std::string GetModeUnitAddressText() const;
    std::string GetModeUnitNameText() const;
    float GetModeFirmwareVersion() const;
    // The plug-in's catalog-number builders (CRelayMode::CreateCatalogNumber with the model). On IDOK the document
    // takes the built catalog number; the VYR builder's firmware version and relay type too. IDCANCEL without a
    // mode object.
    int CreateVyrCatalogNumber(int nModel);
    int CreateLmoxCatalogNumber();

    CRelayMode* GetModeObject() const { return m_pMode; }
    // With a mode object: asks its plug-in to unload it and forgets it.
    void ReleaseModeObject();
    // Selects the relay family (ERelayMode: 0 and 1 VYR, 2 to 4 KZR, 5 and 6 LMOX): the plug-in's mode object
    // with the connection handed over and its menu, or no mode object and the KZR menu. False when the family's
    // plug-in could not be loaded or created (the shell has shown why; the document stays in KZR mode).
    bool SetRelayMode(int nCode);

    // The relay model rules on the document's catalog number and firmware (messages go to the shell).
    void ParseCatalogNumber();
    // Re-derives the option flags, range rows and record limits for the relay or file, resets the programmable
    // logic that no file supplied, and marks the tabs the relay lacks.
    void ApplyConnectedUnit();
    void MarkUnavailablePages();

    // Copy and Paste of a settings group (0 primary, 1 alternate 1, 2 alternate 2). Copy fills the copy buffer;
    // Paste gives the group the buffer's values and the buffer's data state and marks the document modified. A
    // group number outside 0 to 2, or a paste before any copy, changes nothing and answers false.
    bool CopySettingsGroup(int nGroup);
    bool PasteSettingsGroup(int nGroup);

    // The setting range table in force (IEC when the IEC range-table flag is set).
    const CSettingRangeTable& GetRangeTable() const { return CSettingRangeTable::For(m_model.m_bIecTable != 0); }

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }
    // The title as the user sees it: a document that no file named yet (a new one, or one read from the relay)
    // is "Untitled". The save dialogs of the settings and history files propose it as the file name.
    std::string GetDocTitle() const { return DocumentTitle(m_strTitle); }
    // The settings file the framework saves to (empty for a document never saved). Setting a path also makes its
    // file name without the extension the title.
    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& strPathName);

    // The KZR settings file (the work is CSettingsFile's). Paths are file names; stream names are those of the
    // file's stream table; a null record with an empty stream name means the whole document, a null record with
    // a stream name the document's header stream. Results 1 success, 0 failure; failures are reported through
    // the shell (ShowFileError) except a stream the file lacks, which is only 0.
    //
    // The header stream "Quorel Doc": status texts, relay type, firmware and the catalog and range flags.
    // Loading is all or nothing.
    void Serialize(CArchive& ar);
    // Reads the whole file (every stream of the whole-file open; a damaged stream leaves its record as it was
    // and is reported, the others are read) or one stream into record.
    int ReadStreamFromFile(const std::string& path, const std::string& name, CObject* pRecord);
    // Saves one stream into the document's file, through the save dialog when the file does not exist yet or is
    // read-only.
    int SaveStreamToFile(const std::string& name, CObject* pRecord);
    // The save path of DoSave and SaveStreamToFile: with an empty path through the save dialog.
    int SaveWithFileDialog(const std::string& path, bool bReplace, const std::string& name, CObject* pRecord);
    // Saves the whole document (header, every settings stream of the whole-file save, the version stream) to
    // path, or through the save dialog when path is empty.
    int DoSave(const std::string& path, bool bReplace = true);
    // The framework's Save: DoSave to the document's file, through the dialog when it has none or it is
    // read-only.
    int DoFileSave();
    // "Quorel Settings Version" into the version record; the file version word is its major version, or 0 when
    // the file has no such stream.
    int ReadSettingsVersion(const std::string& path);
    // The version record's defaults (major 6) and file version 6, saved as "Quorel Settings Version"; the
    // streams of an existing file of another version are laid out anew in the same save.
    int WriteSettingsVersion();
    // The settings sheet's Save File: the version stream (major 6) and the named streams of the document's
    // records, saved into path at once. A file that does not exist yet, or one replaced (bReplace: its old
    // streams go), starts with the document's header. In an existing file the streams are laid out for the relay
    // its header names, and an older file's other streams are laid out anew for version 6, so the file never
    // holds streams its header and version do not describe. The file on disk changes only once all of it was
    // written; a failure is reported through the shell. 1 on success.
    int SaveStreamsToFile(const std::string& path, const std::vector<std::string>& names, bool bReplace);
    // Reads the header of a VYR or LMOX settings file, takes its identity, selects the family's mode and hands
    // the file to its mode object; 1 when the header was read and the plug-in took the file, 0 when the file is
    // no such settings file or the plug-in could not be loaded.
    int OpenVyrFile(const std::string& path);
    int OpenLmoxFile(const std::string& path);
    // Replaces the function settings-file saves write with (nullptr: write(2)); tests make saves fail with it.
    void SetFileWriteFunction(CCompoundFile::CWriteFunction writer) { m_fnFileWrite = std::move(writer); }
    const CCompoundFile::CWriteFunction& GetFileWriteFunction() const { return m_fnFileWrite; }

    // The installed shell, or one that shows nothing and cancels every question.
    IDocumentShell& Shell();

    // IRecordContext and ISettingsGroupContext: what the records read of the document.
    int GetRelayType() const override { return m_model.m_nRelayType; }
    float GetFirmwareVersion() const override { return m_model.m_fFirmware; }
    bool IsSpecialFirmware() const override { return m_model.m_bSpecialFirmware != 0; }
    CCatalogFlags GetCatalogFlags() const override { return m_model.m_flags; }
    bool IsIecRangeTable() const override { return m_model.m_bIecTable != 0; }
    uint16_t GetFileVersion() const override { return m_wFileVersion; }
    std::string GetFileFirmwareText() const override { return m_fileDoc.m_astrText[kFileTextFirmware]; }
    std::string GetCatalogNumber() const override { return m_model.m_strCatalog; }
    // The installation's configured value, else the delivered one. Never logged or shown.
    std::string GetUcaAuthentication() const override;
    std::string GetCatalogText() const override { return m_model.m_strCatalog; }
    bool IsOpenedFromFile() const override { return m_bOpenedFromFile != 0; }
    void SetCatalogFlags(const CCatalogFlags& flags) override { m_model.m_flags = flags; }
    void SetSpecialFirmware() override { m_model.m_bSpecialFirmware = 1; }

    // Status texts (the catalog number text is m_model.m_strCatalog).
    std::string m_strConnection = kOfflineText;
    std::string m_strSerial = kNoSerialText;
    std::string m_strUnitAddress = kNoUnitAddressText; // "%03X" of the unit address
    std::string m_strUnitName = kNoUnitNameText;
    std::string m_strFirmware = kNoFirmwareText; // "V%.2f" of the firmware version
    // The unit name read by the last connection dialog; copied into the unit name text after a reset.
    std::string m_strConnectedUnitName;
    // Composed texts of the five prefixed status-bar panes, written by the main frame.
    std::array<std::string, kStatusPanes> m_astrPaneText;
    // Emptied by every reset; the remote dialing keeps the last dialled number here.
    std::string m_strTextBuffer;

    // Relay type, firmware, catalog number, option flags, on-line flag and settings tab data states.
    CRelayModelState m_model;
    int m_nActiveGroup = kActivePrimary; // EActiveGroup
    int m_bRemote = 0;                   // 1 while the connection runs over the modem
    int m_bOpenedFromFile = 0;           // 1 after a settings file was chosen in the off-line start
    int m_bNewFile = 1;                  // 1 while the settings file being written does not exist yet

    CUnitInfo m_unitInfo;        // the connected relay's unit information
    int m_bRememberPassword = 0; // the user asked the password dialog to remember the password
    std::string m_strPassword;   // the last relay password the password dialog accepted
    CCommPortInfo m_commPort;    // the connection's port record

    // The document's KZR records. What ResetToDefaults and ApplyConnectedUnit do with each is in the table of
    // DocumentRecords.cpp; a record joins the document with a member here and a row there.
    CSettings m_aGroups[kSettingsGroups]; // primary, alternate 1, alternate 2 (group ids 8, 9, 10)
    CMasterTrip m_masterTrip;
    CAlarm m_alarm;
    CGlobRegMapping m_globRegMapping;
    CUserDisplayMsgs m_userDisplayMsgs;
    CBftData m_bftData;
    CDateTime m_dateTime;
    CConfig m_config;
    CPgmInputs m_pgmInputs;
    CPgmOutputs m_pgmOutputs;
    CFli m_fli;
    CCommunication m_communication;
    CCounter m_counter;
    CUserLogicalIO m_userLogicalIO;
    CUCACommunication m_ucaCommunication;
    CUserReg m_userReg;
    CPqmSettings m_pqmSettings;
    CWaveCapture m_waveCapture;
    CDfrWaveCapture m_dfrWaveCapture;
    CDNPParameters m_dnpParameters;
    CEnergizeOutputContacts m_energizeOutputContacts;

    // The header of the KZR settings file the settings sheet reads: its firmware text decides the layout of the
    // records that depend on the firmware while they load.
    CFileDoc m_fileDoc;
    // The version record of the settings file last read or written, and its major version: the version word
    // the records' layouts follow (6 for a new document; 0 after reading a file without a version stream).
    CKzrFileVersion m_fileVersion;
    uint16_t m_wFileVersion = CKzrFileVersion::kDefaultMajor;

    std::string m_strHistoryText;
    std::array<COperationRecordLong, kOperationRecords> m_aOperationRecords;
    std::array<CFaultRecordLong, kFaultRecords> m_aFaultRecords[2];
    CUnreportedRecords m_unreportedRecords;
    std::array<CPQMRecordFile, kPqmRecords> m_aPqmRecords;
    std::array<int, kHistoryKindCount> m_anHistoryState; // EDataState by EHistoryKind
    // The first is the settings file opened or saved last; the others name the file each settings page's data came
    // from (the settings sheet's page table gives a page its slot), emptied by every reset.
    std::array<std::string, kFilePaths> m_astrPath;

    CSettings m_groupCopy;                    // the copy buffer of Copy and Paste
    int m_bGroupCopied = 0;                   // a group has been copied since the settings sheet opened
    int m_nCopyState = 0;                     // the data state a pasted group takes
    int m_bTransferBusy = 0;                  // a settings transfer runs: the main window refuses to close
    int m_nClockState = kDataDefault;         // EDataState of the relay clock: 23 once read or set
    CHistorySheet* m_pHistorySheet = nullptr; // the modeless history window, or null
    // The last values of the monitor windows (maximum and minimum demand, demand, power-quality counters) for
    // the metering report; each window owns its records.
    std::array<CObject*, kMonitorRecords> m_apMonitorData{};
    CRelayMode* m_pMode = nullptr; // the plug-in's mode object, null in KZR mode

private:
    // Whether ClearForConnection made the document anew for the connection under way; asking ends the clearance.
    bool TakeConnectionClearance();

    IDocumentShell* m_pShell;
    bool m_bModified = false;
    bool m_bClearedForConnection = false;
    std::string m_strTitle;
    std::string m_strPathName;
    CCompoundFile::CWriteFunction m_fnFileWrite;
};
