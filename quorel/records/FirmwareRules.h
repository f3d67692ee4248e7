#pragma once

#include "quorel/records/RelayType.h"

#include <cstddef>
#include <iterator>

// Which firmware has what. Firmware versions are the relay's 32-bit floats; every threshold is a
// single-precision constant compared with them here and nowhere else (the one comparison made in double
// precision is marked where it happens). The rules that take a relay type read type 1 as the KZR6100 and
// "above 1" as every later model.

// Special firmware numbers: versions strictly inside one of these bands.
inline constexpr float kSpecialBand1Low = 101.91f, kSpecialBand1High = 101.93f;
inline constexpr float kSpecialBand2Low = 103.02f, kSpecialBand2High = 103.04f;

constexpr bool IsSpecialFirmwareVersion(float fFirmware)
{
    return (fFirmware > kSpecialBand1Low && fFirmware < kSpecialBand1High) ||
           (fFirmware > kSpecialBand2Low && fFirmware < kSpecialBand2High);
}

// Firmware 5.2 brought the extended setting ranges, the master trip output's bit 22 and the digital fault
// recorder; the special firmware keeps the older forms.
inline constexpr float kFirmware52 = 5.2f;

constexpr bool ReachesFirmware52(float fFirmware)
{
    return fFirmware >= kFirmware52;
}

// Above 4.02 the close failure time has a range row of its own; the special firmware keeps the older one.
inline constexpr float kFirmwareCloseFailureRange = 4.02f;
constexpr bool HasCloseFailureRange(float firmware, bool specialFirmware)
{
    return firmware > kFirmwareCloseFailureRange && !specialFirmware;
}

// From firmware 5.39 the configuration holds the barrel shifters and the front-panel controls C1 to C6, and
// its settings stream carries them.
inline constexpr float kFirmwareConfigExtended = 5.39f;
constexpr bool ConfigHasExtendedValues(float firmware)
{
    return firmware >= kFirmwareConfigExtended;
}

// From firmware 5.1 relays with the front-panel control option have the newer programmable input map
// (control map and sense, control names).
inline constexpr float kFirmwareProgrammableInputs51 = 5.1f;
constexpr bool HasProgrammableInputs51(float firmware, bool catalogOption6)
{
    return firmware >= kFirmwareProgrammableInputs51 && catalogOption6;
}
constexpr bool BelowProgrammableInputs51(float firmware)
{
    return firmware < kFirmwareProgrammableInputs51;
}

// From firmware 5.2 the programmable outputs of the later models have pickup and dropout timers (12 output
// and 16 feedback timers) in place of one timer per output; relay type 1 and the special firmware do not.
inline constexpr float kFirmwareOutputSoftTimers = kFirmware52;
constexpr bool HasOutputSoftTimers(float firmware, int relayType, bool specialFirmware)
{
    return firmware >= kFirmwareOutputSoftTimers && relayType > 1 && !specialFirmware;
}
// One timer per output: firmware below 5.2 and the special firmware.
constexpr bool HasPerOutputTimers(float firmware, bool specialFirmware)
{
    return firmware < kFirmwareOutputSoftTimers || specialFirmware;
}

// Firmware numbers above 100 are special firmware. A programmable-output stream from such firmware is laid
// out as special firmware writes it, whatever the document's special-firmware flag says.
inline constexpr float kFirmwareSpecialNumbers = 100.0f;
constexpr bool IsSpecialFirmwareNumber(float firmware)
{
    return firmware > kFirmwareSpecialNumbers;
}

// A new KZR6100X settings file: the synchronism-check configuration ("C") needs firmware 1.95 or later, and the
// special control voltages of the IEC sensitive-earth relays are served only by the special firmware 101.92 and
// later (103.03 is chosen when an older version was set).
inline constexpr float kFirmwareSyncCheckConfig = 1.95f;
inline constexpr float kFirmwareSpecialVoltage = 101.92f;
inline constexpr float kFirmwareSpecialVoltageChosen = 103.03f;
constexpr bool BelowSyncCheckConfigFirmware(float fFirmware)
{
    return fFirmware < kFirmwareSyncCheckConfig;
}
constexpr bool BelowSpecialVoltageFirmware(float fFirmware)
{
    return fFirmware < kFirmwareSpecialVoltage;
}

// The relay transfers of the programmable logic: from firmware 5.1 the input map carries the control map, control
// sense and control names and the output map the targets in memory blocks; from 5.2 the output map's pickup and
// dropout timers travel as well. The special numbers, from 100 up, carry neither.
inline constexpr float kFirmwarePgmMemoryBlocks = 5.1f;
inline constexpr float kFirmwarePgmTimerBlock = 5.2f;
constexpr bool PgmHasMemoryBlocks(float firmware)
{
    return firmware >= kFirmwarePgmMemoryBlocks && firmware < kFirmwareSpecialNumbers;
}
constexpr bool PgmOutputsHaveTimerBlock(float firmware)
{
    return firmware >= kFirmwarePgmTimerBlock && firmware < kFirmwareSpecialNumbers;
}

// From firmware 5.2 the relay keeps 16 user logical output names, before it and in the special numbers (from 100
// up) 9.
inline constexpr float kFirmwareSixteenUloNames = 5.2f;
constexpr bool HasSixteenUloNames(float firmware)
{
    return firmware >= kFirmwareSixteenUloNames && firmware < kFirmwareSpecialNumbers;
}

// The ULI/ULO configuration and ULO names pages offer all sixteen pairs from firmware 5.2 up to and including 100;
// below and above that only pairs 1 to 9 apply.
constexpr bool HasSixteenUlioRows(float firmware)
{
    return firmware >= kFirmwareSixteenUloNames && firmware <= kFirmwareSpecialNumbers;
}

// From firmware 5.2 the relay keeps 256 operation records; earlier firmware and the special firmware keep 128.
inline constexpr int kOperationRecordsFrom52 = 256;
inline constexpr int kOperationRecordsBefore52 = 128;
constexpr int OperationRecordLimit(float firmware, bool specialFirmware)
{
    return ReachesFirmware52(firmware) && !specialFirmware ? kOperationRecordsFrom52 : kOperationRecordsBefore52;
}

// VYR relays (the plug-in's configuration record). Which setting range rows the CT and VT ratios use.

// From firmware 2.32 the CT ratio rows follow the current-range character of the catalog number alone.
inline constexpr float kVyrFirmwareCtRowsByRange = 2.32f;
constexpr bool VyrCtRowsFollowRange(float firmware)
{
    return firmware >= kVyrFirmwareCtRowsByRange;
}

// Before 2.32: from 2.3 several current ranges take the wide CT ratio rows.
inline constexpr float kVyrFirmwareWideCtRows = 2.3f;
constexpr bool VyrHasWideCtRows(float firmware)
{
    return firmware >= kVyrFirmwareWideCtRows;
}

// Before 2.32: from 2.28 the neutral one-ampere range (catalog character '1') takes the wide row.
inline constexpr float kVyrFirmwareWideNeutralCtRow = 2.28f;
constexpr bool VyrHasWideNeutralCtRow(float firmware)
{
    return firmware >= kVyrFirmwareWideNeutralCtRow;
}

// Above 2.09 a VYR relay keeps the test password (0x05A0) and a status word (0x043C) beside its configuration;
// the configuration transfers move them then, and on every three-winding relay.
inline constexpr float kVyrFirmwareTestPassword = 2.09f;
constexpr bool VyrHasTestPassword(float firmware)
{
    return firmware > kVyrFirmwareTestPassword;
}

// Three-winding current ranges from 3.11 take the wide row for every phase CT ratio and for the three-winding
// ground CT ratio, whatever the range.
inline constexpr float kVyrFirmwareThreeWindingWideCtRows = 3.11f;
constexpr bool VyrThreeWindingHasWideCtRows(float firmware)
{
    return firmware >= kVyrFirmwareThreeWindingWideCtRows;
}

// Voltage relays take the wide VT ratio row from 2.3, the three-winding model (code 3) from 3.1.
inline constexpr float kVyrFirmwareWideVtRow = 2.3f;
inline constexpr float kVyrFirmwareWideVtRowThreeWindings = 3.1f;
constexpr bool VyrHasWideVtRow(float firmware, int relayType)
{
    return firmware >= (relayType == 3 ? kVyrFirmwareWideVtRowThreeWindings : kVyrFirmwareWideVtRow);
}
// The VYR control commands (forcing of physical and logical inputs and outputs, set/clear of the user logical
// outputs) from firmware 1.02; the model code 10 from 2.09. Compared in single precision, so that a relay
// reporting 1.02 is offered them.
inline constexpr float kVyrFirmwareControlCommands = 1.02f;
inline constexpr float kVyrFirmwareControlCommandsModel10 = 2.09f;
inline constexpr int kVyrModelCode10 = 10;
constexpr bool VyrOffersControlCommands(int modelCode, float firmware)
{
    return modelCode == kVyrModelCode10 ? firmware >= kVyrFirmwareControlCommandsModel10
                                        : firmware >= kVyrFirmwareControlCommands;
}

// LMOX relays: Resets, All Seal-Ins from firmware 1.7.
inline constexpr float kLmoxFirmwareAllSealIns = 1.7f;
constexpr bool LmoxOffersAllSealIns(float firmware)
{
    return firmware >= kLmoxFirmwareAllSealIns;
}

// From 5.2 the master trip output also follows logical output bit 0x00400000 by default.
constexpr bool MasterTripHasBit22(float fFirmware, bool bSpecialFirmware)
{
    return ReachesFirmware52(fFirmware) && !bSpecialFirmware;
}

// The extended range rows of the settings groups' pickup multiples and SEF pickup.
constexpr bool HasExtendedSettingRanges(float fFirmware, bool bSpecialFirmware)
{
    return ReachesFirmware52(fFirmware) && !bSpecialFirmware;
}

// The IEC table's extended pickup rows, and the digital fault recorder: later models only.
constexpr bool HasExtendedSettingRangesIec(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return nRelayType > kKzr6100 && HasExtendedSettingRanges(fFirmware, bSpecialFirmware);
}

// 81S time delays of up to 60 seconds (from 4.1, later models).
inline constexpr float kFirmwareLong81STimeDelay = 4.1f;
constexpr bool HasLong81STimeDelay(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareLong81STimeDelay && nRelayType > kKzr6100 && !bSpecialFirmware;
}

// The longer 81R time delay range: versions after 2 up to 2.99 and after 3.39 up to 9.99, later models.
inline constexpr float kFirmwareLong81R1Low = 2.0f, kFirmwareLong81R1High = 2.99f;
inline constexpr float kFirmwareLong81R2Low = 3.39f, kFirmwareLong81R2High = 9.99f;
constexpr bool HasLong81RTimeDelay(int nRelayType, float fFirmware)
{
    return nRelayType > kKzr6100 && ((fFirmware > kFirmwareLong81R1Low && fFirmware <= kFirmwareLong81R1High) ||
                                     (fFirmware > kFirmwareLong81R2Low && fFirmware <= kFirmwareLong81R2High));
}

// The 59 element's own pickup range for its negative-sequence (V2) choice (after 3.02).
inline constexpr float kFirmwareSequence59 = 3.02f;
constexpr bool HasNegativeSequence59Range(float fFirmware)
{
    return fFirmware > kFirmwareSequence59;
}

// Tabs a model's firmware lacks.
inline constexpr float kFirmwareUserLogicalIo = 1.79f;         // user logical inputs/outputs, forced-input names
inline constexpr float kFirmwareBreakerFailure = 1.69f;        // master trip output and breaker failure
inline constexpr float kFirmwareGlobalRegisterMap6100 = 1.54f; // KZR6100: global register map after this version
inline constexpr float kFirmwareGlobalRegisterMap = 1.79f;     // other models: global register map after this version
inline constexpr float kFirmwareUserMessages6100 = 1.58f;      // KZR6100: user display messages after this version
inline constexpr double kFirmwareUserMessages = 1.86;          // other models, compared in double precision

constexpr bool LacksUserLogicalIo(int nRelayType, float fFirmware)
{
    return nRelayType == kKzr6100 || (nRelayType > kKzr6100 && fFirmware < kFirmwareUserLogicalIo);
}

constexpr bool LacksBreakerFailure(int nRelayType, float fFirmware)
{
    return nRelayType == kKzr6100 || (nRelayType > kKzr6100 && fFirmware < kFirmwareBreakerFailure);
}

constexpr bool LacksGlobalRegisterMap(int nRelayType, float fFirmware)
{
    return (nRelayType == kKzr6100 && fFirmware <= kFirmwareGlobalRegisterMap6100) ||
           (nRelayType > kKzr6100 && fFirmware <= kFirmwareGlobalRegisterMap);
}

constexpr bool LacksUserDisplayMessages(int nRelayType, float fFirmware)
{
    // The later models' threshold is compared in double precision: a stored 1.86f lies above 1.86.
    return (nRelayType == kKzr6100 && fFirmware <= kFirmwareUserMessages6100) ||
           (nRelayType > kKzr6100 && static_cast<double>(fFirmware) <= kFirmwareUserMessages);
}

// DNP 3.0 level 2: relay and rear communication software from 5.99.
inline constexpr float kFirmwareDnpLevel2 = 5.99f;
constexpr bool ReachesDnpLevel2(float fFirmware)
{
    return fFirmware >= kFirmwareDnpLevel2;
}

// The version a KZR4300X settings file starts with when it is built off line.
inline constexpr float kFirmwareKzr4300XOffLine = 1.01f;

// Settings groups as the relay moves them: the main block, then memory blocks that later firmware added.

// Block A (firmware 5.2, not the special firmware): the six overcurrent pickups as 16-bit words; the main block
// then carries them limited to one byte.
constexpr bool SettingsHavePickupWords(float fFirmware, bool bSpecialFirmware)
{
    return HasExtendedSettingRanges(fFirmware, bSpecialFirmware);
}

// Block B, the 32P-2 and 32N-2 elements: firmware above 1.79, compared in double precision, so that a relay
// reporting 1.79 (a float just below it) has none.
inline constexpr double kFirmwareSettings32Elements = 1.79;
constexpr bool SettingsHave32Elements(float fFirmware)
{
    return static_cast<double>(fFirmware) > kFirmwareSettings32Elements;
}

// Block C, the 59G element: from 4.1, not the special firmware, not the KZR4300X models.
inline constexpr float kFirmwareSettings59G = 4.1f;
constexpr bool SettingsHave59G(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareSettings59G && !bSpecialFirmware && nRelayType < kKzr4300X;
}

// Block D, the 47 element and the four 21P zones: from 5.0, not the special firmware, not the KZR4300X models;
// from 5.2 it also carries the 46A element.
inline constexpr float kFirmwareSettingsDistance = 5.0f;
constexpr bool SettingsHaveDistance(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareSettingsDistance && !bSpecialFirmware && nRelayType < kKzr4300X;
}
constexpr bool SettingsHave46A(float fFirmware)
{
    return ReachesFirmware52(fFirmware);
}

// Block E, the 25 synchronism check of the relays with the synchronism-check option: firmware 1.949 to 2.01
// inclusive, or 3.05 and later.
inline constexpr float kFirmwareSyncCheck1Low = 1.949f, kFirmwareSyncCheck1High = 2.01f;
inline constexpr float kFirmwareSyncCheck2 = 3.05f;
constexpr bool SettingsHaveSyncCheck(float fFirmware)
{
    return (fFirmware >= kFirmwareSyncCheck1Low && fFirmware <= kFirmwareSyncCheck1High) ||
           fFirmware >= kFirmwareSyncCheck2;
}

// The element dialogs of a settings group: 59G from 4.1 and 47 and the distance element from 5.0, on the later
// models without the special firmware; the synchronism check's breaker close time from 4.0.
inline constexpr float kFirmwareElement59G = 4.1f;
inline constexpr float kFirmwareElement47 = 5.0f;
inline constexpr float kFirmwareElementDistance = 5.0f;
inline constexpr float kFirmwareSyncBreakerCloseTime = 4.0f;
constexpr bool Supports59GElement(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareElement59G && nRelayType > kKzr6100 && !bSpecialFirmware;
}
constexpr bool Supports47Element(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareElement47 && nRelayType > kKzr6100 && !bSpecialFirmware;
}
constexpr bool SupportsDistanceElement(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareElementDistance && nRelayType > kKzr6100 && !bSpecialFirmware;
}
constexpr bool HasSyncBreakerCloseTime(float fFirmware)
{
    return fFirmware >= kFirmwareSyncBreakerCloseTime;
}
// The settings report prints the synchronism check's breaker close time only above firmware 4.0.
constexpr bool ReportsSyncBreakerCloseTime(float fFirmware)
{
    return fFirmware > kFirmwareSyncBreakerCloseTime;
}

// The configuration's barrel shifters and front-panel controls travel as relay memory words only in firmware 5.36
// to 5.41 inclusive.
inline constexpr float kFirmwareConfigWordsLow = 5.36f, kFirmwareConfigWordsHigh = 5.41f;
constexpr bool ConfigHasExtendedWords(float fFirmware)
{
    return fFirmware >= kFirmwareConfigWordsLow && fFirmware <= kFirmwareConfigWordsHigh;
}

// Load metering: firmware 4.1 to 100 keeps the auxiliary voltage of relay types 4 and 5 at a newer place and
// also reports the zero-sequence voltage.
inline constexpr float kFirmwareMeteringNewerReads = 4.1f;
constexpr bool MeteringHasNewerReads(float firmware)
{
    return firmware >= kFirmwareMeteringNewerReads && firmware <= kFirmwareSpecialNumbers;
}

// Logical I/O status: where the status bytes beyond the two groups of the first read come from.
inline constexpr float kFirmwareStatusSingleByteAbove = 4.13f;
inline constexpr float kFirmwareStatusSingleByteBelow = 4.15f;
inline constexpr float kFirmwareStatusExtraBytesRead = 5.1f;
inline constexpr float kFirmwareStatusFiveBytes = 5.2f;
inline constexpr float kFirmwareStatusSevenBytesFrom = 5.36f;
inline constexpr float kFirmwareStatusSevenBytesTo = 5.41f;
// Above 4.13 and below 4.15: one status byte of its own, read from memory.
constexpr bool StatusHasSingleExtraByte(float firmware)
{
    return firmware > kFirmwareStatusSingleByteAbove && firmware < kFirmwareStatusSingleByteBelow;
}
// Below 5.1: one extra status byte at the end of the first read.
constexpr bool StatusExtraByteInFirstRead(float firmware)
{
    return firmware < kFirmwareStatusExtraBytesRead;
}
// 5.1 to 100: the extra status bytes come from a memory read.
constexpr bool StatusReadsExtraBytes(float firmware)
{
    return firmware >= kFirmwareStatusExtraBytesRead && firmware <= kFirmwareSpecialNumbers;
}
// How many bytes that memory read asks for, and how many of them are status bytes.
constexpr int StatusExtraBytesRead(float firmware)
{
    if (firmware >= kFirmwareStatusSevenBytesFrom && firmware <= kFirmwareStatusSevenBytesTo)
        return 7;
    return firmware >= kFirmwareStatusFiveBytes && firmware < kFirmwareSpecialNumbers ? 5 : 4;
}
constexpr int StatusExtraBytesKept(float firmware)
{
    if (firmware >= kFirmwareStatusSevenBytesFrom && firmware <= kFirmwareStatusSevenBytesTo)
        return 7;
    return firmware >= kFirmwareStatusFiveBytes && firmware < kFirmwareSpecialNumbers ? 5 : 3;
}

// From firmware 5.2 the relay records with its digital fault recorder and the main menu names the oscillography
// items after it; the special numbers, from 100 up, keep the oscillography names.
constexpr bool MenuNamesFaultRecorder(float fFirmware)
{
    return ReachesFirmware52(fFirmware) && fFirmware < kFirmwareSpecialNumbers;
}

// From firmware 5.2 the Control menu's capture Start and Stop drive the digital fault recorder (with the relay
// password) on relay types above 1; the KZR6100 and the special firmware start and stop the waveform capture.
constexpr bool CaptureCommandsUseFaultRecorder(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return ReachesFirmware52(fFirmware) && nRelayType > 1 && !bSpecialFirmware;
}

// Fault records of relay type 4 (KZR6100XSEV) with the special firmware carry zero-sequence values the record read
// fetches from relay memory.
constexpr bool FaultRecordHasZeroSequenceValues(int nRelayType, float fFirmware)
{
    return nRelayType == kKzr6100XSEV && IsSpecialFirmwareVersion(fFirmware);
}

// From firmware 5.33 the digital fault recorder's configuration, headers, data and record status are read with
// the file-transfer command 3-1-6; earlier firmware takes 3-16-3.
inline constexpr float kFirmwareDfrFileTransfer = 5.33f;
constexpr bool DfrReadsByFileTransfer(float fFirmware)
{
    return fFirmware >= kFirmwareDfrFileTransfer;
}

// The control commands of the KZR menu by relay type and firmware: relay types 2 to 5 offer them from firmware
// 1.79; below type 1 every one is offered. Forcing inputs: never on type 1, always from type 6. Setting and
// clearing the user logical outputs: always on type 1, never from type 6. Sealed-in alarms: always outside types 2
// to 5.
inline constexpr float kFirmwareControlCommands = 1.79f;
constexpr bool OffersForceInputs(int nRelayType, float fFirmware)
{
    if (nRelayType == kKzr6100)
        return false;
    if (nRelayType > kKzr6100 && nRelayType < kKzr4300X)
        return fFirmware >= kFirmwareControlCommands;
    return true;
}
constexpr bool OffersSetClearUlos(int nRelayType, float fFirmware)
{
    if (nRelayType >= kKzr4300X)
        return false;
    if (nRelayType > kKzr6100)
        return fFirmware >= kFirmwareControlCommands;
    return true;
}
constexpr bool OffersSealedInAlarms(int nRelayType, float fFirmware)
{
    if (nRelayType > kKzr6100 && nRelayType < kKzr4300X)
        return fFirmware >= kFirmwareControlCommands;
    return true;
}

// The settings sheet and the settings report hold a KZR relay's waveform settings as its digital fault recorder
// from firmware 5.2 on the later models; the KZR6100 and the special firmware keep the waveform capture.
constexpr bool UsesDigitalFaultRecorder(int nRelayType, float fFirmware, bool bSpecialFirmware)
{
    return ReachesFirmware52(fFirmware) && nRelayType > kKzr6100 && !bSpecialFirmware;
}

// The Acquisition Status window shows the recorder's status from firmware 5.2 unless the firmware is special; it
// does not look at the relay type.
constexpr bool AcquisitionShowsRecorder(float fFirmware, bool bSpecialFirmware)
{
    return ReachesFirmware52(fFirmware) && !bSpecialFirmware;
}

// The capture pages and their report sections offer the 59G trigger from 4.1 unless the firmware is special.
inline constexpr float kFirmwareCapture59G = 4.1f;
constexpr bool CaptureHas59GTrigger(float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareCapture59G && !bSpecialFirmware;
}

// How many entries of the logical-output name table the relay's firmware knows; an index at or above it has no
// name. The KZR6100 and the special firmware know 110. On the later models the rules apply in the order of the
// table, a later rule that matches overriding an earlier one: firmware above 4.13 up to 4.15 knows 166 names and
// the later 4.x releases 123 again; 5.1 knows 153 only on relays with the OCI option.
inline constexpr int kLogicalOutputNamesBase = 110;
struct CLogicalOutputNameRule
{
    float m_fFrom;   // firmware at or above this
    bool m_bAbove;   // firmware strictly above m_fFrom instead
    float m_fTo;     // and at or below this; 0: no upper bound
    bool m_bOciOnly; // only with the OCI option (catalog option 6)
    int m_nNames;    // the number of names
};
inline constexpr CLogicalOutputNameRule kLogicalOutputNameRules[] = {
    {4.1f, false, 0.0f, false, 123},  {4.13f, true, 4.15f, false, 166}, {5.0f, false, 0.0f, false, 136},
    {5.1f, false, 0.0f, true, 153},   {5.2f, false, 0.0f, false, 166},  {5.29f, false, 0.0f, false, 167},
    {5.39f, false, 0.0f, false, 178},
};
constexpr int LogicalOutputNameLimit(int nRelayType, float fFirmware, bool bSpecialFirmware, bool bOciOption)
{
    int nNames = kLogicalOutputNamesBase;
    if (bSpecialFirmware || nRelayType <= kKzr6100)
        return nNames;
    for (const CLogicalOutputNameRule& rule : kLogicalOutputNameRules)
    {
        const bool bFrom = rule.m_bAbove ? fFirmware > rule.m_fFrom : fFirmware >= rule.m_fFrom;
        const bool bTo = rule.m_fTo == 0.0f || fFirmware <= rule.m_fTo;
        if (bFrom && bTo && (!rule.m_bOciOnly || bOciOption))
            nNames = rule.m_nNames;
    }
    return nNames;
}
constexpr bool LogicalOutputNameRulesAscend()
{
    for (size_t n = 1; n < std::size(kLogicalOutputNameRules); ++n)
        if (kLogicalOutputNameRules[n - 1].m_fFrom >= kLogicalOutputNameRules[n].m_fFrom)
            return false;
    return true;
}
static_assert(LogicalOutputNameRulesAscend(), "a later rule starts at a later firmware");

// The Load Values window's zero-sequence and bus rows follow the newer metering layout from firmware 4.1 unless
// the relay runs special firmware.
constexpr bool LoadWindowHasCurrentLayout(float fFirmware, bool bSpecialFirmware)
{
    return fFirmware >= kFirmwareMeteringNewerReads && !bSpecialFirmware;
}
// The metering report's voltage block: the newer forms from firmware 4.1 on.
constexpr bool MeteringReportHasCurrentVoltages(float fFirmware)
{
    return fFirmware >= kFirmwareMeteringNewerReads;
}
// Settings files against the relay: the checks compare firmware versions as the user sees them, rounded to two
// decimals ("V1.91"), so each bound below is in hundredths and inclusive.
constexpr long FirmwareHundredths(float fFirmware)
{
    const double hundredths = static_cast<double>(fFirmware) * 100.0;
    return hundredths < 0 ? -static_cast<long>(-hundredths + 0.5) : static_cast<long>(hundredths + 0.5);
}
// Relays at 1.91-1.93, 1.95-1.98 and 3.07-3.12 cannot take the programmable I/O of files made by 1.99-2.00 or
// 3.20-3.30.
constexpr bool RelayRefusesNewerProgrammableIO(float fRelay)
{
    const long n = FirmwareHundredths(fRelay);
    return (n >= 191 && n <= 193) || (n >= 195 && n <= 198) || (n >= 307 && n <= 312);
}
constexpr bool FileHasNewerProgrammableIO(float fFile)
{
    const long n = FirmwareHundredths(fFile);
    return (n >= 199 && n <= 200) || (n >= 320 && n <= 330);
}
// The special firmware numbers 101.92 to 103.03 share no settings with other firmware; 101.91 is not one of them.
constexpr bool IsSpecialSettingsFirmware(float fFirmware)
{
    const long n = FirmwareHundredths(fFirmware);
    return n > 10191 && n < 10304;
}
constexpr bool BelowSpecialSettingsFirmware(float fFirmware)
{
    return FirmwareHundredths(fFirmware) < 10191;
}

// The Directional dialog: from firmware 4.1 the 67N select offers the polarisation (zero or negative sequence)
// and the 32N-2 select the sequence; earlier relays code the 67N select in the older seven-position form.
inline constexpr float kFirmwareDirectionalPolarisation = 4.1f;
constexpr bool DirectionalHasPolarisation(float fFirmware)
{
    return fFirmware >= kFirmwareDirectionalPolarisation;
}
// The 32P-2 and 32N-2 elements can be set on firmware above 1.79 (the settings carry them from there), in the
// standard layout not on the KZR6100.
constexpr bool DirectionalOffers32Elements(int nRelayType, float fFirmware, bool bSecondRangeTable)
{
    return SettingsHave32Elements(fFirmware) && (bSecondRangeTable || nRelayType != kKzr6100);
}

// The logical function vocabularies: which logical input and output functions a relay's firmware has, and which
// name tables its type reads (the KZR4300X family its own).
constexpr bool UsesKzr4300XNames(int nRelayType)
{
    return IsKzr4300XFamily(nRelayType);
}
inline constexpr float kFirmwareLogic32Elements = 1.79f;   // above: the 32P-2 and 32N-2 outputs
inline constexpr float kFirmwareLogicSyncLocal = 1.92f;    // above: 25 (SYNC), LOCAL, TGT, SIA inputs; SBA output
inline constexpr float kFirmwareLogicUndervoltage = 3.19f; // above: the 79V and RClin outputs
inline constexpr float kFirmwareLogicLatched = 4.1f;       // latched inputs and outputs, hot hold, 59G
inline constexpr float kFirmwareLogicRemoteLow = 4.13f;    // above, up to kFirmwareLogicRemoteHigh: REMOTE-D
inline constexpr float kFirmwareLogicRemoteHigh = 4.15f;
inline constexpr float kFirmwareLogicDistance = 5.0f;  // 59-3P, 47 and the distance outputs
inline constexpr float kFirmwareLogicTargets = 5.1f;   // the target outputs and the front-panel controls
inline constexpr float kFirmwareLogicUser16 = 5.2f;    // ULI10 to ULI16, 46A, ULO10 to ULO16, bus/line outputs
inline constexpr float kFirmwareLogicRemote = 5.29f;   // REMOTE-D again, for good
inline constexpr float kFirmwareLogicShifters = 5.39f; // active-group outputs and barrel shifters
constexpr bool LogicAbove(float fFirmware, float fThreshold)
{
    return fFirmware > fThreshold;
}
constexpr bool LogicReaches(float fFirmware, float fThreshold)
{
    return fFirmware >= fThreshold;
}
constexpr bool LogicOffersRemoteDisable(float fFirmware)
{
    return (fFirmware > kFirmwareLogicRemoteLow && fFirmware <= kFirmwareLogicRemoteHigh) ||
           fFirmware >= kFirmwareLogicRemote;
}

// The Configuration page: the slow trip time comes with 4.13 and is missing from the 5.0x releases; the OCI and
// breaker control-button fields need 5.1 (from 5.39 the OCI Front Panel dialog holds them, beside the barrel
// shifters); from 5.33 a relay without the V0 input keeps only the first four VT connections, which 4.13 brought.
inline constexpr float kFirmwareSlowTrip = 4.13f;
inline constexpr float kFirmwareSlowTripGapLow = 4.99f;
inline constexpr float kFirmwareSlowTripGapHigh = 5.1f;
inline constexpr float kFirmwareControlButtons = 5.1f;
inline constexpr float kFirmwareVtConnectionLimit = 5.33f;
constexpr bool ConfigHasSlowTrip(float fFirmware, bool bSpecialFirmware)
{
    return !bSpecialFirmware && fFirmware >= kFirmwareSlowTrip &&
           !(fFirmware > kFirmwareSlowTripGapLow && fFirmware < kFirmwareSlowTripGapHigh);
}
constexpr bool ConfigHasControlButtons(float fFirmware, bool bSpecialFirmware, bool bOciOption)
{
    return !bSpecialFirmware && fFirmware >= kFirmwareControlButtons && bOciOption &&
           !ConfigHasExtendedValues(fFirmware);
}
constexpr bool ConfigOffersSixVtConnections(float fFirmware, bool bSpecialFirmware, bool bV0Input)
{
    return !bSpecialFirmware && bV0Input && fFirmware >= kFirmwareSlowTrip;
}
constexpr bool ConfigLimitsVtConnection(float fFirmware, bool bV0Input)
{
    return !bV0Input && fFirmware >= kFirmwareVtConnectionLimit;
}
