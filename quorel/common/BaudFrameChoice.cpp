/*
 * Translates between the stored baud and frame positions and the entries of the lists shown, with
 * m_bTwoFrames choosing the short lists and m_bShortListPositions how their frames are stored.
 */
#include "BaudFrameChoice.h"

#include "CommunicationSettings.h"

std::vector<std::string> CBaudFrameChoice::BaudTexts() const
{
    const auto& bauds = CommunicationSettings::kBaudTexts;
    return {bauds.begin(), m_bTwoFrames ? bauds.end() - 1 : bauds.end()};
}

std::vector<std::string> CBaudFrameChoice::FrameTexts() const
{
    const auto& frames = CommunicationSettings::kFrameTexts;
    if (m_bTwoFrames)
        return {frames[kFrameNone81], frames[kFrameNone82]};
    return {frames.begin(), frames.end()};
}

int CBaudFrameChoice::FrameEntry(int nFrame) const
{
    if (!m_bTwoFrames)
        return nFrame;
    return nFrame == (m_bShortListPositions ? 1 : kFrameNone82) ? 1 : 0;
}

int CBaudFrameChoice::FrameIndex(int nEntry) const
{
    if (!m_bTwoFrames)
        return nEntry;
    if (m_bShortListPositions)
        return nEntry == 1 ? 1 : 0;
    return nEntry == 1 ? kFrameNone82 : kFrameNone81;
}

// Frames are compared as list entries, not positions. With the short list and seven-entry
// positions, a stored 4 shows as entry 0; OK without a change keeps 4 instead of turning it into
// 2.
CBaudFrameChoice::CResult CBaudFrameChoice::Close(bool bOK, int nBaudBefore, int nFrameBefore, int nBaudChosen,
                                                  int nFrameEntryChosen) const
{
    if (bOK && (nBaudChosen != nBaudBefore || nFrameEntryChosen != FrameEntry(nFrameBefore)))
        return {1, nBaudChosen, FrameIndex(nFrameEntryChosen)};
    return {2, nBaudBefore, nFrameBefore};
}
