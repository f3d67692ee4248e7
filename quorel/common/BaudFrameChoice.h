#pragma once

#include <string>
#include <vector>

// The lists of the port baud and frame dialog (template 197) of both relay families and how its entries map to
// the positions of the port word: baud positions 0 to 5 ("300" ... "19200") and frame positions 0 to 6. A port
// with the short list (the front port) offers only "None - 8 - 1" and "None - 8 - 2" and no 19200 baud. How the
// short list's two entries are stored is the family's: the program keeps them as the seven-entry list's
// positions of those frames (2 and 6), the plug-in as the list positions themselves (0 and 1).
class CBaudFrameChoice
{
public:
    static constexpr int kFrameNone81 = 2; // no parity, 8 data bits, 1 stop bit, among the seven frames
    static constexpr int kFrameNone82 = 6; // no parity, 8 data bits, 2 stop bits

    std::vector<std::string> BaudTexts() const;
    std::vector<std::string> FrameTexts() const;

    // The frame list's entry for a frame position: with the short list 1 for "None - 8 - 2" and 0 for any other.
    int FrameEntry(int nFrame) const;
    // The frame position of an entry of the list shown.
    int FrameIndex(int nEntry) const;

    // How the dialog ends: 1 and the chosen positions when OK changed the baud or the frame entry, else 2 and the
    // positions as they were.
    struct CResult
    {
        int m_nCode;
        int m_nBaud;
        int m_nFrame;
    };
    CResult Close(bool bOK, int nBaudBefore, int nFrameBefore, int nBaudChosen, int nFrameEntryChosen) const;

    bool m_bTwoFrames = false;
    // The short list's entries are stored as their list positions (0 and 1) instead of the seven-entry list's.
    bool m_bShortListPositions = false;
};
