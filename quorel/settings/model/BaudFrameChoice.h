#pragma once

#include <string>
#include <vector>

// The lists of the port baud and frame dialog (template 197) and how its entries map to the indexes of the port
// word: baud indexes 0 to 5 ("300" ... "19200") and frame indexes 0 to 6. The front port's two-choice mode
// offers only "None - 8 - 1" and "None - 8 - 2" and no 19200 baud.
class CBaudFrameChoice
{
public:
    static constexpr int kFrameNone81 = 2; // "None - 8 - 1" among the seven frames
    static constexpr int kFrameNone82 = 6; // "None - 8 - 2"

    std::vector<std::string> BaudTexts() const;
    std::vector<std::string> FrameTexts() const;

    // The frame list's entry for a frame index: in two-choice mode 1 for index 6 and 0 for any other.
    int FrameEntry(int nFrame) const;
    // The frame index of an entry: in two-choice mode 1 gives 6 and anything else 2.
    int FrameIndex(int nEntry) const;

    // How the dialog ends: 1 and the chosen indexes when OK changed the baud or the frame entry, else 2 and the
    // indexes as they were.
    struct CResult
    {
        int m_nCode;
        int m_nBaud;
        int m_nFrame;
    };
    CResult Close(bool bOK, int nBaudBefore, int nFrameBefore, int nBaudChosen, int nFrameEntryChosen) const;

    bool m_bTwoFrames = false;
};
