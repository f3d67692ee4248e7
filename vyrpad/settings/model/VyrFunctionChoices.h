#pragma once

#include <string>
#include <vector>

namespace vyr
{
// The entries of the logical-input and logical-output choosers: each reads a short name, a colon and a
// description; the short name is an element of the model's table, "----" stands for no element.
//
// The order shown: the entries of the two-winding relays sorted by their text with letters compared without
// regard to case, character by character in ASCII order (so "150G" comes before "46-1", and "50P-1*" before
// "50P-1:" before "50P-1D"), equal texts by their case; on the three-winding relays each two-winding entry that
// names another element is replaced in its place, and the winding-3 entries are then sorted in among the rest.
std::vector<std::string> InputFunctionChoices(int relayType);
std::vector<std::string> OutputFunctionChoices(int relayType);

// The order of the choosers' entries (see above): true when a comes before b.
bool ChoiceTextBefore(const std::string& a, const std::string& b);
// The short name of an entry: its text up to its first colon.
std::string ChoiceShortName(const std::string& entry);

// The rules of a chooser: the entry selected for the short name the caller shows, the user's selection and what
// OK yields.
class CVyrFunctionChoice
{
public:
    explicit CVyrFunctionChoice(std::vector<std::string> entries) : m_entries(std::move(entries)) {}

    const std::vector<std::string>& Entries() const { return m_entries; }
    // Selects the first entry, in the order shown, whose text begins with the shown text (letters compared without
    // regard to case); none when no entry does. The initial and the current selection become that entry.
    void Open(const std::string& shown);
    void Select(int nIndex) { m_nCurrent = nIndex; }
    int Current() const { return m_nCurrent; }
    int Initial() const { return m_nInitial; }
    // The result of OK: 1 when an entry other than the initial one is selected, else 2.
    int ResultOfOk() const { return m_nCurrent >= 0 && m_nCurrent != m_nInitial ? 1 : 2; }
    // The selected entry's whole text; empty when none is selected.
    std::string SelectedText() const;

private:
    std::vector<std::string> m_entries;
    int m_nCurrent = -1;
    int m_nInitial = -1;
};
} // namespace vyr
