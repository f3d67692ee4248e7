#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

// The groups of settings pages the compatibility rules of a settings file name: a file read takes a group only
// while its permission is set, and a rule asks only when the user is about to move one of its groups.
enum ECompatGroup : int
{
    kCompatPrimary,
    kCompatAlternate1,
    kCompatAlternate2,
    kCompatConfiguration,
    kCompatProgrammableIO,
    kCompatFli,
    kCompatCommunications, // also UCA Communications
    kCompatGlobalRegisters,
    kCompatUserDefRegs,
    kCompatMiscellaneous,
    kCompatWaveformCapture, // also the digital fault recorder
    kCompatCounters,
    kCompatGroupCount,
};
using CCompatGroups = std::bitset<kCompatGroupCount>;

// The identity of a relay or of the file made for one: catalog number, firmware text as shown ("V5.41") and the
// firmware version.
struct CCompatIdentity
{
    std::string m_strCatalog;
    std::string m_strFirmwareText;
    float m_fFirmware = 0.0f;
};

// One incompatibility the read check tells the user about (dialog 232): the rule's message, and whether it stops
// the read whatever the answer.
struct CReadWarning
{
    int m_nMessage = 0; // string id of the rule's message
    bool m_bStops = false;
    std::string m_strWarning; // the text shown: the message, followed by 45679 for a rule that asks
};

// What a save into an existing file may do.
struct CSaveDecision
{
    enum EOutcome
    {
        kWrite,      // write into the file
        kRefuse,     // write nothing
        kAskReplace, // ask m_strQuestion (Yes and No): Yes replaces the file with a new one, No writes nothing
    };
    EOutcome m_eOutcome = kWrite;
    // Shown before the outcome, each with the warning icon and only OK, in order.
    std::vector<std::string> m_astrMessages;
    std::string m_strQuestion;
};

// The compatibility rules between a settings file's identity and the relay's (the document's identity: the
// connected relay's on line, the off-line document's otherwise). Catalog rules apply when the two catalog numbers
// differ as texts, firmware rules always. Catalog positions count from 0; a position beyond the end of a short
// catalog number matches none of the values a rule tests for. Firmware versions compare rounded to two
// decimals, as they are shown.
class CFileCompatibility
{
public:
    // The user's answer to one read warning: true for OK.
    using CAsk = std::function<bool(const CReadWarning&)>;

    CFileCompatibility(const CCompatIdentity& relay, int nRelayType, const CCompatIdentity& file);

    // The read check: every permission is set first; each rule that applies then speaks in turn. A rule that asks
    // clears its groups' permissions (after OK, or silently when none of its groups is affected); Cancel stops
    // the check at once with 0. A stopping rule ends it with 0 whatever the answer. 1: read what is permitted.
    int CheckRead(const CCompatGroups& affected, CCompatGroups& allowed, const CAsk& ask) const;

    // The save check of an existing file whose identity was read. From the first page (a multi-group save) a
    // file of another catalog number or firmware family is only replaced, after the question. From any other
    // page, a rule naming the page's group (nGroup, ECompatGroup; -1 for a page no rule names) refuses.
    CSaveDecision CheckSave(bool bFirstPage, int nGroup) const;
    // The save check of an existing file whose identity could not be read: replace it or not.
    static CSaveDecision CheckSaveWithoutIdentity();

    // The lines of dialog 232: the file's catalog number and CPU firmware, each after its label.
    std::string FileCatalogLine() const;
    std::string FileFirmwareLine() const;

private:
    std::string ReplaceQuestion(int nFileLine, const std::string& fileValue, int nRelayLine,
                                const std::string& relayValue, int nQuestion) const;

    CCompatIdentity m_relay;
    int m_nRelayType;
    CCompatIdentity m_file;
};
