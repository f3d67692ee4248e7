/*
 * Translates between the codes stored in a register record, the positions in its choice lists and
 * the texts shown. ChoiceText goes from code through PositionOf to the text that Choices supplies,
 * and CodeOf leads back from a position to a code. ValuesOf and StoreValues copy one register out
 * of the record and back, so edits stay in the copy until they are stored.
 */
#include "UserRegisterChoices.h"

namespace UserRegisterChoices
{
namespace
{
bool ValidRegister(int nRegister)
{
    return nRegister >= 0 && nRegister < kRegisters;
}

// Rows without a choice table count 0, so PositionOf finds no position for any of their codes.
int ChoiceCount(int nRow)
{
    switch (nRow)
    {
    case CUserReg::kRowDestinationType:
        return CUserReg::kTypeChoices;
    case CUserReg::kRowDestinationSize:
        return CUserReg::kSizeChoices;
    case CUserReg::kRowSourceScaleType:
        return CUserReg::kKindChoices;
    case CUserReg::kRowSourceDataType:
        return CUserReg::kFormatChoices;
    default:
        return 0;
    }
}

// The destination data type's LSB variants keep their position as code; the MSB variants follow at 8.
constexpr int kLsbTypes = 4;
// Codes 4 to 7 lie in the gap between the two groups and name no choice.
constexpr int32_t kFirstMsbCode = 8;
} // namespace

std::string HeaderOf(int nRegister)
{
    return "Register " + std::to_string(nRegister + 1);
}

const CValue* FindValue(int nControl)
{
    for (const CValue& value : kValues)
        if (value.m_nControl == nControl)
            return &value;
    return nullptr;
}

std::span<const std::string> Choices(const CUserReg& reg, int nRow)
{
    switch (nRow)
    {
    case CUserReg::kRowDestinationType:
        return reg.m_astrTypeChoice;
    case CUserReg::kRowDestinationSize:
        return reg.m_astrSizeChoice;
    case CUserReg::kRowSourceScaleType:
        return reg.m_astrKindChoice;
    case CUserReg::kRowSourceDataType:
        return reg.m_astrFormatChoice;
    default:
        return {};
    }
}

int PositionOf(int nRow, int32_t lCode)
{
    if (nRow == CUserReg::kRowDestinationType)
    {
        if (lCode >= 0 && lCode < kLsbTypes)
            return static_cast<int>(lCode);
        // Code 9 gives position 9 - 8 + 4 = 5.
        if (lCode >= kFirstMsbCode && lCode < kFirstMsbCode + CUserReg::kTypeChoices - kLsbTypes)
            return static_cast<int>(lCode - kFirstMsbCode) + kLsbTypes;
        return -1;
    }
    return lCode >= 0 && lCode < ChoiceCount(nRow) ? static_cast<int>(lCode) : -1;
}

int32_t CodeOf(int nRow, int nPosition)
{
    // The inverse of PositionOf: position 5 becomes code 9. The position is not checked here, so
    // the caller must pass one from the list.
    if (nRow == CUserReg::kRowDestinationType && nPosition >= kLsbTypes)
        return kFirstMsbCode + (nPosition - kLsbTypes);
    return nPosition;
}

std::string ChoiceText(const CUserReg& reg, int nRow, int32_t lCode)
{
    const int nPosition = PositionOf(nRow, lCode);
    const std::span<const std::string> choices = Choices(reg, nRow);
    // The negative test comes first because -1 cast to size_t would become a huge number.
    if (nPosition < 0 || static_cast<size_t>(nPosition) >= choices.size())
        return kUnknownCode;
    return choices[static_cast<size_t>(nPosition)];
}

CRegisterValues ValuesOf(const CUserReg& reg, int nRegister)
{
    // Zeroed first, so a register outside the range yields six zeros.
    CRegisterValues values{};
    if (!ValidRegister(nRegister))
        return values;
    // values[n] belongs to record row n, so index it by the row number, not by the order of
    // kValues.
    for (size_t n = 0; n < values.size(); ++n)
        values[n] = reg.m_aalRegister[n][nRegister];
    return values;
}

void StoreValues(CUserReg& reg, int nRegister, const CRegisterValues& values)
{
    if (!ValidRegister(nRegister))
        return;
    for (size_t n = 0; n < values.size(); ++n)
        reg.m_aalRegister[n][nRegister] = values[n];
}
} // namespace UserRegisterChoices
