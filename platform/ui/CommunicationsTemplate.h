#pragma once

#include "platform/Export.h"

#include <array>

class CDialogTemplate;

// The controls of the Communications settings page both relay families show: the unit address, six port groups
// with their Setup buttons in two rows (the IRIG-B group closes the second), and the network and network mode
// parameters below them. A page adds them between its caption and its file-source row.
struct CCommunicationsPortGroup
{
    int m_nGroup;
    const char* m_szTitle;
    int m_nButton;
};
struct CCommunicationsControls
{
    int m_nUnitAddressEdit;
    unsigned m_nUnitAddressStyle;
    std::array<CCommunicationsPortGroup, 6> m_ports; // the first three in the first row, beside the unit address
    int m_nIrigGroup, m_nIrigLabel, m_nIrigValue;
    int m_nParameterGroup, m_nFirstParameterLabel, m_nFirstParameter; // ten parameters, ids in order
    int m_nModeGroup, m_nFirstModeLabel, m_nFirstModeValue;           // eight mode parameters, ids in order
};
QUOREL_EXPORT void AddCommunicationsControls(CDialogTemplate& t, const CCommunicationsControls& controls);
