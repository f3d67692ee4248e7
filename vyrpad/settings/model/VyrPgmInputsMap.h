#pragma once

#include "platform/MapGridCells.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vyr
{
// The string numbers of the two logic texts the maps show.
inline constexpr unsigned IDS_VYR_LOGIC_AND = 45220;
inline constexpr unsigned IDS_VYR_LOGIC_OR = 45221;

class CVyrPgmInputs;

// The programmable inputs map of a VYR relay as its dialog, its element list and its feedbacks dialog see it. The
// map works on copies of the record's masks in the program's bit order (RemapVyrInputMasks): bits 0 to 8 are I1
// to I9 on the VYR6100; on the VYR6100X bits 0 to 7 are I1 to I8 and bits 8 to 15 the feedbacks FB1 to FB8. A
// relay whose model is not known yet (-1) is mapped as the VYR6100 throughout, columns and conversion alike.
//
// A cell's state: 0 not mapped (mask A bit set), 1 "Enable-closed, Disable-opened" (mask B bit set), 2
// "Enable-opened, Disable-closed" (neither).
//
// Each of the 32 rows names one logical-input element (its program number, 255 none) and combines its contacts
// with AND or OR. A row the user leaves alone keeps the number it was read with, also one the model's table does
// not hold (shown "?").
class CVyrPgmInputsMap
{
public:
    static constexpr int kRows = 32;
    static constexpr int kNames = 9;
    static constexpr int kNameLength = 8;
    static constexpr int kFeedbackColumns = 8;
    static constexpr int kMaxScroll = 16;
    static constexpr int kStates = 3;

    explicit CVyrPgmInputsMap(int relayType);

    // Takes the record's masks (into the program's order), numbers, logic word and names; nothing changed yet.
    void Open(const CVyrPgmInputs& record);

    int RelayType() const { return m_nRelayType; }
    // Nine input columns and name edits on the VYR6100, eight on the others.
    int InputColumns() const;
    bool HasInput9() const { return InputColumns() == kNames; }
    bool FeedbacksShown() const { return !HasInput9(); }
    std::span<const char* const> ElementNames() const;

    // The element list.
    std::string NameText(int nRow) const;
    std::string LogicText(int nRow) const;
    bool IsAnd(int nRow) const { return (m_dwLogic >> nRow) & 1u; }
    int32_t Number(int nRow) const { return m_anNumber[static_cast<size_t>(nRow)]; }
    void ToggleLogic(int nRow);
    // The user chose an entry of the chooser for a row: its short name (the text before the first colon) becomes
    // the row's element, 255 when the model's table has no such element.
    void Choose(int nRow, const std::string& shortName);

    // The grids as the working masks show them.
    CMapGridCells InputCells() const;
    CMapGridCells FeedbackCells() const;
    // The feedbacks dialog's OK: bits 0 to 7 of the working masks stay, the feedback bits come from the cells.
    void TakeFeedbackCells(const CMapGridCells& cells);

    const std::string& Name(int nInput) const { return m_astrName[static_cast<size_t>(nInput)]; }
    // A name as typed, cut to 8 characters.
    void SetName(int nInput, const std::string& text);

    // The map's OK: the names, the logic word, the element numbers and the masks from the input cells (back in the
    // relay's order) go into the record.
    void WriteBack(CVyrPgmInputs& record, const CMapGridCells& inputCells);

    // Set by a toggle, a chosen element, the feedbacks dialog's changes, changed cells or names taken on OK.
    bool IsChanged() const { return m_bChanged; }
    void MarkChanged() { m_bChanged = true; }

    uint32_t MaskA(int nRow) const { return m_adwMaskA[static_cast<size_t>(nRow)]; }
    uint32_t MaskB(int nRow) const { return m_adwMaskB[static_cast<size_t>(nRow)]; }

private:
    int StateOf(int nRow, int nBit) const;

    int m_nRelayType;
    std::array<uint32_t, kRows> m_adwMaskA{};
    std::array<uint32_t, kRows> m_adwMaskB{};
    std::array<int32_t, kRows> m_anNumber{};
    uint32_t m_dwLogic = 0;
    std::array<std::string, kNames> m_astrName;
    std::array<std::string, kNames> m_astrStartName;
    bool m_bChanged = false;
};

// A stored name as shown: up to its terminator and at most nSize characters, trailing blanks removed.
std::string VyrShownName(const char* pszName, int nSize);
// Puts text, cut to nLength characters, into a slot of nLength + 1 bytes, padded with terminators.
void VyrStoreName(char* pszSlot, int nLength, const std::string& text);
} // namespace vyr
