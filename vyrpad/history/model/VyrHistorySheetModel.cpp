/*
 * Keeps the history sheet's tab states, ticks and changed flag, and decides from them which types
 * a command runs on. The transfers themselves are callbacks: RunUpload and RunFileTransfer take
 * their types from TypesFor, call back for each, and record successes through SetTabState. That
 * method also raises the changed flag, which no method here clears. Entry 0 of both arrays belongs
 * to the first page and is never a record type.
 */
#include "VyrHistorySheetModel.h"

#include <algorithm>

namespace vyr
{
namespace
{
// The shared tab and data state codes the history sheet sets.
constexpr int kStateDefault = 20;
constexpr int kStateFromFile = 22;
constexpr int kStateFromRelay = 23;
// Shares the blank image with the default state, so setting it does not count as a change.
constexpr int kStateNotAvailable = 24;

bool IsType(int nTab)
{
    return nTab > kHistoryFirstPage && nTab < kHistoryTabCount;
}
} // namespace

int CVyrHistorySheetModel::TabImageOfState(int nState)
{
    switch (nState)
    {
    case kStateDefault:
    case kStateNotAvailable:
        return kImageBlank;
    case kStateFromFile:
        return kImageFromFile;
    case kStateFromRelay:
        return kImageFromRelay;
    default:
        return kImageOther;
    }
}

int CVyrHistorySheetModel::SetTabState(int nTab, int nState)
{
    // An index outside the sheet changes nothing and gets the blank image.
    if (nTab < 0 || nTab >= kHistoryTabCount)
        return kImageBlank;
    m_anTabState[size_t(nTab)] = nState;
    const int nImage = TabImageOfState(nState);
    // The images for 22, 23 and unknown codes are 0, 2 and 4, all below blank (5), so even an
    // unknown code raises the flag.
    if (nImage < kImageBlank)
        m_bRecordsChanged = 1;
    return nImage;
}

int CVyrHistorySheetModel::GetTabState(int nTab) const
{
    return nTab >= 0 && nTab < kHistoryTabCount ? m_anTabState[size_t(nTab)] : kStateDefault;
}

bool CVyrHistorySheetModel::AnySelected() const
{
    return std::any_of(m_abSelected.begin() + 1, m_abSelected.end(), [](int b) { return b != 0; });
}

void CVyrHistorySheetModel::SelectAll(bool bSelect)
{
    std::fill(m_abSelected.begin() + 1, m_abSelected.end(), bSelect ? 1 : 0);
}

bool CVyrHistorySheetModel::ButtonsUsable(int nActiveTab) const
{
    return nActiveTab != kHistoryFirstPage || AnySelected();
}

CVyrHistorySheetModel::CButtonStates CVyrHistorySheetModel::ButtonStates(bool bEnable, bool bConnected)
{
    // Filled by position: upload, print, save, read. Reordering the struct's fields would swap the
    // buttons.
    return {bEnable && bConnected, bEnable, bEnable, bEnable};
}

std::vector<int> CVyrHistorySheetModel::TypesFor(int nActiveTab) const
{
    std::vector<int> types;
    if (nActiveTab == kHistoryFirstPage)
    {
        for (int nType = kHistoryDifferential; nType < kHistoryTabCount; ++nType)
            if (m_abSelected[size_t(nType)])
                types.push_back(nType);
    }
    else if (IsType(nActiveTab))
    {
        types.push_back(nActiveTab);
    }
    return types;
}

bool CVyrHistorySheetModel::RunUpload(int nActiveTab, const CTypeOperation& upload)
{
    // From the first page the pages redraw when next shown; from a record page that page redraws at once.
    const bool bRefreshNow = nActiveTab != kHistoryFirstPage;
    // Successful only when every type tried succeeded, not merely the last one.
    const std::vector<int> types = TypesFor(nActiveTab);
    // With no type to run the result is false, so an empty selection never counts as a success.
    bool bAllSucceeded = !types.empty();
    for (int nType : types)
    {
        if (upload(nType, bRefreshNow))
            SetTabState(nType, kStateFromRelay);
        else
            bAllSucceeded = false;
    }
    return bAllSucceeded;
}

void CVyrHistorySheetModel::SelectChangedForSave()
{
    // The user's ticks are overwritten, so a save run as from the first page then covers exactly
    // these types. Tabs with an unknown state code are left out.
    m_abSelected.fill(0);
    for (int nType = kHistoryDifferential; nType < kHistoryTabCount; ++nType)
    {
        const int nState = m_anTabState[size_t(nType)];
        m_abSelected[size_t(nType)] = nState == kStateFromFile || nState == kStateFromRelay;
    }
}

void CVyrHistorySheetModel::RunFileTransfer(int nActiveTab, bool bRead, const CTypeOperation& transfer)
{
    for (int nType : TypesFor(nActiveTab))
        if (transfer(nType, bRead) && bRead)
            SetTabState(nType, kStateFromFile);
}
} // namespace vyr
