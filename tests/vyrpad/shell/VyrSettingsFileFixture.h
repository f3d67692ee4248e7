/*
 * Stands in for the two partners of a settings document, so that its tests need neither a sheet
 * nor dialogs. CFakeVyrSettingsOwner holds one record for each stream, hands them out by stream
 * number and keeps the identity, page states and version word that the document sets.
 * CScriptedVyrDocumentShell answers the save dialog with a prepared path and collects the proposed
 * names and error texts. Tests set the members beforehand and look at them afterwards.
 */
#pragma once

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/shell/VyrDocumentShell.h"
#include "vyrpad/shell/VyrSettingsFileOwner.h"

#include "quorel/records/Communication.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include "tests/support/FakeVyrRecordContext.h"

#include <map>
#include <string>
#include <vector>

// The settings sheet's side of a VYR settings file: every record of the file at its defaults, the page states
// the file sets and the identity the mode object keeps.
class CFakeVyrSettingsOwner : public vyr::IVyrSettingsFileOwner
{
public:
    CFakeVyrSettingsOwner()
    {
        // The same catalog number, model and firmware for all records that depend on the relay, so
        // their defaults fit together. m_counter has no call below and starts as constructed.
        const CFakeVyrRecordContext context(3, 3.22f, "831T0402-61110");
        m_primary.Initialize(vyr::CVyrSettings::kGroupPrimary);
        m_alt1.Initialize(vyr::CVyrSettings::kGroupAlternate1);
        m_alt2.Initialize(vyr::CVyrSettings::kGroupAlternate2);
        m_config.Initialize();
        m_pgmInputs.Initialize(context);
        m_pgmOutputs.Initialize(context);
        m_waveCapture.Initialize();
        m_alarm.Initialize();
        m_fli.Initialize(context);
        m_ulio.Initialize();
        m_communication.Initialize();
        m_globReg.Initialize();
        m_userReg.Initialize();
        m_userMsgs.Initialize();
    }

    CObject& StreamRecord(vyr::EVyrStream eStream) override
    {
        // The position in this table is the value of EVyrStream, and the index is not checked. A
        // new stream needs its record at the matching place, or tests would save and load the
        // wrong record.
        CObject* records[] = {&m_primary, &m_config,        &m_pgmInputs, &m_pgmOutputs, &m_waveCapture,
                              &m_alt1,    &m_counter,       &m_alarm,     &m_fli,        &m_alt2,
                              &m_ulio,    &m_communication, &m_globReg,   &m_userReg,    &m_userMsgs};
        return *records[eStream];
    }
    // A page that was not reported has no entry, so tests can tell it from a page set to 0.
    void SetPageState(vyr::EVyrSettingsPage ePage, int nState) override { m_pageStates[ePage] = nState; }
    vyr::CVyrFileIdentity GetFileIdentity() const override { return m_identity; }
    void SetFileIdentity(const vyr::CVyrFileIdentity& identity) override { m_identity = identity; }
    void SetFileVersionWord(uint16_t wVersion) override { m_wFileVersion = wVersion; }

    vyr::CVyrSettings m_primary, m_alt1, m_alt2;
    vyr::CVyrConfig m_config;
    vyr::CVyrPgmInputs m_pgmInputs;
    vyr::CVyrPgmOutputs m_pgmOutputs;
    vyr::CVyrWaveCapture m_waveCapture;
    vyr::CVyrCounter m_counter;
    vyr::CVyrAlarm m_alarm;
    vyr::CVyrFli m_fli;
    vyr::CUserLogicalIO m_ulio;
    CCommunication m_communication;
    CGlobRegMapping m_globReg;
    CUserReg m_userReg;
    CUserDisplayMsgs m_userMsgs;

    vyr::CVyrFileIdentity m_identity;
    std::map<vyr::EVyrSettingsPage, int> m_pageStates;
    // An int, so that -1 lies outside the 16-bit versions and means that none was set.
    int m_wFileVersion = -1;
};

// The save dialog answered in advance, and the file errors shown.
class CScriptedVyrDocumentShell : public vyr::IVyrDocumentShell
{
public:
    std::string ChooseSaveFile(const std::string& proposed) override
    {
        m_proposed.push_back(proposed);
        // The same answer is given to each call until a test changes it.
        return m_strAnswer;
    }
    void ShowFileError(const std::string& text) override { m_errors.push_back(text); }

    std::string m_strAnswer; // the path the user chooses; empty: Cancel
    std::vector<std::string> m_proposed;
    std::vector<std::string> m_errors;
};
