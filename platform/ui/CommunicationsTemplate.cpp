/*
 * Lays out the Communications page by adding rows, groups and texts to a dialog template in
 * display order. The port groups and the two parameter grids go through helpers that differ only
 * in the ids, titles and sizes passed in. Since the template is filled in sequence, moving a call
 * moves its controls on the page.
 */
#include "CommunicationsTemplate.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <string>

namespace
{
constexpr unsigned kCommunicationsValueStyle = SS_CENTER | SS_NOTIFY | SS_SUNKEN;
constexpr int kIrigValueWidth = 56;

void AddCommunicationsPortGroup(CDialogTemplate& t, const CCommunicationsPortGroup& port)
{
    t.BeginGroup(port.m_nGroup, port.m_szTitle);
    t.Row().Stretch().Button(port.m_nButton, "Setup", BS_PUSHBUTTON | WS_TABSTOP).Size(50, 14).Stretch();
    t.EndGroup();
}

// A group of numbered values, nPerRow to a row: "<name> 1" with its value field, and so on.
struct CCommunicationsValueGrid
{
    int m_nGroup;
    const char* m_szTitle;
    const char* m_szName;
    int m_nCount, m_nPerRow;
    int m_nFirstLabel, m_nFirstValue;
    int m_cxLabel, m_cxValue, m_cxGap;
};

void AddCommunicationsValueGrid(CDialogTemplate& t, const CCommunicationsValueGrid& grid)
{
    t.BeginGroup(grid.m_nGroup, grid.m_szTitle);
    for (int n = 0; n < grid.m_nCount; ++n)
    {
        // Starts a row at each multiple of m_nPerRow: with ten values at five to a row, n = 0 and
        // n = 5 open the two rows.
        if (n % grid.m_nPerRow == 0)
            t.Row();
        // Captions count from 1 while ids count from 0: n = 5 gives "Parameter 6" with the sixth
        // label id and the sixth value id, so both id ranges must run without holes.
        t.Text(grid.m_nFirstLabel + n, std::string(grid.m_szName) + " " + std::to_string(n + 1))
            .Size(grid.m_cxLabel, 10)
            .Text(grid.m_nFirstValue + n, "", kCommunicationsValueStyle)
            .Size(grid.m_cxValue, 12);
        // The last value of a full row gets no gap after it; at five to a row that is n = 4 and n
        // = 9.
        if (n % grid.m_nPerRow != grid.m_nPerRow - 1)
            t.Space(grid.m_cxGap);
    }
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
    // The field is as wide as its widest choice, "Enable-mmm", needs: a narrower one breaks that text onto a
    // second line, and the taller field pushes every row under it down.
    t.BeginGroup(c.m_nIrigGroup, "Rear Port IRIG-B (AUX.)  OR");
    t.Row()
        .Text(c.m_nIrigLabel, "Ext.Time Sync (DNP/KVX)")
        .Size(86, 10)
        .Text(c.m_nIrigValue, "", kCommunicationsValueStyle)
        .Size(kIrigValueWidth, 12);
    t.EndGroup();
    t.Row();
    // The braces fill the grid in member order: after the name come the count and the row length,
    // the first label and value ids, then label width, value width and gap.
    AddCommunicationsValueGrid(t, {c.m_nParameterGroup, "Network Parameters", "Parameter", 10, 5,
                                   c.m_nFirstParameterLabel, c.m_nFirstParameter, 48, 34, 4});
    t.Row();
    AddCommunicationsValueGrid(t, {c.m_nModeGroup, "Network Mode Parameters", "Mode Parameter", 8, 4,
                                   c.m_nFirstModeLabel, c.m_nFirstModeValue, 64, 40, 6});
}
