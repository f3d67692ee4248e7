#pragma once

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrFileVersion.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include "quorel/records/Communication.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

namespace vyr
{
class IVyrRecordContext;

// Every settings record of the VYR settings sheet, each at its defaults and range rows once constructed. The
// programmable outputs are the mode object's (not owned).
struct CVyrSettingsRecords
{
    CVyrSettingsRecords(const IVyrRecordContext& context, CVyrPgmOutputs& pgmOutputs);

    // The settings group of a group page (Primary, Alternate 1, anything else Alternate 2).
    CVyrSettings& Group(int nPage);

    // The relay or file the records are for (its model code and firmware), which the transfers read.
    const IVyrRecordContext& m_context;

    CVyrFileVersion m_fileVersion;
    CVyrSettings m_primary;
    CVyrSettings m_alternate1;
    CVyrSettings m_alternate2;
    CVyrConfig m_config;
    CUserLogicalIO m_userLogicalIO;
    CGlobRegMapping m_globReg;
    CUserReg m_userReg;
    CUserDisplayMsgs m_displayMsgs;
    CCommunication m_communication;
    CVyrPgmInputs m_pgmInputs;
    CVyrPgmOutputs& m_pgmOutputs;
    CVyrAlarm m_alarm;
    CVyrCounter m_counter;
    CVyrFli m_fli;
    CVyrWaveCapture m_waveCapture;
};
} // namespace vyr
