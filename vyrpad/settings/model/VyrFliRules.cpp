/*
 * Turns the FLI record into the texts of its page and of the report, and moves the record over the
 * link. The element indexes are kept in the program's numbers and translated only around a
 * transfer, while names go between FLI entries and user logical inputs through the index each
 * entry holds. Sending pushes names from FLI to ULI; receiving pulls them the other way.
 */
#include "VyrFliRules.h"

#include "vyrpad/link/VyrSettingsLink.h"
#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"

#include "quorel/common/UlioPairs.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
namespace
{
// ULI1 to ULI9 are the elements 24 to 32 of both element name tables.
constexpr int32_t kFliFirstUliElement = 24;

bool IsFliRow(int nRow)
{
    return nRow >= 0 && nRow < kFliRows;
}
} // namespace

std::string FliElementText(int relayType, int32_t nIndex)
{
    return ElementShortName(GetInputElementNames(relayType), nIndex);
}

std::string FliReportElementName(int relayType, int32_t nIndex)
{
    const auto names = GetInputElementNames(relayType);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= names.size())
        return kFliReportNoElement;
    return names[static_cast<size_t>(nIndex)];
}

int32_t FliIndexOfChoice(int relayType, const std::string& shortName)
{
    return ElementNumberOf(GetInputElementNames(relayType), shortName);
}

std::string FliUserNameText(const CVyrFli& fli, int nRow)
{
    if (!IsFliRow(nRow))
        return {};
    return UlioPairs::TrimmedSlotText(fli.m_aszUserName[nRow], CVyrFli::kNameSize);
}

std::string FliStoredUserName(const CVyrFli& fli, int nRow)
{
    if (!IsFliRow(nRow))
        return {};
    return UlioPairs::SlotText(fli.m_aszUserName[nRow], CVyrFli::kNameSize);
}

void StoreFliUserName(CVyrFli& fli, int nRow, const std::string& typed)
{
    if (IsFliRow(nRow))
        UlioPairs::StoreName(fli.m_aszUserName[nRow], CVyrFli::kNameSize, typed);
}

int UliOfFliIndex(int32_t nIndex)
{
    // 24 gives 0 and 32 gives 8; 23 falls below zero and the empty entry's 255 becomes 231, so
    // both end as -1.
    const int32_t nUli = nIndex - kFliFirstUliElement;
    return nUli >= 0 && nUli < CUserLogicalIO::kPairs ? static_cast<int>(nUli) : -1;
}

void CopyFliNamesToUlis(const CVyrFli& fli, CUserLogicalIO& io)
{
    static_assert(CUserLogicalIO::kUliNameSize == CVyrFli::kNameSize, "a ULI name holds an FLI user name");
    // A ULI that no entry forces keeps the name it had.
    for (int nRow = 0; nRow < kFliRows; ++nRow)
        if (const int nUli = UliOfFliIndex(fli.m_anIndex[nRow]); nUli >= 0)
            UlioPairs::StoreName(io.m_aszUliName[nUli], CUserLogicalIO::kUliNameSize, FliStoredUserName(fli, nRow));
}

void CopyUliNamesToFlis(CVyrFli& fli, const CUserLogicalIO& io)
{
    for (int nRow = 0; nRow < kFliRows; ++nRow)
        if (const int nUli = UliOfFliIndex(fli.m_anIndex[nRow]); nUli >= 0)
            UlioPairs::StoreName(fli.m_aszUserName[nRow], CVyrFli::kNameSize,
                                 UlioPairs::SlotText(io.m_aszUliName[nUli], CUserLogicalIO::kUliNameSize));
}

bool SendFliPage(IVyrSettingsLink& link, CVyrFli& fli, CUserLogicalIO& io, const std::string& password)
{
    fli.m_strPassword = password;
    int32_t anProgramNumbers[CVyrFli::kSlots];
    std::copy(std::begin(fli.m_anIndex), std::end(fli.m_anIndex), anProgramNumbers);
    // The link takes the record itself, so the indexes are renumbered in place and the program's
    // numbers are copied back before the result is looked at. The copy back also has to precede
    // CopyFliNamesToUlis, which reads program numbers.
    for (int32_t& nIndex : fli.m_anIndex)
        nIndex = InputRelayNumber(nIndex);
    const bool bIndexesSent = link.SendVyrFliIndices(&fli) != 0;
    std::copy(std::begin(anProgramNumbers), std::end(anProgramNumbers), fli.m_anIndex);
    if (!bIndexesSent || link.SendVyrFliUsrNames(&fli) == 0)
        return false;
    // Runs only after the link reported success for indexes and user names; the new ULI names stay
    // in io even if the last send fails.
    CopyFliNamesToUlis(fli, io);
    io.m_strPassword = password;
    return link.SendUlInputNames(&io) != 0;
}

bool ReceiveFliPage(IVyrSettingsLink& link, CVyrFli& fli, CUserLogicalIO& io)
{
    CVyrFli readFli = fli;
    CUserLogicalIO readIo = io;
    if (link.GetVyrFliIndices(&readFli) == 0)
        return false;
    // Has to come before CopyUliNamesToFlis, whose ULI lookup expects program numbers.
    for (int32_t& nIndex : readFli.m_anIndex)
        nIndex = InputProgramNumber(nIndex);
    if (link.GetVyrFliUsrNames(&readFli) == 0 || link.GetUlInputNames(&readIo) == 0)
        return false;
    CopyUliNamesToFlis(readFli, readIo);
    fli = readFli;
    io = readIo;
    return true;
}
} // namespace vyr
