#pragma once

#include "quorel/records/LogicalFunctions.h"

#include <string>

class CQuorelDoc;

// The relay the logical function choosers offer functions for: the document's relay type, catalog number,
// firmware version, special-firmware flag and front-panel (OCI) option.
CLogicalProfile LogicalProfileOf(const CQuorelDoc& doc);

// The rules of a logical function chooser: its entries in the order shown, the entry selected for the name the
// caller shows, and whether OK changed the choice.
class CLogicalChooser
{
public:
    explicit CLogicalChooser(CLogicalFunctionList list) : m_list(std::move(list)) {}

    const CLogicalFunctionList& List() const { return m_list; }

    // Selects the entry for the name now shown (nothing when no entry fits); the initial and the current
    // selection become that entry.
    void Open(const std::string& selection);
    // The user selected entry nIndex of the list (-1: none).
    void Select(int nIndex) { m_nCurrent = nIndex; }
    int Current() const { return m_nCurrent; }
    int Initial() const { return m_nInitial; }
    // The result of OK: 1 when another entry than the initial one is selected, else 2.
    int ResultOfOk() const { return m_nCurrent != m_nInitial && m_nCurrent >= 0 ? 1 : 2; }
    // The full text of the selected entry, empty when none is.
    std::string SelectedText() const;

private:
    CLogicalFunctionList m_list;
    int m_nCurrent = -1;
    int m_nInitial = -1;
};
