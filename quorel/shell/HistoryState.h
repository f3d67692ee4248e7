#pragma once

// Index of a history kind in the document's history data states (each holds an EDataState).
enum EHistoryKind : int
{
    kHistoryNotSavedOnExit = 0,
    kHistoryFaultSummary = 1,
    kHistoryFaultRecords = 2,
    kHistoryOperationRecords = 3,
    kHistoryOperationsSummary = 4,
    kHistoryPqmRecords = 5,
    kHistoryKindCount = 6,
};

// The save dialog that offers one history kind for saving: the string-table numbers of its title, its default
// extension (without the dot) and its filter (in the "text|pattern|...||" form).
struct CHistorySaveDialog
{
    EHistoryKind m_eKind;
    int m_nTitleId;
    int m_nExtensionId;
    int m_nFilterId;
};
