/*
 * Moves points between two working lists for each point type: the mapped list, where a point's
 * index is its record number, and the master list of points still on offer. Insert and Replace
 * take points out of the master list, while Remove, Replace and the clearing methods give them
 * back and drop placeholders. The picked variable is an index into the shown master list, so it is
 * adjusted or reset whenever that list may have shrunk. Nothing outside the editor changes until
 * Commit copies both sets of lists back.
 */
#include "PointMapEditor.h"

#include <algorithm>

namespace
{
// Returns the first match, or end() when the name is absent, so callers must test the result
// before using it.
CPointMapData::CList::iterator FindVariable(CPointMapData::CList& list, const std::string& strVariable)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const CPointMapData& point) { return point.m_strVariable == strVariable; });
}
} // namespace

CPointMapEditor::CPointMapEditor(const CDNPParameters& dnp)
{
    for (int nType = 0; nType < CDNPdata::kPointTypes; ++nType)
    {
        m_mapped[nType] = dnp.m_aMappedList[nType];
        // The master lists are not part of dnp; copying them lets points leave a list here while
        // the shared one stays whole.
        m_master[nType] = *CDNPdata::MasterList(nType);
    }
}

void CPointMapEditor::SetType(int nType)
{
    if (nType < 0 || nType >= CDNPdata::kPointTypes)
        return;
    m_nType = nType;
    // The index belonged to the previous type's list and would name an unrelated variable in the
    // new one.
    m_nPicked = -1;
}

std::vector<std::string> CPointMapEditor::Variables() const
{
    std::vector<std::string> items;
    for (const CPointMapData& point : m_master[m_nType])
        items.push_back(point.m_strVariable);
    return items;
}

std::string CPointMapEditor::TipText(const std::string& strVariable) const
{
    for (const CPointMapData& point : m_master[m_nType])
        if (point.m_strVariable == strVariable)
            return point.m_strExtra;
    return kNoTip;
}

int CPointMapEditor::RowCount() const
{
    return std::max<int>(kBlankRows, static_cast<int>(m_mapped[m_nType].size()));
}

std::array<std::string, 4> CPointMapEditor::RowTexts(int nRow) const
{
    const CPointMapData::CList& mapped = m_mapped[m_nType];
    if (nRow < 0 || nRow >= static_cast<int>(mapped.size()))
        return {" ", " ", "", ""};
    const CPointMapData& point = mapped[nRow];
    return {std::to_string(nRow), std::to_string(point.m_nPoint), point.m_strVariable, point.m_strClass};
}

bool CPointMapEditor::AsksMax() const
{
    return static_cast<int>(m_mapped[m_nType].size()) >= kMaxPoints;
}

void CPointMapEditor::Insert(const std::vector<int>& selectedItems)
{
    if (m_nPicked == -1)
        return;
    CPointMapData::CList& mapped = CurrentMapped();
    CPointMapData::CList& master = CurrentMaster();
    // Selected items are positions in the list as shown, and each erase shifts the ones behind it.
    // With items 2 and 3 selected, the second sits at 2 once the first has gone, but its saved
    // name still finds it.
    const std::vector<std::string> items = Variables();
    // The size and the insert row are read once, so all selected items take the same branch below.
    const size_t n = mapped.size();
    size_t r = m_nInsertRow < 0 ? n : static_cast<size_t>(m_nInsertRow);
    int nInserted = 0;
    for (int nItem : selectedItems)
    {
        if (nItem < 0 || nItem >= static_cast<int>(items.size()))
            continue;
        auto source = FindVariable(master, items[nItem]);
        if (source == master.end())
            continue;
        // The point must be moved out first, because erasing invalidates the iterator.
        CPointMapData point = std::move(*source);
        master.erase(source);
        // The row does not advance, so inserting A and then B at row 2 leaves B at 2 and A at 3.
        if (r < n)
            mapped.insert(mapped.begin() + static_cast<std::ptrdiff_t>(r), std::move(point));
        else
        {
            // With 3 mapped points and insert row 5, placeholders become records 3 and 4 and the
            // point record 5. The next item finds no gap and becomes record 6.
            while (mapped.size() < r)
                mapped.push_back(CPointMapData::Placeholder(point.m_strType));
            mapped.push_back(std::move(point));
        }
        ++nInserted;
    }
    VariablesChanged();
    m_nInsertRow -= nInserted;
}

bool CPointMapEditor::Replace(int nCaretItem, int nRow)
{
    // The caret item is kept as the pick, even if a later check makes the call return false.
    if (m_nPicked == -1)
        m_nPicked = nCaretItem;
    if (m_nPicked == -1)
        return false;
    CPointMapData::CList& mapped = CurrentMapped();
    CPointMapData::CList& master = CurrentMaster();
    const std::vector<std::string> items = Variables();
    if (m_nPicked < 0 || m_nPicked >= static_cast<int>(items.size()))
        return false;
    if (nRow < 0 || nRow >= static_cast<int>(mapped.size()))
        return false;
    auto picked = FindVariable(master, items[m_nPicked]);
    if (picked == master.end())
        return false;
    CPointMapData rowPoint = std::move(mapped[nRow]);
    mapped[nRow] = std::move(*picked);
    // The outgoing point takes over the picked one's slot, so the variable list keeps its length
    // and order. A placeholder has nothing to give back, so the slot is erased.
    if (rowPoint.IsPlaceholder())
        master.erase(picked);
    else
        *picked = std::move(rowPoint);
    VariablesChanged();
    return true;
}

CPointMapEditor::ERemove CPointMapEditor::Remove(int nRow)
{
    CPointMapData::CList& mapped = CurrentMapped();
    // Tested before the row, so an empty list reports kNoRecord whatever row is passed.
    if (mapped.empty())
        return kNoRecord;
    if (nRow < 0 || nRow >= static_cast<int>(mapped.size()))
        return kSelectRecord;
    CPointMapData point = std::move(mapped[nRow]);
    // No gap is left: the records behind the row each move down by one number.
    mapped.erase(mapped.begin() + nRow);
    if (!point.IsPlaceholder())
        CurrentMaster().push_back(std::move(point));
    VariablesChanged();
    return kRemoved;
}

void CPointMapEditor::ClearMapped(int nType)
{
    CPointMapData::CList& mapped = m_mapped[nType];
    // Points are taken from the back, so mapped A, B, C join the master list as C, B, A.
    while (!mapped.empty())
    {
        if (!mapped.back().IsPlaceholder())
            m_master[nType].push_back(std::move(mapped.back()));
        mapped.pop_back();
    }
}

void CPointMapEditor::ClearType()
{
    ClearMapped(m_nType);
    VariablesChanged();
}

void CPointMapEditor::ClearAllTypes()
{
    for (int nType = 0; nType < CDNPdata::kPointTypes; ++nType)
        ClearMapped(nType);
    // This also clears the pick, so VariablesChanged is not needed.
    SetType(0);
}

std::optional<CPointMapEditor::CClassFlags> CPointMapEditor::ClassFlagsOf(int nRow) const
{
    const CPointMapData::CList& mapped = m_mapped[m_nType];
    if (nRow < 0 || nRow >= static_cast<int>(mapped.size()) || mapped[nRow].IsPlaceholder())
        return std::nullopt;
    const std::string& text = mapped[nRow].m_strClass;
    CClassFlags flags;
    // NONE takes precedence over digits in the text. A mixed-case "None" does not match and falls
    // through to the digit search.
    if (text.find("NONE") != std::string::npos || text.find("none") != std::string::npos)
    {
        flags.m_bNone = true;
        return flags;
    }
    for (int nClass = 0; nClass < 4; ++nClass)
        flags.m_bClass[nClass] = text.find(char('0' + nClass)) != std::string::npos;
    return flags;
}

std::string CPointMapEditor::ClassText(const CClassFlags& flags)
{
    if (flags.m_bNone)
        return "NONE";
    std::string text;
    if (flags.m_bClass[0])
        text += "0";
    // Classes 1 and 2 without 0 give " 1 2" with a leading space, and no class at all gives an
    // empty text. ClassFlagsOf reads both back, since it only searches for digits.
    for (int nClass = 1; nClass < 4; ++nClass)
        if (flags.m_bClass[nClass])
            text += " " + std::to_string(nClass);
    return text;
}

void CPointMapEditor::SetClass(int nRow, const CClassFlags& flags)
{
    CPointMapData::CList& mapped = CurrentMapped();
    if (nRow < 0 || nRow >= static_cast<int>(mapped.size()) || mapped[nRow].IsPlaceholder())
        return;
    // Remembered only when the row takes the class, so a rejected call leaves the last choice as
    // it was.
    m_lastFlags = flags;
    mapped[nRow].m_strClass = ClassText(flags);
}

void CPointMapEditor::Commit(CDNPParameters& dnp) const
{
    for (int nType = 0; nType < CDNPdata::kPointTypes; ++nType)
    {
        // Both lists must be written together; otherwise a moved point could appear in both or in
        // neither.
        dnp.m_aMappedList[nType] = m_mapped[nType];
        *CDNPdata::MasterList(nType) = m_master[nType];
    }
}

void CPointMapEditor::VariablesChanged()
{
    // If the last item was picked and the list lost one entry, the pick moves to the new last
    // item. When the only item goes, 0 becomes -1, which means nothing is picked.
    if (m_nPicked >= static_cast<int>(m_master[m_nType].size()))
        --m_nPicked;
}
