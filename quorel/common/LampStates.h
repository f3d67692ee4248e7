#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a status lamp list shows for each of its entries: the name, the last shown state (0 off, any other value
// on) and the rule that makes an entry unavailable. A read hands in the new names and states; only the entries
// whose shown value changed are reported, so that only their rows are drawn again.
class CLampStates
{
public:
    // Whether entry e is unavailable, asked at each drawing (the relay, its firmware and options may change
    // while the window is open).
    using CUnavailableRule = std::function<bool(int nEntry)>;

    // nEntries entries, all off, with empty names; no entry is unavailable.
    explicit CLampStates(int nEntries);

    int Entries() const { return static_cast<int>(m_names.size()); }
    const std::string& Name(int nEntry) const;
    uint32_t State(int nEntry) const;
    bool IsOn(int nEntry) const { return State(nEntry) != 0; }
    bool IsUnavailable(int nEntry) const;
    // Whether entry e's name is drawn greyed: when the entry is unavailable, or when the name-only rule holds
    // (the lamp then still shows the state).
    bool IsNameUnavailable(int nEntry) const;

    void SetUnavailableRule(CUnavailableRule rule) { m_unavailable = std::move(rule); }
    void SetNameUnavailableRule(CUnavailableRule rule) { m_nameUnavailable = std::move(rule); }
    // Sets the names as the window builds the list (no redraw is asked for); missing names stay empty.
    void SetNames(const std::vector<std::string>& names);

    // Stores the values of a read as the shown ones: the entries whose state or name differ from what was
    // shown, in entry order. Values past the last entry are ignored; entries without a new value keep theirs.
    std::vector<int> Update(const std::vector<uint32_t>& states);
    std::vector<int> Update(const std::vector<uint32_t>& states, const std::vector<std::string>& names);

private:
    std::vector<std::string> m_names;
    std::vector<uint32_t> m_states;
    CUnavailableRule m_unavailable;
    CUnavailableRule m_nameUnavailable;
};
