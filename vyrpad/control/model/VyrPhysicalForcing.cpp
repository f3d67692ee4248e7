/*
 * Translates between the rows of the dialog and a forcing record, for inputs or outputs as fixed
 * at construction. The caller owns the record: Clear resets it, Load reads the relay into it and
 * answers what the rows show, and Download writes the rows' codes and the password into it before
 * sending. The object holds only the mode and the model, so the record carries the state from one
 * call to the next.
 */
#include "VyrPhysicalForcing.h"

#include "vyrpad/link/MonitorRelay.h"

#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrOutNames.h"

#include "quorel/common/ForceChoice.h"

#include "resources/vyrpad/Resource.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
// ChoiceOfRow and Download pass letters between ForceChoice and the record without translating
// them, so both must use the same codes; a mismatch stops the build.
static_assert(CVyrPgmPhysicalIO::kForceEnergized == ForceChoice::kLetterOn &&
              CVyrPgmPhysicalIO::kForceDeEnergized == ForceChoice::kLetterOff &&
              CVyrPgmPhysicalIO::kNotForced == ForceChoice::kLetterNone);

namespace
{
constexpr int kForcingOutputRows = 7;

template <size_t N> std::string ForcingName(const char (&slot)[N])
{
    return std::string(slot, strnlen(slot, N));
}
} // namespace

CVyrPhysicalForcing::CVyrPhysicalForcing(int bOutputMode, int nRelayType)
    : m_bOutputs(bOutputMode != 0), m_nRelayType(nRelayType)
{
}

int32_t CVyrPhysicalForcing::Kind() const
{
    return m_bOutputs ? CVyrPgmPhysicalIO::kPhysicalOutputs : CVyrPgmPhysicalIO::kPhysicalInputs;
}

bool CVyrPhysicalForcing::IsRowShown(int nRow) const
{
    return nRow >= 0 && nRow < (m_bOutputs ? kForcingOutputRows : kRows);
}

bool CVyrPhysicalForcing::IsRowEnabled(int nRow) const
{
    if (!IsRowShown(nRow))
        return false;
    if (!Is6100X())
        return true;
    // Rows count from 0, so the disabled one is row 6 (OUT7) or row 8 (IN9).
    return nRow != (m_bOutputs ? kForcingOutputRows - 1 : kRows - 1);
}

int CVyrPhysicalForcing::PointsSent() const
{
    // The point left out is the last one, the row IsRowEnabled disables, so the points sent are
    // always an unbroken run from 0.
    if (m_bOutputs)
        return Is6100X() ? 6 : 7;
    return Is6100X() ? 8 : 9;
}

std::vector<unsigned> CVyrPhysicalForcing::ChoiceIds() const
{
    // The order is normal, on, off, as in ForceChoice, because ChoiceOfRow answers a position in
    // this list.
    if (m_bOutputs)
        return {IDS_FORCE_NORMAL, IDS_FORCE_ENERGIZE, IDS_FORCE_DE_ENERGIZE};
    return {IDS_FORCE_NORMAL, IDS_FORCE_CLOSE, IDS_FORCE_OPEN};
}

std::string CVyrPhysicalForcing::Label(int nRow) const
{
    return (m_bOutputs ? "OUT" : "IN") + std::to_string(nRow + 1) + ":";
}

std::string CVyrPhysicalForcing::Label(int nRow, const CVyrInNames& names) const
{
    // A row without a name slot gets an empty name instead of a read past the array.
    const std::string name = nRow >= 0 && nRow < CVyrInNames::kNames ? ForcingName(names.m_aszName[nRow]) : "";
    return Label(nRow) + "  " + name;
}

std::string CVyrPhysicalForcing::Label(int nRow, const CVyrOutNames& names) const
{
    const std::string name = nRow >= 0 && nRow < CVyrOutNames::kNames ? ForcingName(names.m_aszName[nRow]) : "";
    return Label(nRow) + "  " + name;
}

void CVyrPhysicalForcing::Clear(CVyrPgmPhysicalIO& record) const
{
    // The assignment resets the whole record, so the kind and the codes must be set after it.
    record = CVyrPgmPhysicalIO();
    record.m_nKind = Kind();
    std::fill(std::begin(record.m_achState), std::end(record.m_achState), CVyrPgmPhysicalIO::kNotForced);
}

int CVyrPhysicalForcing::ChoiceOfRow(const CVyrPgmPhysicalIO& record, int nRow)
{
    if (nRow < 0 || nRow >= CVyrPgmPhysicalIO::kPoints)
        return ForceChoice::kNormal;
    return ForceChoice::ChoiceOfLetter(record.m_achState[nRow]);
}

CVyrPhysicalForcing::CLoad CVyrPhysicalForcing::Load(IVyrMonitorRelay& relay, CVyrPgmPhysicalIO& record) const
{
    CLoad load;
    // All nine rows get a plain label and the normal choice first, so every early return still
    // answers complete lists and the later steps only overwrite entries.
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        load.m_labels.push_back(Label(nRow));
        load.m_choices.push_back(ForceChoice::kNormal);
    }
    if (!relay.IsConnected())
        return load;
    if (m_bOutputs)
    {
        CVyrOutNames names;
        names.Initialize();
        if (relay.GetVyrUserNames(&names) == 1)
            for (int nRow = 0; nRow < kForcingOutputRows; ++nRow)
                load.m_labels[static_cast<size_t>(nRow)] = Label(nRow, names);
        else
            load.m_messages.push_back(kOutputNamesFailed);
    }
    else
    {
        CVyrInNames names;
        names.Initialize();
        if (relay.GetVyrInUserNames(&names) == 1)
            for (int nRow = 0; nRow < kRows; ++nRow)
                load.m_labels[static_cast<size_t>(nRow)] = Label(nRow, names);
        else
            load.m_messages.push_back(kInputNamesFailed);
    }
    // Read into a copy: a failed read leaves the record's codes (nothing forced) as they were.
    CVyrPgmPhysicalIO read = record;
    // Set before the call, whatever kind the caller's record held.
    read.m_nKind = Kind();
    if (relay.GetVyrForcePhys(&read) != 1)
    {
        load.m_messages.push_back(m_bOutputs ? kOutputReadFailed : kInputReadFailed);
        // The choices stay normal here even if the caller's record holds other codes, since they
        // are taken from the record only after a good read.
        return load;
    }
    record = read;
    for (int nRow = 0; nRow < kRows; ++nRow)
        load.m_choices[static_cast<size_t>(nRow)] = ChoiceOfRow(record, nRow);
    return load;
}

std::optional<std::string> CVyrPhysicalForcing::Download(IVyrMonitorRelay& relay, CVyrPgmPhysicalIO& record,
                                                         const std::vector<std::string>& rowTexts,
                                                         const CVyrControlCommands::CPasswordStep& askPassword,
                                                         const CTextSource& texts) const
{
    std::string password;
    if (!askPassword || !askPassword(password))
        return std::nullopt;
    // The record is changed only after the password step, so a cancel leaves it as it was.
    record.m_nKind = Kind();
    record.m_strPassword = password;
    // A short list of texts limits the loop: with 9 points and 7 texts, points 0 to 6 are written
    // and the other two keep their codes. On a VYR6100X with nine input texts, point 8 keeps its
    // code.
    const int nPoints = std::min(PointsSent(), static_cast<int>(rowTexts.size()));
    for (int nPoint = 0; nPoint < nPoints; ++nPoint)
        record.m_achState[nPoint] = ForceChoice::LetterOfChoice(rowTexts[static_cast<size_t>(nPoint)]);
    if (relay.SendVyrForcePhys(&record) == 1)
        return texts(IDS_DOWNLOAD_SUCCESSFUL);
    return std::string(m_bOutputs ? kOutputSendFailed : kInputSendFailed);
}
} // namespace vyr
