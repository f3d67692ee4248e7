#pragma once

#include "ReportSelection.h"

#include <vector>

class CQuorelDoc;

// The sections of a settings report, each named by the string number of its title; every section is one report
// page with its own header.
enum ESettingsSection : unsigned
{
    kSectionPrimary = 50004,                // "Primary Settings"
    kSectionAlternate1 = 50051,             // "Alternate 1"
    kSectionAlternate2 = 50065,             // "Alternate 2"
    kSectionConfiguration = 50001,          // "Configuration Settings"
    kSectionMiscellaneous = 45644,          // "Miscellaneous"
    kSectionGlobalRegisterMapping = 45643,  // "Global Register Mapping"
    kSectionMasterTripOutput = 50097,       // "Master Trip Output"
    kSectionProgrammableIo = 50178,         // "Programmable I/O"
    kSectionUserDefinableRegisters = 50066, // "User Definable Registers"
    kSectionCounters = 50067,               // "Counters"
    kSectionAlarmThresholds = 50071,        // "Alarm Thresholds"
    kSectionBreakerFail = 50072,            // "Breaker Fail"
    kSectionUcaCommunications = 236,        // "UCA Communications"
    kSectionDnp = 3953,                     // "DNP Communication Settings:"
    kSectionCommunications = 50208,         // "Communications"
    kSectionPowerQuality = 50308,           // "Power Quality Settings"
    kSectionUloNames = 50098,               // "User Logical Output Names"
    kSectionFliIndexNames = 50114,          // "FLI Index User Names"
    kSectionUliUloConfiguration = 50099,    // "ULI/ULO Configuration"
    kSectionDigitalFaultRecord = 247,       // "Digital Fault Record"
    kSectionWaveformCapture = 50113,        // "Waveform Capture"
};

// The sections a selection asks for, in report order. On the first page: the section of every ticked box in the
// order of the first page's table ("Waveform Capture" is the digital fault record on relays that record with it,
// "UCA Communications" needs the UCA option, "DNP Parameters" adds nothing); on any other page its own section.
std::vector<ESettingsSection> ChooseSettingsSections(const CReportSelection& selection, const CQuorelDoc& doc);

// The settings tab (ESettingsTab) whose data state a section's header reports.
int SectionDataStateTab(ESettingsSection eSection);
