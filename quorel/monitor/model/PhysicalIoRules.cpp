/*
 * Builds the labels and lamp states of the physical I/O windows from the relay's names and contact
 * words. The window size chosen at construction sets the row counts, while the relay type passed
 * to each call sets how many names are added and how the input word is adjusted. Labels start as
 * bare text from the tables here and have the names appended; states are cut from the words bit by
 * bit. The greying tests are static and depend on their arguments alone.
 */
#include "PhysicalIoRules.h"

#include "quorel/records/InNames.h"
#include "quorel/records/InputContacts.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/RelayType.h"

#include <cstring>

namespace
{
// The tables hold 16, 8 and 10 labels to match the rows of the larger window; the six-input window
// takes the first 9 inputs and 8 outputs. Raising a row count without extending its table would
// read past the end.
const char* const kInputLabels[] = {
    "52a",     "52b",     "43a",     "IN1  : ", "IN2  : ", "IN3  : ", "IN4  : ", "IN5  : ",
    "IN6  : ", "IN7  : ", "IN8  : ", "IN9  : ", "IN10 : ", "IN11 : ", "IN12 : ", "IN13 : "};
const char* const kFeedbackLabels[] = {
    "FB1  : ", "FB2  : ", "FB3  : ", "FB4  : ", "FB5  : ", "FB6  : ", "FB7  : ", "FB8  : "};
const char* const kOutputLabels[] = {
    "TRIP", "CLOSE", "OUT1 : ", "OUT2 : ", "OUT3 : ", "OUT4 : ", "OUT5 : ", "OUT6 : ", "OUT7 : ", "OUT8 : "};

// The six-input window reports input 6 (row 8) in bit 10 as well.
constexpr uint32_t kSixInputAlias = 1u << 10;
constexpr uint32_t kSixInputRow = 1u << 8;

bool IsKzr4300X(int nRelayType)
{
    return IsKzr4300XFamily(nRelayType);
}

std::vector<std::string> Labels(const char* const* apszLabels, int nCount)
{
    return std::vector<std::string>(apszLabels, apszLabels + nCount);
}

// The bare label of each named row followed by the relay's name; a name takes at most its field.
template <size_t N, size_t Size>
void AddNames(std::vector<std::string>& labels, int nFirstRow, const char (&aszNames)[N][Size], int nNames)
{
    // The loop stops at the names requested, the names the record holds or the last row, whichever
    // comes first. On type 1, 13 input names starting at row 3 fill rows 3 to 15. strnlen keeps a
    // name that fills its field without a zero byte from being read further.
    for (int k = 0; k < nNames && k < static_cast<int>(N) && nFirstRow + k < static_cast<int>(labels.size()); ++k)
        labels[static_cast<size_t>(nFirstRow + k)] += std::string(aszNames[k], strnlen(aszNames[k], Size));
}

std::vector<uint32_t> Bits(uint32_t nWord, int nRows)
{
    std::vector<uint32_t> states;
    // The state is the masked bit, not 0 or 1: row 3 when on gives 8, so test it for nonzero.
    for (int i = 0; i < nRows; ++i)
        states.push_back(nWord & (1u << i));
    return states;
}
} // namespace

bool CPhysicalIoRules::UsesSixInputWindow(int nRelayType)
{
    return IsKzr4300X(nRelayType);
}

int CPhysicalIoRules::TemplateFor(int nRelayType)
{
    return UsesSixInputWindow(nRelayType) ? kSmallTemplate : kLargeTemplate;
}

int CPhysicalIoRules::InputNamesRead(int nRelayType) const
{
    if (m_bSixInputs)
        return 6;
    // With 8 names, rows 3 to 10 are named and rows 11 to 15 keep their bare labels.
    return nRelayType == kKzr6100 ? 13 : 8;
}

int CPhysicalIoRules::OutputNamesRead(int nRelayType) const
{
    if (m_bSixInputs)
        return 6;
    return nRelayType == kKzr6100 ? 8 : 6;
}

std::vector<std::string> CPhysicalIoRules::InputLabels() const
{
    return Labels(kInputLabels, InputRows());
}

std::vector<std::string> CPhysicalIoRules::FeedbackLabels() const
{
    return Labels(kFeedbackLabels, FeedbackRows());
}

std::vector<std::string> CPhysicalIoRules::OutputLabels() const
{
    return Labels(kOutputLabels, OutputRows());
}

std::vector<std::string> CPhysicalIoRules::InputLabels(const CInNames& names, int nRelayType) const
{
    std::vector<std::string> labels = InputLabels();
    AddNames(labels, kFirstNamedInputRow, names.m_aszName, InputNamesRead(nRelayType));
    return labels;
}

std::vector<std::string> CPhysicalIoRules::OutputLabels(const COutNames& names, int nRelayType) const
{
    std::vector<std::string> labels = OutputLabels();
    AddNames(labels, kFirstNamedOutputRow, names.m_aszName, OutputNamesRead(nRelayType));
    return labels;
}

uint32_t CPhysicalIoRules::AdjustedInputWord(uint32_t nWord, int nRelayType) const
{
    // The nine input rows cover bits 0 to 8, so bit 10 would not be seen unless it is copied down
    // before the word is split. A word of 0x400 becomes 0x500 and lights row 8.
    if (m_bSixInputs && IsKzr4300X(nRelayType) && (nWord & kSixInputAlias) != 0)
        nWord |= kSixInputRow;
    return nWord;
}

std::vector<uint32_t> CPhysicalIoRules::InputStates(const CInputContacts& contacts, int nRelayType) const
{
    return Bits(AdjustedInputWord(static_cast<uint32_t>(contacts.m_InputWord), nRelayType), InputRows());
}

std::vector<uint32_t> CPhysicalIoRules::FeedbackStates(const CInputContacts& contacts) const
{
    return Bits(static_cast<uint32_t>(contacts.m_FeedbackWord), FeedbackRows());
}

std::vector<uint32_t> CPhysicalIoRules::OutputStates(const CInputContacts& contacts) const
{
    return Bits(static_cast<uint32_t>(contacts.m_OutputWord), OutputRows());
}

bool CPhysicalIoRules::IsInputUnavailable(int nRelayType, int nRow)
{
    if (nRelayType != kKzr6100 && (nRow <= 2 || (nRow >= 11 && nRow <= 15)))
        return true;
    // Rows 11 to 15 are already caught above for this family, so this adds rows 9 and 10, which
    // are IN7 and IN8.
    return IsKzr4300X(nRelayType) && nRow >= 9 && nRow <= 15;
}

bool CPhysicalIoRules::IsFeedbackUnavailable(bool bSpecialFirmware)
{
    return !bSpecialFirmware;
}

bool CPhysicalIoRules::IsOutputUnavailable(int nRelayType, int nRow)
{
    // Output row 2 + k is contact k + 1, so rows 8 and 9 are OUT7 and OUT8, and row 1 is CLOSE.
    return nRelayType != kKzr6100 && (nRow == 1 || nRow == 8 || nRow == 9);
}
