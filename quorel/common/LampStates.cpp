/*
 * Keeps the shown name and state of a lamp list's entries in two vectors of equal length, fixed at
 * construction. Update compares a read with them, stores what differs and returns the indices to
 * redraw, while the availability rules are asked afresh at each call.
 */
#include "LampStates.h"

#include <algorithm>

CLampStates::CLampStates(int nEntries)
    : m_names(static_cast<size_t>(std::max(nEntries, 0))), m_states(static_cast<size_t>(std::max(nEntries, 0)), 0)
{
}

const std::string& CLampStates::Name(int nEntry) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return nEntry >= 0 && nEntry < Entries() ? m_names[static_cast<size_t>(nEntry)] : none;
}

uint32_t CLampStates::State(int nEntry) const
{
    return nEntry >= 0 && nEntry < Entries() ? m_states[static_cast<size_t>(nEntry)] : 0;
}

bool CLampStates::IsUnavailable(int nEntry) const
{
    // An empty std::function tests false; calling it would throw, so an unset rule has to be
    // caught here.
    return m_unavailable && m_unavailable(nEntry);
}

bool CLampStates::IsNameUnavailable(int nEntry) const
{
    return IsUnavailable(nEntry) || (m_nameUnavailable && m_nameUnavailable(nEntry));
}

void CLampStates::SetNames(const std::vector<std::string>& names)
{
    for (size_t i = 0; i < m_names.size() && i < names.size(); ++i)
        m_names[i] = names[i];
}

std::vector<int> CLampStates::Update(const std::vector<uint32_t>& states)
{
    return Update(states, {});
}

std::vector<int> CLampStates::Update(const std::vector<uint32_t>& states, const std::vector<std::string>& names)
{
    std::vector<int> changed;
    for (size_t i = 0; i < m_states.size(); ++i)
    {
        // One flag for both comparisons, so an entry whose state and name both change is listed
        // once.
        bool bChanged = false;
        if (i < states.size() && states[i] != m_states[i])
        {
            m_states[i] = states[i];
            bChanged = true;
        }
        if (i < names.size() && names[i] != m_names[i])
        {
            m_names[i] = names[i];
            bChanged = true;
        }
        if (bChanged)
            changed.push_back(static_cast<int>(i));
    }
    return changed;
}
