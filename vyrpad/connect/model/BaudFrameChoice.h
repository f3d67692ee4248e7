#pragma once

#include <string>
#include <vector>

namespace vyr
{
// The lists of the port dialog (dialog 197) and how its positions map to the caller's: baud positions 0 to 5
// ("300" ... "19200") and frame positions 0 to 6 of the seven-entry frame list. A port that supports only the two
// 8-bit no-parity frames (two-choice) offers "None - 8 - 1" and "None - 8 - 2" and no 19200 baud.
class CBaudFrameChoice
{
public:
    static constexpr int kFrameNone81 = 2; // "None - 8 - 1" in the seven-entry list
    static constexpr int kFrameNone82 = 6; // "None - 8 - 2"

    std::vector<std::string> BaudTexts() const;
    std::vector<std::string> FrameTexts() const;

    // The entry of the frame list shown for the caller's frame position: in two-choice mode 1 for position 6,
    // 0 for anything else.
    int FrameEntry(int nFramePosition) const;
    // The caller's frame position of an entry: in two-choice mode 1 gives 6 and 0 gives 2.
    int FramePosition(int nFrameEntry) const;

    // The dialog's result from what it began with and what was chosen: the new positions and 1 when OK changed
    // the baud or the frame, else 2 with the positions as they were.
    struct CResult
    {
        int m_nCode;
        int m_nBaud;
        int m_nFrame;
    };
    CResult Close(bool bOK, int nBaudBefore, int nFrameBefore, int nBaudChosen, int nFrameEntryChosen) const;

    bool m_bTwoChoice = false;
};
} // namespace vyr
