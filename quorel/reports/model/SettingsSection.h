#pragma once

#include "ReportSelection.h"

#include <vector>

class CQuorelDoc;

// The sections of a settings report, each named by the string number of its title; every section is one report
// page with its own header.
enum ESettingsSection : unsigned
{
    kSectionPrimary = 50004,
    kSectionAlternate1 = 50051,
    kSectionAlternate2 = 50065,
    kSectionConfiguration = 50001,
    kSectionMiscellaneous = 45644,
    kSectionGlobalRegisterMapping = 45643,
    kSectionMasterTripOutput = 50097,
    kSectionProgrammableIo = 50178,
    kSectionUserDefinableRegisters = 50066,
    kSectionCounters = 50067,
    kSectionAlarmThresholds = 50071,
    kSectionBreakerFail = 50072,
    kSectionUcaCommunications = 236,
    kSectionDnp = 3953,
    kSectionCommunications = 50208,
    kSectionPowerQuality = 50308,
    kSectionUloNames = 50098,
    kSectionFliIndexNames = 50114,
    kSectionUliUloConfiguration = 50099,
    kSectionDigitalFaultRecord = 247,
    kSectionWaveformCapture = 50113,
};

// The sections a selection asks for, in report order. On the first page: the section of every ticked box in the
// order of the first page's table ("Waveform Capture" is the digital fault record on relays that record with it,
// "UCA Communications" needs the UCA option, "DNP Parameters" adds nothing); on any other page its own section.
std::vector<ESettingsSection> ChooseSettingsSections(const CReportSelection& selection, const CQuorelDoc& doc);

// The settings tab (ESettingsTab) whose data state a section's header reports.
int SectionDataStateTab(ESettingsSection eSection);
