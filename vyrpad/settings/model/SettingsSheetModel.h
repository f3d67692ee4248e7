#pragma once

#include "SettingsSheetPages.h"
#include "VyrSettingsRecords.h"

#include "vyrpad/shell/VyrActiveGroup.h"

#include <array>
#include <cstdint>
#include <string>

namespace vyr
{
class IVyrRecordContext;

// What the VYR settings sheet decides, apart from its window: the records its pages edit, each tab's page state,
// image and title, the first page's selection entries, the changed flag, which pages the relay lacks, when the
// transfer buttons work, and Copy and Paste of a settings group. The window shows what this holds.
class CSettingsSheetModel
{
public:
    CSettingsSheetModel(const IVyrRecordContext& context, CVyrPgmOutputs& pgmOutputs);

    CVyrSettingsRecords& Records() { return m_records; }
    const CVyrSettingsRecords& Records() const { return m_records; }

    int GetPageState(int nPage) const;
    // Stores the state of a page 1 to 15 (the first page keeps none) and applies its tab image. The user's change
    // (state 21) sets the changed flag; settings read from a file or the relay do not.
    void SetPageStateByIndex(int nPage, int nState);
    // A page's edit report or a transfer: true when a stored state changed.
    bool SetPageState(int nPage, int nState);
    int GetTabImage(int nPage) const { return TabImageOfState(GetPageState(nPage)); }
    // The tab's title: its caption, the three group tabs starred for the active group once their image is set.
    const std::string& GetTabTitle(int nPage) const;
    // The three group tabs "Primary", "Alternate1" and "Alternate2", the active group's starred.
    void UpdateGroupTabTexts(int nActiveGroup);
    void SetActiveGroup(int nActiveGroup) { m_nActiveGroup = nActiveGroup; }

    // Puts the pages the relay lacks in state 24. A page marked before that the relay has now (a relay connected
    // after a file, a later firmware) returns to the default state, so that its tab works again.
    void MarkUnavailablePages(int nModel, float fFirmware, const std::string& catalog);
    bool IsAvailable(int nPage) const { return GetPageState(nPage) != kStateUnavailable; }
    // Whether some page shows data read from a file (state 22): the first page names a file only then.
    bool HoldsDataFromFile() const;

    // Selection entries: 1 to 15 mirror the first page's boxes, 0 is set only by Select All.
    int32_t m_anSelected[kSheetTabCount] = {};
    int32_t m_bChanged = 0;

    // The transfer buttons on the first page: some page both selected and available. On any other page: always.
    bool TransferButtonsUsable(bool bFirstPageActive) const;
    // A page that takes part in a batch: selected and available.
    bool TakesPart(int nPage) const;

    // Copy and Paste of the active page's settings group.
    static bool IsSettingsGroupPage(int nPage);
    void CopySettingsGroup(int nActivePage);
    bool CanPasteSettingsGroup(int nActivePage) const { return IsSettingsGroupPage(nActivePage) && m_bCopied; }
    // Copies the source group's values into the active page's group (the Primary page into Primary, Alternate 1
    // into Alternate 1, any other page into Alternate 2) and marks that page modified. Without a copied group:
    // nothing (false).
    bool PasteSettingsGroup(int nActivePage);

private:
    CVyrSettingsRecords m_records;
    std::array<int32_t, kSheetTabCount> m_anState;
    std::array<std::string, kSheetTabCount> m_astrTitle;
    int m_nActiveGroup = kActivePrimary;
    int m_nCopySource = kTabPrimary;
    int32_t m_bCopied = 0;
};
} // namespace vyr
