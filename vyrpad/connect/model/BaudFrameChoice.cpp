/*
 * Translates between the caller's baud and frame positions and the entries the port dialog lists.
 * Baud positions need no translation, because two-choice mode only drops the last baud entry.
 */
#include "BaudFrameChoice.h"

namespace vyr
{
std::vector<std::string> CBaudFrameChoice::BaudTexts() const
{
    std::vector<std::string> texts = {"300", "1200", "2400", "4800", "9600"};
    if (!m_bTwoChoice)
        texts.push_back("19200");
    return texts;
}

std::vector<std::string> CBaudFrameChoice::FrameTexts() const
{
    if (m_bTwoChoice)
        return {"None - 8 - 1", "None - 8 - 2"};
    return {"Odd - 7 - 1",  "Even - 7 - 1", "None - 8 - 1", "Odd - 8 - 1",
            "Even - 8 - 1", "None - 7 - 2", "None - 8 - 2"};
}

int CBaudFrameChoice::FrameEntry(int nFramePosition) const
{
    if (!m_bTwoChoice)
        return nFramePosition;
    return nFramePosition == kFrameNone82 ? 1 : 0;
}

int CBaudFrameChoice::FramePosition(int nFrameEntry) const
{
    if (!m_bTwoChoice)
        return nFrameEntry;
    return nFrameEntry == 1 ? kFrameNone82 : kFrameNone81;
}

CBaudFrameChoice::CResult CBaudFrameChoice::Close(bool bOK, int nBaudBefore, int nFrameBefore, int nBaudChosen,
                                                  int nFrameEntryChosen) const
{
    // The frame is compared as a list entry, not as a position. In two-choice mode position 4
    // shows as entry 0, so OK without a change gives code 2 and keeps 4 instead of turning it into
    // 2.
    if (bOK && (nBaudChosen != nBaudBefore || nFrameEntryChosen != FrameEntry(nFrameBefore)))
        return {1, nBaudChosen, FramePosition(nFrameEntryChosen)};
    return {2, nBaudBefore, nFrameBefore};
}
} // namespace vyr
