#pragma once

#include "MonitorScreen.h"

#include <cstdint>
#include <string>
#include <utility>

namespace vyr
{
class IVyrMonitorRelay;

// What "Acquisition Status" (267) shows of the relay's waveform capture: running or stopped, the record type,
// single-shot mode with the records still to take, and append-record mode.
class CAcquisitionStatusScreen
{
public:
    // texts: the plug-in's string table, for the messages.
    explicit CAcquisitionStatusScreen(CTextSource texts) : m_texts(std::move(texts)) {}

    // One read of the status: the message to show (empty when the texts were updated). Off line it reads nothing.
    std::string Update(IVyrMonitorRelay& relay);
    // The texts of a status as the relay gave it.
    void Show(int32_t nModeWord, int32_t nRemaining, int32_t nRunning);

    const CMonitorScreen& Screen() const { return m_screen; }

private:
    CTextSource m_texts;
    CMonitorScreen m_screen;
};
} // namespace vyr
