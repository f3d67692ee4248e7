#pragma once

#include <span>

class CQuorelDoc;

// What the document does with one of its records when it resets and when a relay or file is applied.
struct CDocumentRecord
{
    enum EReset
    {
        kResetWithSettings, // defaults with the settings records
        kResetWithHistory,  // defaults after the windows are closed, with the history records
    };

    const char* m_pszName;
    EReset m_eReset;
    void (*m_pfnInitialize)(CQuorelDoc&);
    // ApplyConnectedUnit's step for the record (range rows, limits); null when there is none.
    void (*m_pfnApply)(CQuorelDoc&);
    // ApplyConnectedUnit gives the record its defaults again unless this settings tab holds data read from a
    // file; -1 when it never does.
    int m_nKeepWithFileTab;
};

// The document's records in the order ResetToDefaults initialises them and ApplyConnectedUnit applies them.
std::span<const CDocumentRecord> DocumentRecords();
