#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The rules of the reclose shot dialog (163): how each of the eight overcurrent elements takes part in one shot
// of the 79 recloser ("Disable", "Enable" or "Lockout"), coded in the shot's 16-bit element mask: per element an
// enable bit in the low byte and a lockout bit in the high byte. 51P always takes part (with the special firmware
// its bit is forced on); elements that are off in the group cannot be chosen. The opener fills the inputs, the
// dialog shows the positions and reports the user's choices, and OK hands back the mask.
class CRecloseShotRules
{
public:
    // The positions of the three-choice lists; the 51P list starts at "Enable".
    enum EChoice : int
    {
        kDisable = 0,
        kEnable = 1,
        kLockout = 2,
    };
    // One element: its list, its caption and its bits.
    struct CElement
    {
        int m_nCombo;
        int m_nCaption;
        int m_nEnableBit;
        int m_nLockoutBit;
    };
    static std::span<const CElement> Elements();
    static constexpr int32_t kMaskBits = 0xFFFF;

    // Inputs: the title ("79 (O->I) #2 Pickup"), the window caption, the shot's mask, the states of the group's
    // elements and the three choice texts ("Disable", "Enable", "Lockout").
    std::string m_strTitle;
    std::string m_strPrompt;
    int32_t m_nMask = 0;
    int m_b51NEnabled = 0;
    int m_bSpecialFirmware = 0;
    int m_b50N1Enabled = 0;
    int m_b50N2Enabled = 0;
    int m_b50N3Enabled = 0;
    int m_b50P1Enabled = 0;
    int m_b50P2Enabled = 0;
    int m_b50P3Enabled = 0;
    std::vector<std::string> m_choices;

    // The dialog opens: the working mask from m_nMask (with the special firmware 51P's bit set).
    void Open();
    // The texts a list offers, and the position the working mask codes.
    std::vector<std::string> Texts(int nCombo) const;
    int Position(int nCombo) const;
    // The user chose position nPosition of a list.
    void Select(int nCombo, int nPosition);
    // Whether a list or its caption can be used.
    bool Enabled(int nControl) const;
    // OK: m_nMask takes the working mask. True when the shot changed: a choice was made, or the mask it opened
    // with was brought into form (51P's bit, bits above 16).
    bool Ok();

    int32_t WorkMask() const { return m_nWorkMask; }
    int m_bChanged = 0;
    int m_nLastChoice = 0;

private:
    static const CElement* Find(int nControl);

    int32_t m_nWorkMask = 0;
};
