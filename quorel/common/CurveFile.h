#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCurveData;

// The programmable curve file (".crv") both relay families write and read: 81 text lines of signed decimal
// numbers separated by ';', the first line the file mark 7450 (the plug-in writes a NUL byte after it), then the
// curve's four header values, its 56 points (P;Q;R) and its 69 tail values in lines of 2, 19 x 3, 1, 4 and 5.
// Every line ends with CR LF; a reader also takes LF.
namespace CurveFile
{
inline constexpr int kFileMark = 7450;
inline constexpr int kOlderFileMark = 7320; // read with the same layout
inline constexpr int kLines = 81;
inline constexpr int kHeaderLine = 2;
inline constexpr int kFirstPointLine = 3;
inline constexpr int kFirstTailLine = 59;

// The lines of a file holding curve, each without its line end. Line 1 is "7450" and a NUL byte as the plug-in
// writes it, or "7450" alone (bMarkNul false) as the program writes it; readers take both.
std::vector<std::string> Lines(const CCurveData& curve, bool bMarkNul = true);
// The lines joined, each ended by CR LF: the whole file.
std::string Text(const CCurveData& curve, bool bMarkNul = true);

enum EReadResult
{
    kRead,
    kWrongType, // the first line holds no accepted file mark
    kDamaged,   // a line is missing, or holds other than its numbers in the expected pattern
};
struct CReadOutcome
{
    EReadResult m_eResult = kRead;
    int m_nLine = 0; // the first line found wrong (1 to 81), 0 when read
};

// Reads a whole file into curve's header, points and tail (password and curve number untouched). Each line must
// hold exactly its count of whole numbers that fit 32 bits, separated by ';', blanks allowed around them; lines
// past the 81st are ignored. On anything but kRead curve is left as it was.
CReadOutcome Read(std::string_view text, CCurveData& curve);
} // namespace CurveFile
