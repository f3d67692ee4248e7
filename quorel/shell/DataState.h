#pragma once

// Data state of a settings or history tab; it selects the tab's state icon.
enum EDataState : int
{
    kDataDefault = 20,      // default data
    kDataEdited = 21,       // edited by the user
    kDataFromFile = 22,     // read from a file
    kDataFromRelay = 23,    // exchanged with the relay
    kDataNotAvailable = 24, // not available for this relay
};

// Index of a settings tab in the document's tab data states.
enum ESettingsTab : int
{
    kTabPrimary = 0,
    kTabAlternate1 = 1,
    kTabAlternate2 = 2,
    kTabAlarms = 3,
    kTabFliNames = 4, // forced-logical-input names
    kTabGlobalRegisterMap = 5,
    kTabUserDisplayMessages = 6,
    kTabBreakerFailure = 7,
    kTabUserLogicalIoNames = 8,  // ULO names
    kTabUserLogicalIoConfig = 9, // ULI/ULO configuration
    kTabConfiguration = 10,
    kTabUnused = 11, // kept by every reset
    kTabPgmInputsOutputs = 12,
    kTabMasterTrip = 13,
    kTabCommunication = 14,
    kTabCounters = 15,
    kTabWaveCapture = 16,
    kTabUserRegisters = 17,
    kTabPowerQuality = 18,
    kTabUcaCommunication = 19,
    kTabDfrWaveCapture = 20,
    kTabDnpParameters = 21,
    kSettingsTabCount = 22,
};
