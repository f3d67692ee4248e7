#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The rules of the "ULI/ULO Configuration" and "ULO Names" pages of both families: the controls of the ULI/ULO pairs
// (sixteen on a KZR relay, the first nine on a VYR relay), the prefixes before their names, the connection bit of each
// pair in the configuration word (a set bit is "NO CONNECTION"; bits 16 to 31 are never touched), and how a name is
// read from its fixed slot.
namespace UlioPairs
{
constexpr int kPairs = 16;
// Pairs 10 to 16 apply only from firmware 5.2 up to and including 100 (HasSixteenUlioRows).
constexpr int kPairsAlways = 9;
constexpr int kUloNameChars = 8;

// The three texts of a pair on the configuration page, and the name box of its ULO on the names page.
struct CPair
{
    int m_nUliText;
    int m_nConnection;
    int m_nUloText;
    int m_nUloNameBox;
    int m_nUloNameLabel; // -1: the label has no id
};
inline constexpr std::array<CPair, kPairs> kPairRows = {{
    {2884, 2116, 2107, 2107, -1},
    {2885, 2117, 2108, 2108, -1},
    {2886, 2118, 2109, 2109, -1},
    {2887, 2119, 2110, 2110, -1},
    {2888, 2120, 2111, 2111, -1},
    {2889, 2121, 2112, 2112, -1},
    {2890, 2122, 2113, 2113, -1},
    {2891, 2123, 2114, 2114, -1},
    {2892, 2124, 2115, 2115, -1},
    {2893, 2126, 2125, 2125, 3824},
    {2894, 2133, 2127, 2126, 3825},
    {2895, 2134, 2128, 2127, 3826},
    {2896, 2135, 3823, 2128, 3827},
    {2897, 2136, 2129, 2129, 3828},
    {2898, 2137, 2130, 2130, 3829},
    {2899, 2138, 2131, 2131, 3830},
}};

// The pair (0 to 15) whose connection text is nControl, or -1.
int PairOfConnection(int nControl);
// The pair (0 to 15) whose ULO name box is nControl, or -1.
int PairOfNameBox(int nControl);
// How wide the number in a prefix is: KZR pads it to two places ("ULI 1:  "), VYR writes it as it is ("ULI1:  ").
constexpr int kPaddedNumber = 2;
constexpr int kPlainNumber = 1;
// "ULI 1:  " to "ULI 9:  ", "ULI10:  " to "ULI16:  "; nPair from 0.
std::string UliPrefix(int nPair, int nNumberWidth = kPaddedNumber);
// "  ULO 1:  " to "  ULO 9:  ", "  ULO10:  " to "  ULO16:  "; nPair from 0.
std::string UloPrefix(int nPair, int nNumberWidth = kPaddedNumber);
// A pair's two connection texts, connected and not connected, in the words of the family's string table.
struct CConnectionTexts
{
    std::string m_strConnection;
    std::string m_strNoConnection;
};
// The connection text of a pair by its bit.
const std::string& ConnectionText(int32_t nConfig, int nPair, const CConnectionTexts& texts);
// A click on a pair's connection text, by the text it shows: the connected text becomes the not-connected one with
// the bit set, any other text the connected one with the bit cleared. Returns the new word; strShown takes the new
// text.
int32_t TogglePair(int32_t nConfig, int nPair, std::string& strShown, const CConnectionTexts& texts);
// A name slot's text up to its first zero byte, never beyond the slot.
std::string SlotText(const char* pSlot, size_t nSize);
// The same without its trailing blanks (what a name box shows).
std::string TrimmedSlotText(const char* pSlot, size_t nSize);
// A typed name into its slot: at most nSize - 1 characters, zero behind them.
void StoreName(char* pSlot, size_t nSize, const std::string& strName);
} // namespace UlioPairs
