#pragma once

#include "vyrpad/shell/VyrHistoryRecords.h"

#include <array>
#include <functional>
#include <vector>

namespace vyr
{

// The rules of the VYR history sheet's window: the tab states and their images, the first page's selection,
// the records-changed flag behind the close prompt, the enabled buttons, and which record types Upload, Save and
// Read run on and what each outcome marks.
class CVyrHistorySheetModel
{
public:
    // Images of the tab row (bitmap 277).
    static constexpr int kImageFromFile = 0;
    static constexpr int kImageFromRelay = 2;
    static constexpr int kImageOther = 4;
    static constexpr int kImageBlank = 5;

    struct CButtonStates
    {
        bool m_bUpload = false;
        bool m_bPrint = false;
        bool m_bSave = false;
        bool m_bRead = false;
    };

    // Runs one record type's upload (bRefreshNow: its page redraws at once) or file transfer; true on success.
    using CTypeOperation = std::function<bool(int nType, bool bArgument)>;

    // 20 default data, 22 read from a file, 23 exchanged with the relay, any other code the "other" mark.
    static int TabImageOfState(int nState);
    // Stores a tab's state; a marked image (below blank) sets the records-changed flag. The image to show.
    int SetTabState(int nTab, int nState);
    int GetTabState(int nTab) const;

    bool AnySelected() const;
    void SelectAll(bool bSelect);
    // The buttons of the first page follow its ticks; every other page enables them.
    bool ButtonsUsable(int nActiveTab) const;
    // Upload also needs a connected relay; Download stays disabled and Close enabled.
    static CButtonStates ButtonStates(bool bEnable, bool bConnected);

    // The record types a command acts on: from the first page every ticked type in type order, from any other
    // page that page's type.
    std::vector<int> TypesFor(int nActiveTab) const;
    // Upload: each successful type's tab is marked as exchanged with the relay (23). True when the last upload
    // that ran succeeded (the success message is due).
    bool RunUpload(int nActiveTab, const CTypeOperation& upload);
    // Save (bRead false) or Read: each successful read marks its tab as read from a file (22); saving changes no
    // state.
    void RunFileTransfer(int nActiveTab, bool bRead, const CTypeOperation& transfer);
    // The close prompt's Yes: every type whose records were uploaded or read is offered for saving, whatever
    // page is active.
    void SelectChangedForSave();

    std::array<int, kHistoryTabCount> m_anTabState{20, 20, 20, 20, 20, 20};
    std::array<int, kHistoryTabCount> m_abSelected{};
    int m_bRecordsChanged = 0;
};
} // namespace vyr
