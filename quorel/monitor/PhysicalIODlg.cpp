/*
 * The window shows the relay's contacts as lamp lists with legends: inputs, feedbacks and outputs,
 * or inputs and outputs alone in the six-input form. m_rules decides the rows, labels and states
 * of both forms, and the three state objects feed the lists. FirstFill and Poll both go through
 * ReadIO, which reads names and contacts over one link session and hands them to ShowRead.
 * BuildLists gives the lists their columns.
 */
#include "PhysicalIODlg.h"

#include "quorel/controls/LampListCtrl.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/shell/QuorelDoc.h"

#include <algorithm>

namespace
{
// The groups' places in dialog units: three groups side by side (two on the six-input window), each a list over
// its legend of three lamps with their texts.
constexpr int kGroupTop = 13;
// A group at 5 ends at 161, which leaves 6 units before the next one at 167.
constexpr int kGroupWidth = 156;
constexpr int kGroupHeight = 204;
constexpr int kPhysicalIoListTop = 20;
constexpr int kListWidth = 148;
// The list runs from 20 to 172 and so ends 5 units above the legend.
constexpr int kListHeight = 152;
constexpr int kLegendTop = 177;
// The lamps stand at 177, 189 and 201; the last is 12 high and ends at 213, inside the group's
// bottom edge at 217.
constexpr int kPhysicalIoLegendPitch = 12;

// Where a group, its list and its legend's lamps stand across the window.
struct CPhysicalIoGroupPlace
{
    // The three left edges in dialog units; the tops are the same for all groups.
    int m_nGroup, m_nList, m_nLegend;
};
// In the order of the groups in BuildTemplate. The third ends at 329 + 156 = 485, within the
// window's width of 490.
constexpr CPhysicalIoGroupPlace kPhysicalIoGroupPlaces[] = {{5, 9, 11}, {167, 171, 173}, {329, 333, 336}};
// The six-input window's outputs stand where the feedbacks stand on the other.
constexpr CPhysicalIoGroupPlace kPhysicalIoSmallOutputsPlace = {167, 170, 173};

// The name and status widths below are measured against this reference and go through ScaledWidth.
constexpr int kColumnsReference = 500;
constexpr int kNameColumn = 86;
constexpr int kStatusColumn = 53;
// The six-input window's columns, in pixels.
constexpr int kSmallNameColumn = 135;
constexpr int kSmallStatusColumn = 80;
} // namespace

CPhysicalIODlg::CPhysicalIODlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CPhysicalIODlg(IDD_PHYSICAL_IO, false, doc, pView, pParentWnd)
{
}

// Both window forms are built here. m_rules has to be declared ahead of the three state members,
// because their row counts are taken from it.
CPhysicalIODlg::CPhysicalIODlg(int nIDTemplate, bool bSixInputs, CQuorelDoc& doc, CQuorelView* pView,
                               QWidget* pParentWnd)
    : CStatusMonitorDlg(nIDTemplate, doc, pView, pParentWnd), m_rules(bSixInputs), m_InputStates(m_rules.InputRows()),
      m_FeedbackStates(m_rules.FeedbackRows()), m_OutputStates(m_rules.OutputRows())
{
    m_InputStates.SetNames(m_rules.InputLabels());
    m_FeedbackStates.SetNames(m_rules.FeedbackLabels());
    m_OutputStates.SetNames(m_rules.OutputLabels());
    // The rules read the document at every drawing: another relay attached while the window is open changes them.
    m_InputStates.SetUnavailableRule(
        [this](int nRow) { return CPhysicalIoRules::IsInputUnavailable(m_doc.m_model.m_nRelayType, nRow); });
    // The row is ignored: feedbacks depend on the special firmware alone, so all their lamps
    // become unavailable together.
    m_FeedbackStates.SetUnavailableRule(
        [this](int) { return CPhysicalIoRules::IsFeedbackUnavailable(m_doc.m_model.m_bSpecialFirmware != 0); });
    m_OutputStates.SetUnavailableRule(
        [this](int nRow) { return CPhysicalIoRules::IsOutputUnavailable(m_doc.m_model.m_nRelayType, nRow); });
}

void CPhysicalIODlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Physical I/O");
    struct CGroup
    {
        int m_nList;
        // Points at the window's own member, since the list must draw the states that later reads
        // change.
        CLampStates* m_pStates;
        CLegend m_legend;
        const char *m_pszOff, *m_pszOn;
    };
    std::vector<CGroup> groups = {{IDC_PHYSICAL_INPUT_LIST,
                                   &m_InputStates,
                                   {IDC_PHYSICAL_INPUT_OFF, IDC_PHYSICAL_INPUT_ON, IDC_PHYSICAL_INPUT_UNAVAILABLE},
                                   "OPEN: No Voltage Applied to Input ",
                                   "CLOSED: Voltage Applied to Input"}};
    // Left out on the six-input window, which moves the outputs from index 2 to index 1.
    if (!m_rules.IsSixInputs())
        groups.push_back({IDC_PHYSICAL_FEEDBACK_LIST,
                          &m_FeedbackStates,
                          {IDC_PHYSICAL_FEEDBACK_OFF, IDC_PHYSICAL_FEEDBACK_ON, IDC_PHYSICAL_FEEDBACK_UNAVAILABLE},
                          "OPEN: Not Asserted",
                          "CLOSED: Asserted"});
    groups.push_back({IDC_PHYSICAL_OUTPUT_LIST,
                      &m_OutputStates,
                      {IDC_PHYSICAL_OUTPUT_OFF, IDC_PHYSICAL_OUTPUT_ON, IDC_PHYSICAL_OUTPUT_UNAVAILABLE},
                      "Contact De-Energized",
                      "Contact Energized"});
    // The narrower window still holds its second group, which ends at 167 + 156 = 323.
    if (m_rules.IsSixInputs())
        t.DialogSize(329, 229);
    else
        t.DialogSize(490, 231);
    for (size_t n = 0; n < groups.size(); ++n)
    {
        // Index 1 means outputs on the six-input window and feedbacks on the other, so the place
        // cannot be chosen by index alone.
        const CPhysicalIoGroupPlace& place =
            m_rules.IsSixInputs() && n == 1 ? kPhysicalIoSmallOutputsPlace : kPhysicalIoGroupPlaces[n];
        t.GroupBox(IDC_STATIC, "").At(place.m_nGroup, kGroupTop, kGroupWidth, kGroupHeight);
        t.Custom(groups[n].m_nList, LampList(*groups[n].m_pStates))
            .At(place.m_nList, kPhysicalIoListTop, kListWidth, kListHeight);
        const CLegend& legend = groups[n].m_legend;
        AddLegend(legend);
        // The ids and the texts below are matched by position: off, on, unavailable.
        const int anIDs[] = {legend.m_nOff, legend.m_nOn, legend.m_nUnavailable};
        const char* apszTexts[] = {groups[n].m_pszOff, groups[n].m_pszOn, "Unavailable"};
        for (int k = 0; k < 3; ++k)
        {
            const int y = kLegendTop + kPhysicalIoLegendPitch * k;
            t.Text(anIDs[k], "").At(place.m_nLegend, y, 12, 12).Hidden();
            // The text starts 16 units right of the lamp's edge, 4 past its width of 12, and 2
            // lower to sit level with it.
            t.Text(IDC_STATIC, apszTexts[k]).At(place.m_nLegend + 16, y + 2, 130, 9);
        }
    }
}

void CPhysicalIODlg::FirstFill()
{
    ReadIO();
}

void CPhysicalIODlg::Poll()
{
    ReadIO();
}

// Gives 1 when off line, as there is nothing to read, and otherwise the result of OnRelayLink. A
// read that fails inside the session does not change the result, and both callers ignore it.
int CPhysicalIODlg::ReadIO()
{
    if (!m_doc.m_model.m_bOnLine)
        return 1;
    // Taken before the link is used, so input and output labels are worked out for the same relay
    // type.
    const int nRelayType = m_doc.m_model.m_nRelayType;
    const bool bRead = OnRelayLink(
        [&]
        {
            // A failed name read keeps the labels; a failed contact read keeps the words, so the lamps stay.
            std::vector<std::string> inputNames, outputNames;
            if (ProtoGetInUserNames(&m_InNames))
                inputNames = m_rules.InputLabels(m_InNames, nRelayType);
            if (ProtoGetUserNames(&m_OutNames))
                outputNames = m_rules.OutputLabels(m_OutNames, nRelayType);
            ProtoGetContactInputs(&m_Contacts);
            // Feedbacks are asked for only where the window lists them and the special firmware is
            // set; they go into the same record as the inputs.
            if (!m_rules.IsSixInputs() && m_doc.m_model.m_bSpecialFirmware)
                ProtoGetContactFeedbacks(&m_Contacts);
            // Called after failed reads too: an empty name list then stands for no new names.
            ShowRead(inputNames, outputNames);
        });
    return bRead ? 1 : 0;
}

void CPhysicalIODlg::ShowRead(const std::vector<std::string>& inputNames, const std::vector<std::string>& outputNames)
{
    const int nRelayType = m_doc.m_model.m_nRelayType;
    const std::vector<uint32_t> inputs = m_rules.InputStates(m_Contacts, nRelayType);
    // Worked out for both forms; on the six-input window there is no feedback list in the template
    // to receive them.
    const std::vector<uint32_t> feedbacks = m_rules.FeedbackStates(m_Contacts);
    const std::vector<uint32_t> outputs = m_rules.OutputStates(m_Contacts);
    // The first fill stores what it read and draws nothing: the lists have no columns yet.
    if (CLampListCtrl* list = List(IDC_PHYSICAL_INPUT_LIST))
        list->UpdateEntries(inputs, inputNames);
    if (CLampListCtrl* list = List(IDC_PHYSICAL_FEEDBACK_LIST))
        list->UpdateEntries(feedbacks);
    if (CLampListCtrl* list = List(IDC_PHYSICAL_OUTPUT_LIST))
        list->UpdateEntries(outputs, outputNames);
}

void CPhysicalIODlg::BuildLists()
{
    for (int nList : {IDC_PHYSICAL_INPUT_LIST, IDC_PHYSICAL_FEEDBACK_LIST, IDC_PHYSICAL_OUTPUT_LIST})
    {
        CLampListCtrl* list = List(nList);
        // The six-input template has no feedback list, so a missing one is passed over and the
        // rest are still built.
        if (!list)
            continue;
        const char* pszHeading = nList == IDC_PHYSICAL_INPUT_LIST      ? "Inputs"
                                 : nList == IDC_PHYSICAL_FEEDBACK_LIST ? "Feedbacks"
                                                                       : "Outputs";
        // Rows as high as a lamp with its frame: the template's lists hold all sixteen input rows.
        list->SetRowHeight(std::max(CLampImages::kLampSize + 2, list->fontMetrics().height() + 1));
        // The six-input widths are already in pixels and go in unscaled, 135 + 80 = 215 across;
        // the other form scales its widths first.
        if (m_rules.IsSixInputs())
            list->BuildColumns(pszHeading, kSmallNameColumn, "Status", kSmallStatusColumn);
        else
            list->BuildColumns(pszHeading, ScaledWidth(kNameColumn, kColumnsReference), "Status",
                               ScaledWidth(kStatusColumn, kColumnsReference));
    }
}
