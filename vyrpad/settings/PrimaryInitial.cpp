/*
 * Runs the page of tick boxes that chooses what the sheet's batches work on. The choice is held
 * twice: m_abCheck mirrors the boxes through UpdateData, while the sheet's array behind
 * m_pSelected outlasts the window. OnInitDialog fills the boxes from that array, and each click
 * writes back to it. Every click then ends in SetPageModified, which decides from the ticks
 * whether the sheet's buttons are on. The file label follows the relay state and the ticks, and is
 * brought up to date when the page is activated.
 */
#include "PrimaryInitial.h"

#include "SettingsManager.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
namespace
{
// The boxes of the "Tab Select" group: their tab, id, text and place in dialog units.
struct CBoxPlace
{
    int m_nTab;
    int m_nID;
    const char* m_szText;
    int x;
    int y;
    int cx;
};

// Three columns at x 23, 126 and 224, five boxes each, with rows 18 units apart from y 50 to 122.
constexpr CBoxPlace kBoxes[] = {
    {kTabPrimary, 1097, "Primary", 23, 50, 100},
    {kTabConfiguration, 1098, "Configuration", 23, 68, 100},
    {kTabProgrammableIO, 1099, "Programmable I/O", 23, 86, 100},
    {kTabWaveCapture, 1092, "Waveform Capture", 23, 104, 100},
    {kTabAlternate1, 1086, "Alternate 1", 23, 122, 100},
    {kTabCounters, 1095, "Counters", 126, 50, 95},
    {kTabAlarmThresholds, 1082, "Alarm Thresholds", 126, 68, 95},
    {kTabFli, 1085, "FLI Index && User Names", 126, 86, 95},
    {kTabCommunications, 1091, "Communications", 126, 104, 95},
    {kTabAlternate2, 1087, "Alternate 2", 126, 122, 95},
    {kTabUlioConfig, 1088, "ULI/ULO Configuration", 224, 50, 107},
    {kTabUloNames, 1089, "ULO Names", 224, 68, 107},
    {kTabGlobalRegisters, 1090, "Global Register Mapping", 224, 86, 107},
    {kTabUserRegisters, 1083, "User Definable Registers", 224, 104, 107},
    {kTabMiscellaneous, 1096, "Miscellaneous", 224, 122, 107},
};
static_assert(std::size(kBoxes) == kSheetTabCount - 1, "one box a page");

// Tab 0 is this page itself and has no box. A tab outside 1 to kSheetTabCount - 1 would index past
// the tick and selection arrays, so the build stops on one.
constexpr bool BoxesMatchPageTable()
{
    for (const CBoxPlace& box : kBoxes)
        if (box.m_nTab <= 0 || box.m_nTab >= kSheetTabCount)
            return false;
    return true;
}
static_assert(BoxesMatchPageTable(), "every box names a page");

// The pages Select All and Remove All tick or clear only while their box is enabled: those a relay may lack.
constexpr int kOptionalTabs[] = {kTabFli,        kTabGlobalRegisters, kTabMiscellaneous, kTabUserRegisters,
                                 kTabUlioConfig, kTabUloNames,        kTabWaveCapture};

bool IsOptional(int nTab)
{
    return std::find(std::begin(kOptionalTabs), std::end(kOptionalTabs), nTab) != std::end(kOptionalTabs);
}

// Null for an ID that is not a page's box, which is how OnCommand leaves other controls to the
// base class.
const CBoxPlace* BoxOfId(int nID)
{
    for (const CBoxPlace& box : kBoxes)
        if (box.m_nID == nID)
            return &box;
    return nullptr;
}
} // namespace

CPrimaryInitial::CPrimaryInitial(CSettingsManager& manager, int32_t* pSelected)
    : CBasePropertyPage(manager, kTabSelection), m_pSelected(pSelected)
{
}

void CPrimaryInitial::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Settings").DialogSize(348, 221);
    t.Check(IDC_VYR_SELECT_ALL, "Select All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(19, 12, 52, 14);
    t.Check(IDC_VYR_REMOVE_ALL, "Remove All", BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP).At(90, 12, 52, 14);
    t.GroupBox(IDC_VYR_TAB_SELECT_GROUP, "Tab Select").At(13, 36, 322, 121);
    for (const CBoxPlace& box : kBoxes)
        t.Check(box.m_nID, box.m_szText, BS_AUTOCHECKBOX | WS_TABSTOP).At(box.x, box.y, box.cx, 10);
    t.Check(IDC_VYR_MASTER_TRIP, "Master Trip Output", BS_AUTOCHECKBOX | WS_TABSTOP).At(23, 140, 100, 10);
    // Hides and disables the Master Trip Output box added just before. It is not in kBoxes, so
    // neither the data exchange nor the selection touches it.
    t.Hidden().Disabled();
    t.Text(IDC_VYR_PAGE_FILE_LABEL, "Data from a File: ").At(18, 167, 64, 8);
    t.Text(IDC_VYR_PAGE_FILE_PATH, "").At(84, 167, 256, 21);
}

void CPrimaryInitial::DoDataExchange(CDataExchange* pDX)
{
    CBasePropertyPage::DoDataExchange(pDX);
    // Each box uses the entry of its tab, not of its row in kBoxes, so m_abCheck and m_pSelected
    // share their indexes and entry 0 of the ticks stays 0.
    for (const CBoxPlace& box : kBoxes)
        DDX_Check(pDX, box.m_nID, m_abCheck[box.m_nTab]);
}

bool CPrimaryInitial::OnInitDialog()
{
    CBasePropertyPage::OnInitDialog();
    // A new window of the sheet shows the selection the sheet kept.
    for (const CBoxPlace& box : kBoxes)
        m_abCheck[box.m_nTab] = m_pSelected[box.m_nTab] ? 1 : 0;
    UpdateData(false);
    return true;
}

void CPrimaryInitial::EnableSelectionBox(int nTab, bool bEnable)
{
    // A tab for which SelectionBoxOfPage gives 0 has no box and is passed over.
    if (const int nBox = SelectionBoxOfPage(nTab))
        EnableDlgItem(nBox, bEnable);
}

bool CPrimaryInitial::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        // The comma runs the handler and then returns true, so the click does not reach the base
        // class.
        if (nID == IDC_VYR_SELECT_ALL)
            return OnSelectAll(), true;
        if (nID == IDC_VYR_REMOVE_ALL)
            return OnRemoveAll(), true;
        if (BoxOfId(nID))
            return OnPageCheck(nID), true;
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

void CPrimaryInitial::OnPageCheck(int nBox)
{
    UpdateData(true);
    // Only the clicked tab's entry is copied. After Select All, the entry of a disabled, unticked
    // box therefore stays 1 when another box is clicked.
    if (const CBoxPlace* box = BoxOfId(nBox))
        m_pSelected[box->m_nTab] = m_abCheck[box->m_nTab];
    SetPageModified(false);
}

void CPrimaryInitial::OnSelectAll()
{
    // The boxes are read first because all of them are written back below: a disabled optional box
    // must keep the tick it had. Waveform Capture, when disabled, stays as it is, while Primary is
    // ticked in either case.
    UpdateData(true);
    for (const CBoxPlace& box : kBoxes)
        if (!IsOptional(box.m_nTab) || IsDlgItemEnabled(box.m_nID))
            m_abCheck[box.m_nTab] = 1;
    UpdateData(false);
    // Every entry, the first page's and those of pages the relay lacks included: the batches still skip those.
    std::fill(m_pSelected, m_pSelected + kSheetTabCount, 1);
    SetPageModified(false);
}

void CPrimaryInitial::OnRemoveAll()
{
    UpdateData(true);
    for (const CBoxPlace& box : kBoxes)
        if (!IsOptional(box.m_nTab) || IsDlgItemEnabled(box.m_nID))
            m_abCheck[box.m_nTab] = 0;
    UpdateData(false);
    // Unlike the ticks, no entry is spared: a disabled box that still shows a tick has nothing
    // selected behind it.
    std::fill(m_pSelected, m_pSelected + kSheetTabCount, 0);
    SetPageModified(false);
}

void CPrimaryInitial::SetPageModified(bool bEnableButtons)
{
    UpdateData(true);
    // The flag counts the page as active during OnSetActive, whatever tab the manager names at
    // that moment.
    const bool bActive = m_bEntering || m_manager.GetActiveTab() == kTabSelection;
    const bool bAnyTicked = std::any_of(std::begin(kBoxes), std::end(kBoxes),
                                        [this](const CBoxPlace& box) { return m_abCheck[box.m_nTab] != 0; });
    // Called with false on the active page, no tick gives false and the buttons go off, while a
    // single tick gives true. When another page is active the result is true whatever the ticks
    // are.
    CBasePropertyPage::SetPageModified(bEnableButtons || !bActive || bAnyTicked);
}

// Goes by the ticks, not by the selection array: after Select All, a disabled box left unticked
// still makes this false although its entry is 1, unless it is the Global Register Mapping box.
bool CPrimaryInitial::AllSelected() const
{
    return std::all_of(std::begin(kBoxes), std::end(kBoxes),
                       [this](const CBoxPlace& box)
                       { return box.m_nTab == kTabGlobalRegisters || m_abCheck[box.m_nTab] != 0; });
}

void CPrimaryInitial::UpdateFileLabel()
{
    CVyrRelayState& mode = m_manager.State();
    const bool bAll = AllSelected();
    bool bShow = mode.IsFileLoaded() || bAll;
    // Fills the last file read from the program's own file while it is empty, so that ticking
    // every box before any Read File still has a path to show. The value stays in the relay state.
    if (bShow && mode.m_strLastFileRead.empty())
        mode.m_strLastFileRead = mode.GetFilePath();
    const std::string& path = bAll ? mode.m_strLastFileRead : mode.GetFilePath();
    // Ticking every box says nothing of where the data came from: a sheet whose pages were all exchanged with
    // the relay names no file, and a file is never named without its name.
    bShow = bShow && !path.empty() && m_manager.Model().HoldsDataFromFile();
    ShowDlgItem(IDC_VYR_PAGE_FILE_LABEL, bShow);
    ShowDlgItem(IDC_VYR_PAGE_FILE_PATH, bShow);
    if (!bShow)
        return;
    EnableDlgItem(IDC_VYR_PAGE_FILE_LABEL, true);
    EnableDlgItem(IDC_VYR_PAGE_FILE_PATH, true);
    SetDlgItemText(IDC_VYR_PAGE_FILE_PATH, path);
}

bool CPrimaryInitial::OnSetActive()
{
    // Goes past the base page's OnSetActive, whose ShowFileSource would set the same two controls
    // from this page's own state; here UpdateFileLabel sets them for the whole sheet.
    const bool bResult = CPropertyPage::OnSetActive();
    m_bEntering = true;
    SetPageModified(false);
    m_bEntering = false;
    UpdateFileLabel();
    return bResult;
}

bool CPrimaryInitial::OnKillActive()
{
    // The other pages always have their buttons.
    CBasePropertyPage::SetPageModified(true);
    return CPropertyPage::OnKillActive();
}
} // namespace vyr
