/*
 * Turns a link or relay error code into fixed text by a linear search of one constant table.
 * Nothing here is written at run time, so calls need no set-up and no order. The result points to
 * a string literal: it stays valid for the whole run and must not be freed.
 */
#include "ErrorCodeText.h"

namespace
{
struct CErrorTextRow
{
    int m_nCode;
    const char* m_pszText;
};

// Rows are matched by value, not position, so gaps such as 10 to 19 or 21 need no filler. From 20
// to 31 the number inside the text is the code less 20: 27 reads "07".
constexpr CErrorTextRow kErrorTexts[] = {
    {1, "Error in Receiving"},
    {2, "Message Incomplete"},
    {3, "COM Port Not Open for Receive"},
    {4, "Receive Data Error"},
    {5, "Message Time Out"},
    {6, "Error In Sending"},
    {7, "Incomplete Send"},
    {8, "COM Port Not Open for Send"},
    {9, "Incomplete Flush"},
    // Errors the relay reports in its reply.
    {20, "00: Invld Err Code"},
    {22, "02: Invld Cmnd Recvd"},
    {23, "03: Invld Cmnd Syntx"},
    {24, "04: Invld Pswrd"},
    {25, "05: Invld Param"},
    {26, "06: Test Failed"},
    {27, "07: No Records Avail"},
    {28, "08: Setting Not Avail"},
    {29, "09: Operation Failed"},
    {30, "10: Disabled"},
    {31, "11: Enabled"},
    {32, "80: Calibration Failed"},
    {33, "Fault Record Mismatch between Detail and Summary"},
    // Frame errors.
    {52, "Invalid Format Received"},
    {53, "CRC Error"},
    {54, "Unit Address Incorrect"},
    {55, "Function Code Error"},
    {56, "Invalid Length"},
    {57, "Invalid Password"},
    {58, "Checksum Error"},
    {59, "Invalid Query"},
    {60, "Invalid Register Access"},
    {61, "Invalid Range Access"},
    {62, "Invalid Data"},
    {63, "Edit Access Error"},
    {64, "Invalid Write ATPT"},
    {65, "Invalid Breaker State"},
    {66, "Write Data Low"},
    {67, "Write Data Hi"},
    {68, "Invalid Step"},
    {69, "Internal Software Error"},
    {70, "Reference File Invalid"},
    {71, "Excess Registers"},
    {72, "Invalid Function Code"},
    {73, "Invalid Record Ctrl"},
    {74, "Supervisory Ctrl Dis"},
    {100, "Operation Canceled"},
};
} // namespace

const char* ErrorCodeText(int code)
{
    for (const CErrorTextRow& row : kErrorTexts)
        if (row.m_nCode == code)
            return row.m_pszText;
    // A code without a row, such as 0 or 21, ends here, so the result is never null.
    return "Unknown Error";
}
