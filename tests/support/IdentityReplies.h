#pragma once

#include "tools/relaysim/RelaySim.h"

#include <cstdint>
#include <string>

// A simulated relay's answers to the unit identity reads: 3-0-0 (product id, identity byte, 0) and 3-0-2
// (24 bytes: the catalog number blank-padded to 15 bytes, the CPU version word, the DSP, front-panel and
// rear-communication version bytes, the serial number), in the relay's own terms.
struct CIdentityReplies
{
    uint8_t m_nProductId = 0;
    uint8_t m_nIdentityByte = 0; // 0x38 to 0x3B a KZR relay, 0x4C to 0x4F a VYR relay
    std::string m_strCatalog;    // as the relay keeps it, without the dash
    uint16_t m_nCpuVersion = 0;  // hundredths; above 32000 it carries a flag in its top bit
    uint8_t m_nDspVersion = 0;   // tenths
    uint8_t m_nFrontPanelVersion = 0;
    uint8_t m_nRearCommVersion = 0;
    uint32_t m_dwSerialNumber = 0;
};

// A KZR6100X (catalog "830R041261110", firmware 5.40, serial 123456) or a VYR6100X (catalog "831V040261110",
// firmware 2.40, serial 654321).
CIdentityReplies DefaultIdentityReplies(ELinkFamily family);

// Makes the relay answer both identity reads with these values.
void InstallIdentityReplies(CRelaySim& sim, const CIdentityReplies& replies);
// Makes it answer only 3-0-0; 3-0-2 goes unanswered.
void InstallIdentityByteOnly(CRelaySim& sim, const CIdentityReplies& replies);
