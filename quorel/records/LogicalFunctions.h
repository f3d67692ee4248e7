#pragma once

#include "quorel/records/RelayType.h"

#include <string>
#include <vector>

// What the relay offers as logical input and output functions: the entries of the two function choosers and the
// lookups between a function's name and its code, for one relay (its type, catalog number, firmware and flags).
// A chooser offers exactly the functions whose names its lookup can turn into a code for that relay, so that a
// chosen function is never stored as 255 ("not used") behind the user's back.

// The relay as the vocabularies read it.
struct CLogicalProfile
{
    int m_nRelayType = kKzr6100;
    std::string m_strCatalog;
    float m_fFirmware = 0.0f;
    bool m_bSpecialFirmware = false;
    bool m_bOciOption = false; // the front-panel (enhanced OCI) option, catalog option 6
};

// Where a logical-input function is stored: the forced logical inputs take more codes than the programmable
// input map of the KZR4300X family.
enum class ELogicalInputUse
{
    kForcedInputs,
    kInputMap,
};

// How many entries of the logical-input name table a chosen name is looked up in (N): 62 by default; 70 from
// firmware 5.2 on relay types 2 and above without the special firmware; 73 from firmware 5.39. The input map of
// relay types 6 to 8 stays at 62.
int LogicalInputSearchLength(const CLogicalProfile& profile, ELogicalInputUse use);

// One entry of a chooser: its text (a name, a colon, a description) and the code its name stands for (255 for
// "----:   Entry not used").
struct CLogicalChoice
{
    std::string m_strText;
    int m_nCode;
};

// A chooser's entries for one relay, in the order the chooser shows them (alphabetical, case ignored), with the
// lookups that go with them.
class CLogicalFunctionList
{
public:
    static constexpr int kNotUsed = 255;

    static CLogicalFunctionList Inputs(const CLogicalProfile& profile, ELogicalInputUse use);
    static CLogicalFunctionList Outputs(const CLogicalProfile& profile);
    // The entries the relay's type, catalog number and firmware name, before the check that their names can be
    // turned into a code; the lists above keep those that can.
    static std::vector<CLogicalChoice> InputCandidates(const CLogicalProfile& profile);
    static std::vector<CLogicalChoice> OutputCandidates(const CLogicalProfile& profile);

    const std::vector<CLogicalChoice>& Choices() const { return m_choices; }
    int SearchLength() const { return m_nSearch; }

    // The entry to select for the name now shown: the entry whose name is that text, else the first entry whose
    // text begins with it, case ignored; -1 when none does.
    int Preselect(const std::string& text) const;
    // The code of a chosen name: 255 for a name that begins with '-'; the code of the entry of that exact name
    // (case and blanks count); 255 when no entry has it.
    int CodeOf(const std::string& name) const;
    // What a row shows for a stored code: "----" for 255 (and, for outputs, above it); the name-table entry of
    // the code; "?" for a code the relay's table does not have, which is kept as it is.
    std::string NameOf(int code) const;

    // The name part of a chooser entry: its text up to, not including, its first colon.
    static std::string NameOfChoice(const std::string& text);

private:
    bool m_bOutputs = false;
    int m_nRelayType = kKzr6100;
    int m_nSearch = 0;
    std::vector<CLogicalChoice> m_choices;
};

// The text a row shows for a code that its name table does not have (R2: shown, never looked up, kept).
inline constexpr const char* kUnknownLogicalFunction = "?";
