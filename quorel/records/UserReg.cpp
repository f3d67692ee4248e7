/*
 * Holds the defaults and choice texts of a table of 32 registers and moves the table to and from
 * an archive. Memory keeps the table by row and the file keeps it by register, so Serialize loops
 * over registers outside and rows inside in both directions. The choice texts come from Initialize
 * alone and are not part of the stream.
 */
#include "UserReg.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <cstring>

QUOREL_IMPLEMENT_SERIAL(CUserReg, CObject, 0)

namespace
{
// Defaults of rows 0 to 5 for every register.
constexpr int32_t kRowDefaults[CUserReg::kRowRegisterNumber] = {1, 1, 1, 2, 4, 3};

// Choice texts (string table 45619 to 45641).
constexpr const char* kTypeChoiceTexts[CUserReg::kTypeChoices] = {
    "Offset Bipolar (LSB)", "Bipolar (LSB)", "Unipolar (LSB)", "Negative Unipolar (LSB)",
    "Offset Bipolar (MSB)", "Bipolar (MSB)", "Unipolar (MSB)", "Negative Unipolar (MSB)"};
constexpr const char* kSizeChoiceTexts[CUserReg::kSizeChoices] = {"1 Bit", "4 Bit", "8 Bit", "12 Bit", "16 Bit"};
constexpr const char* kKindChoiceTexts[CUserReg::kKindChoices] = {"Normal",          "Remainder", "Phase Current",
                                                                  "Neutral Current", "Voltage",   "Power"};
constexpr const char* kFormatChoiceTexts[CUserReg::kFormatChoices] = {"Unsigned 16 Bit", "Unsigned 32 Bit",
                                                                      "Signed 16 Bit", "Signed 32 Bit"};

// Both arrays share N, so a text table whose length differs from its target does not compile.
template <size_t N> void LoadChoices(std::string (&target)[N], const char* const (&texts)[N])
{
    for (size_t i = 0; i < N; ++i)
        target[i] = texts[i];
}
} // namespace

void CUserReg::Initialize()
{
    for (int n = 0; n < kRegisters; ++n)
    {
        for (int row = 0; row < kRowRegisterNumber; ++row)
            m_aalRegister[row][n] = kRowDefaults[row];
        // The register number is the one row that differs between registers: the first gets 1, 1,
        // 1, 2, 4, 3, 1 and the last ends in 32.
        m_aalRegister[kRowRegisterNumber][n] = n + 1;
    }
    LoadChoices(m_astrTypeChoice, kTypeChoiceTexts);
    LoadChoices(m_astrSizeChoice, kSizeChoiceTexts);
    LoadChoices(m_astrKindChoice, kKindChoiceTexts);
    LoadChoices(m_astrFormatChoice, kFormatChoiceTexts);
}

void CUserReg::SetIndex()
{
    // Just these two index entries are set; a further one keeps its value.
    m_index.m_anRow[kIndexScale] = kRangeRowScale;
    m_index.m_anRow[kIndexSourceAddress] = kRangeRowSourceAddress;
}

void CUserReg::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Value n * 7 + row of the stream is m_aalRegister[row][n]: row 3 of n = 2 is value 17,
        // counted from 0. Swapping the loops would still give 224 values, but in another order.
        for (int n = 0; n < kRegisters; ++n)
            for (int row = 0; row < kRows; ++row)
                ar << m_aalRegister[row][n];
        return;
    }
    auto load = [&](CUserReg& loaded)
    {
        // The nesting must match the storing loops, as the stream holds no row or register
        // numbers.
        for (int n = 0; n < kRegisters; ++n)
            for (int row = 0; row < kRows; ++row)
                ar >> loaded.m_aalRegister[row][n];
    };
    LoadAllOrNothing(*this, load);
}
