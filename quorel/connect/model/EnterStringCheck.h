#pragma once

#include <string>

// The checks the "Enter String" dialog (CEnterStringDlg) applies to its first text on OK, by kind. An empty
// text passes every kind.
enum EEnterStringCheck : int
{
    kCheckUnsigned32 = 0, // digits only, at most 10, not above 4294967295
    kCheckSigned32 = 1,   // digits only, at most 10, not above 2147483647
    kCheckHex = 2,        // hexadecimal digits, any length
    kCheckAnything = 3,   //
    kCheckText20 = 4,     // at most 20 characters
    kCheckHexBytes4 = 5,  // hexadecimal digits and blanks: an even number of digits, at most 8
    kCheckHexBytes6 = 6,  // the same with at most 12 digits
    kCheckHexBytes12 = 7, // the same with at most 24 digits
    kCheckNone = 8,       // 8 and above: anything
};

class CEnterStringCheck
{
public:
    static constexpr const char* kRefusedText = "Please remove any invalid characters and check for ranges!";
    static constexpr const char* kRefusedCaption = "Error";
    // Edit limits: long texts and the others.
    static constexpr int kLongLimit = 40;
    static constexpr int kShortLimit = 15;

    static bool Passes(int nCheck, const std::string& text);
};
