#pragma once

#include <array>
#include <cstdint>

// The rules of the "Master Trip Output" page: which bit of the master trip mask each element's box stands for,
// which elements apply to the relay, and what "Select All" and "Remove All" do to the mask. Bits 0 to 15, 20, 21
// and 23 belong to no box and are never changed.
namespace MasterTripMask
{
// One element's check box and its bit of the mask.
struct CBox
{
    int m_nControl;
    const char* m_szText;
    uint32_t m_dwBit;
};

constexpr int kRetripBox = 3634;
constexpr int k46ABox = 3913;
constexpr int k67PBox = 2799;
constexpr int k67NBox = 2800;
constexpr int kSelectAll = 2802;
constexpr int kRemoveAll = 2801;
constexpr uint32_t kRetripBit = 0x00080000; // bit 19
constexpr uint32_t k46ABit = 0x00400000;    // bit 22
// The eleven boxes every relay has (67P and 67N hidden on the KZR4300X family): bits 16, 17, 18 and 24 to 31.
constexpr uint32_t kCommonBits = 0xFF070000;

// The boxes in template order: the eleven common elements, then ReTrip and 46A.
inline constexpr std::array<CBox, 13> kBoxes = {{
    {2790, "51P (3I>)", 0x80000000},
    {2791, "50P-1 (3I>>1)", 0x10000000},
    {2792, "50P-2  (3I>>2)", 0x20000000},
    {2793, "50P-3 (3I>>3)", 0x40000000},
    {2794, "51N (IN>)", 0x08000000},
    {2795, "50N-1 (IN>>1)", 0x01000000},
    {2796, "50N-2  (IN>>2)", 0x02000000},
    {2797, "50N-3 (IN>>3)", 0x04000000},
    {2798, "46 (Insc>)", 0x00040000},
    {k67PBox, "67P (3I>->)", 0x00010000},
    {k67NBox, "67N (IN>->)", 0x00020000},
    {kRetripBox, "ReTrip", kRetripBit},
    {k46ABox, "46 A (Insc>A)", k46ABit},
}};

// What the relay decides about the page.
struct CRelay
{
    bool m_bRetripApplies = false; // the special firmware
    bool m_b46AApplies = false;    // firmware 5.2 or later, special firmware excepted
    bool m_bKzr4300X = false;      // relay types 6 to 8: 67P, 67N and ReTrip are hidden
};
CRelay RelayOf(int nRelayType, float fFirmware, bool bSpecialFirmware);

// The box of a control, or nullptr.
const CBox* FindBox(int nControl);
// A click on a box: its bit set when it is now ticked, cleared when not; every other bit kept.
uint32_t SetBox(uint32_t dwMask, const CBox& box, bool bChecked);
// Whether a box shows ticked: its bit; ReTrip only while it applies; 46A only while it applies, otherwise it
// keeps nShown (the box is hidden then).
int CheckOf(uint32_t dwMask, const CBox& box, const CRelay& relay, int nShown);
// "Select All": the common bits, ReTrip's and 46A's while they apply. Hidden boxes are not excluded.
uint32_t SelectAll(uint32_t dwMask, const CRelay& relay);
// "Remove All": the common bits and ReTrip's whether it applies or not, 46A's only while it applies.
uint32_t RemoveAll(uint32_t dwMask, const CRelay& relay);
// The page's first showing: the special firmware's relays trip with ReTrip.
uint32_t AtOpening(uint32_t dwMask, const CRelay& relay);
} // namespace MasterTripMask
