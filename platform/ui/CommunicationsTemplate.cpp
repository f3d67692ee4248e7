#include "CommunicationsTemplate.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <string>

namespace
{
constexpr unsigned kCommunicationsValueStyle = SS_CENTER | SS_NOTIFY | SS_SUNKEN;

void AddCommunicationsPortGroup(CDialogTemplate& t, const CCommunicationsPortGroup& port)
{
    t.BeginGroup(port.m_nGroup, port.m_szTitle);
    t.Row().Stretch().Button(port.m_nButton, "Setup", BS_PUSHBUTTON | WS_TABSTOP).Size(50, 14).Stretch();
    t.EndGroup();
}
} // namespace

void AddCommunicationsControls(CDialogTemplate& t, const CCommunicationsControls& c)
{
    t.BeginGroup(IDC_STATIC, "Enter Unit Address");
    t.Row().Edit(c.m_nUnitAddressEdit, c.m_nUnitAddressStyle).Size(30, 12).Text(IDC_STATIC, "1 - FFF").Size(30, 10);
    t.EndGroup();
    AddCommunicationsPortGroup(t, c.m_ports[0]);
    AddCommunicationsPortGroup(t, c.m_ports[1]);
    AddCommunicationsPortGroup(t, c.m_ports[2]);
    t.Row();
    AddCommunicationsPortGroup(t, c.m_ports[3]);
    AddCommunicationsPortGroup(t, c.m_ports[4]);
    AddCommunicationsPortGroup(t, c.m_ports[5]);
    t.BeginGroup(c.m_nIrigGroup, "Rear Port IRIG-B (AUX.)  OR");
    t.Row()
        .Text(c.m_nIrigLabel, "Ext.Time Sync (DNP/KVX)")
        .Size(86, 10)
        .Text(c.m_nIrigValue, "", kCommunicationsValueStyle)
        .Size(40, 12);
    t.EndGroup();
    t.Row();
    t.BeginGroup(c.m_nParameterGroup, "Network Parameters");
    for (int nRow = 0; nRow < 2; ++nRow)
    {
        t.Row();
        for (int n = nRow * 5; n < nRow * 5 + 5; ++n)
        {
            t.Text(c.m_nFirstParameterLabel + n, "Parameter " + std::to_string(n + 1))
                .Size(48, 10)
                .Text(c.m_nFirstParameter + n, "", kCommunicationsValueStyle)
                .Size(34, 12);
            if (n % 5 != 4)
                t.Space(4);
        }
    }
    t.EndGroup();
    t.Row();
    t.BeginGroup(c.m_nModeGroup, "Network Mode Parameters");
    for (int nRow = 0; nRow < 2; ++nRow)
    {
        t.Row();
        for (int n = nRow * 4; n < nRow * 4 + 4; ++n)
        {
            t.Text(c.m_nFirstModeLabel + n, "Mode Parameter " + std::to_string(n + 1))
                .Size(64, 10)
                .Text(c.m_nFirstModeValue + n, "", kCommunicationsValueStyle)
                .Size(40, 12);
            if (n % 4 != 3)
                t.Space(6);
        }
    }
    t.EndGroup();
}
