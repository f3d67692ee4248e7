/*
 * Maps the rows of the force dialog to the slots of the forcing record, for inputs or outputs as
 * the constructor was told. Reading goes from row to slot to letter to choice, and sending from
 * choice text to letter to slot. Both directions take the slot from SlotOfRow, so a row is written
 * where it was shown. The letter rules themselves come from ForceChoice.
 */
#include "PhysicalForcing.h"

#include "quorel/common/ForceChoice.h"
#include "quorel/records/InNames.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/PgmPhysicalIO.h"
#include "quorel/records/RelayType.h"
#include "resources/quorel/Resource.h"

#include <cstring>

// The record's letters and the dialog's entries are those both families' force dialogs share.
static_assert(CPgmPhysicalIO::kForcedOn == ForceChoice::kLetterOn &&
              CPgmPhysicalIO::kForcedOff == ForceChoice::kLetterOff &&
              CPgmPhysicalIO::kNotForced == ForceChoice::kLetterNone);
// The values must match because ChoiceOfLetter passes ForceChoice's number on as this class's
// choice without converting it.
static_assert(int{CPhysicalForcing::kChoiceForcedOn} == int{ForceChoice::kForcedOn} &&
              int{CPhysicalForcing::kChoiceForcedOff} == int{ForceChoice::kForcedOff});

namespace
{
constexpr int kOutputRows = 6;
constexpr int kKzr4300XInputRows = 6;
// The sixth contact input of the KZR4300X family is the relay's eighth input slot.
constexpr int kKzr4300XSixthInputSlot = 7;

// A name field as far as its terminator, never past its 9 bytes.
std::string NameOf(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}
} // namespace

bool CPhysicalForcing::IsKzr4300XFamily() const
{
    return ::IsKzr4300XFamily(m_nRelayType);
}

int CPhysicalForcing::Rows() const
{
    if (m_bOutputs)
        return kOutputRows;
    return IsKzr4300XFamily() ? kKzr4300XInputRows : kRows;
}

int CPhysicalForcing::SlotOfRow(int nRow) const
{
    // Row 5 goes to slot 7, while rows 0 to 4 use the slot of their own number, so slots 5 and 6
    // belong to no input row in this family. For outputs row and slot are equal on every relay
    // type.
    if (!m_bOutputs && IsKzr4300XFamily() && nRow == kKzr4300XInputRows - 1)
        return kKzr4300XSixthInputSlot;
    return nRow;
}

std::vector<int> CPhysicalForcing::ChoiceIds() const
{
    if (m_bOutputs)
        return {IDS_FORCE_NORMAL, IDS_FORCE_ENERGIZE, IDS_FORCE_DE_ENERGIZE};
    return {IDS_FORCE_NORMAL, IDS_FORCE_CLOSE, IDS_FORCE_OPEN};
}

std::string CPhysicalForcing::Label(int nRow) const
{
    return (m_bOutputs ? "OUT" : "IN") + std::to_string(nRow + 1) + ":";
}

std::string CPhysicalForcing::Label(int nRow, const CInNames& names) const
{
    // A row outside the name table gets an empty name, and its label then ends after the two
    // blanks.
    const std::string name =
        nRow >= 0 && nRow < CInNames::kNames ? NameOf(names.m_aszName[nRow], CInNames::kNameSize) : std::string();
    return Label(nRow) + "  " + name;
}

std::string CPhysicalForcing::Label(int nRow, const COutNames& names) const
{
    const std::string name =
        nRow >= 0 && nRow < COutNames::kNames ? NameOf(names.m_aszName[nRow], COutNames::kNameSize) : std::string();
    return Label(nRow) + "  " + name;
}

int CPhysicalForcing::ChoiceOfLetter(char chLetter)
{
    return ForceChoice::ChoiceOfLetter(chLetter);
}

char CPhysicalForcing::LetterOfChoice(const std::string& text)
{
    return ForceChoice::LetterOfChoice(text);
}

void CPhysicalForcing::Clear(CPgmPhysicalIO& record)
{
    for (char& letter : record.m_achForceCode)
        letter = CPgmPhysicalIO::kNotForced;
}

int CPhysicalForcing::ChoiceOfRow(const CPgmPhysicalIO& record, int nRow) const
{
    const int nSlot = SlotOfRow(nRow);
    // This checks the slot against the record, not whether the row is shown; IsRowShown answers
    // that.
    if (nSlot < 0 || nSlot >= CPgmPhysicalIO::kContacts)
        return kChoiceNormal;
    return ChoiceOfLetter(record.m_achForceCode[nSlot]);
}

void CPhysicalForcing::Prepare(CPgmPhysicalIO& record, const std::string& password,
                               const std::vector<std::string>& choices) const
{
    record.m_nRelayType = Kind();
    record.m_strPassword = password;
    // Stops at the shorter of the rows and the choices, so a short list leaves the remaining
    // letters as they were. On a KZR4300X input dialog the sixth choice, "Open", puts the
    // forced-off letter in slot 7. Because unwritten slots are sent as they stand, the record must
    // have been read or cleared beforehand.
    for (int nRow = 0; nRow < Rows() && nRow < static_cast<int>(choices.size()); ++nRow)
        record.m_achForceCode[SlotOfRow(nRow)] = LetterOfChoice(choices[size_t(nRow)]);
}
