/*
 * Keeps a 14-character catalog number and its drop-down lists in step. A typed number enters
 * through ValidateCatalogNumber, which checks its form and lets DecodeCatalogNumber select items
 * and replace characters; a chosen item enters through ChooseItem, which writes its character and
 * may validate the whole number. Derived builders steer both paths through the virtual hooks. They
 * must have set up their lists and fixed characters before Start, which decodes the caller's
 * number.
 */
#include "CatalogBuilder.h"

int CCatalogList::Find(char c) const
{
    if (c == '\0')
        return -1;
    for (size_t n = 0; n < m_items.size(); ++n)
        if (m_items[n].m_cChar == c)
            return static_cast<int>(n);
    return -1;
}

// The current character is taken before the items are replaced, because the index means nothing in
// the new list. With 'B' current, new items C, B select index 1; new items C, D fall back to index
// 0.
void CCatalogList::Fill(std::vector<CCatalogItem> items)
{
    const char cCurrent =
        m_nCurSel >= 0 && m_nCurSel < static_cast<int>(m_items.size()) ? m_items[size_t(m_nCurSel)].m_cChar : '\0';
    m_items = std::move(items);
    m_nCurSel = m_items.empty() ? -1 : 0;
    if (const int n = Find(cCurrent); n >= 0)
        m_nCurSel = n;
}

CCatalogBuilder::CCatalogBuilder(float fFirmware) : m_fFirmware(fFirmware) {}

// A control id of 0 marks a position without a list, so SetList must be given a nonzero id for its
// list to be found.
const CCatalogList* CCatalogBuilder::GetList(int nPosition) const
{
    if (nPosition < 0 || nPosition >= kLength || m_aLists[size_t(nPosition)].m_nId == 0)
        return nullptr;
    return &m_aLists[size_t(nPosition)];
}

int CCatalogBuilder::FindListPosition(int nListId) const
{
    for (int n = 0; n < kLength; ++n)
        if (m_aLists[size_t(n)].m_nId != 0 && m_aLists[size_t(n)].m_nId == nListId)
            return n;
    return -1;
}

void CCatalogBuilder::SetList(int nPosition, int nId, const char* pszLabel, std::vector<CCatalogItem> items)
{
    CCatalogList& list = List(nPosition);
    list.m_nId = nId;
    list.m_pszLabel = pszLabel;
    list.Fill(std::move(items));
}

// Derived rules can look at a position of a number that is still too short and get '\0'; a
// negative position is not checked.
char CCatalogBuilder::At(int nPosition) const
{
    return nPosition < static_cast<int>(m_strCatalog.size()) ? m_strCatalog[size_t(nPosition)] : '\0';
}

void CCatalogBuilder::SetCatalogChar(int nPosition, char c)
{
    if (nPosition >= 0 && nPosition < static_cast<int>(m_strCatalog.size()) && m_strCatalog[size_t(nPosition)] != c)
        m_strCatalog[size_t(nPosition)] = c;
}

void CCatalogBuilder::WriteCurrent(int nPosition)
{
    const CCatalogList& list = List(nPosition);
    if (list.m_nCurSel >= 0 && list.m_nCurSel < static_cast<int>(list.m_items.size()) &&
        list.m_items[size_t(list.m_nCurSel)].m_cChar != '\0')
        SetCatalogChar(nPosition, list.m_items[size_t(list.m_nCurSel)].m_cChar);
}

// The dependent lists come first because decoding looks characters up in them. The number is
// remembered after decoding, so m_strPassed starts with the replacements included.
void CCatalogBuilder::Start()
{
    FillDependentLists();
    DecodeCatalogNumber(m_strCatalog);
    m_strPassed = m_strCatalog;
    m_nVersionIndex = 0;
}

bool CCatalogBuilder::IsAllowed(int nPosition, char c) const
{
    return m_aLists[size_t(nPosition)].Find(c) >= 0;
}

bool CCatalogBuilder::Replace(int nPosition)
{
    CCatalogList& list = List(nPosition);
    // A replacement always writes a character the list offers: with no current item, or an empty one, the first.
    if (list.m_nCurSel < 0 || list.m_nCurSel >= static_cast<int>(list.m_items.size()) ||
        list.m_items[size_t(list.m_nCurSel)].m_cChar == '\0')
        list.m_nCurSel = 0;
    if (list.m_items.empty())
        return true;
    const char c = list.m_items[size_t(list.m_nCurSel)].m_cChar;
    ApplyItemFlags(nPosition, c);
    SetCatalogChar(nPosition, c);
    return true;
}

int CCatalogBuilder::DecodeCatalogNumber(const std::string& text)
{
    if (text.size() < size_t(kLength))
        return kNotCompleted;
    if (text.size() > size_t(kLength))
        return kTooManyCharacters;

    // The checks read the text as given; replacements go to the field.
    const std::string copy = text;
    // Start passes m_strCatalog itself as text, so without the copy a replacement could change
    // characters that are still to be checked.
    m_strCatalog = text;
    int nFirst = 0;
    for (int pos = 0; pos < kLength; ++pos)
    {
        // Positions go strictly from left to right: flags set by an earlier item can decide the
        // items of a later list, which this hook fills before the character is looked up.
        BeforeDecodePosition(pos);
        const char c = copy[size_t(pos)];
        bool bReplaced = false;
        if (!GetList(pos))
        {
            bReplaced = c != FixedChar(pos);
            SetCatalogChar(pos, FixedChar(pos));
        }
        else if (IsAllowed(pos, c))
        {
            List(pos).m_nCurSel = List(pos).Find(c);
            ApplyItemFlags(pos, c);
        }
        else
        {
            bReplaced = Replace(pos);
        }
        // Stored 1-based so that 0 can mean no replacement; with positions 4 and 9 replaced the
        // result is 5.
        if (bReplaced && nFirst == 0)
            nFirst = pos + 1;
        AfterDecodePosition(pos);
    }
    return nFirst;
}

// Thirteen characters are accepted only when the separator is what is missing: "ABCDEFGHIJKLM"
// becomes "ABCDEFGH-IJKLM". With "-" already at index 8 another character is missing, and the
// number is refused as not completed.
CCatalogValidation CCatalogBuilder::ValidateCatalogNumber(const std::string& editText)
{
    std::string text = editText;
    CCatalogValidation refused;
    if (text.size() > size_t(kLength))
        refused = {kTooManyCharacters, kTooManyTextId, -1};
    else if (text.size() < size_t(kLength - 1) ||
             (text.size() == size_t(kLength - 1) && text[kSeparatorPosition] == kSeparator))
        refused = {kNotCompleted, kNotCompletedTextId, -1};
    else if (text.size() == size_t(kLength) && text[kSeparatorPosition] != kSeparator)
        refused = {kNoSeparator, kNotValidTextId, -1};
    if (refused.m_nResult != kValid)
    {
        m_strCatalog = m_strPassed;
        return refused;
    }
    if (text.size() == size_t(kLength - 1))
        text.insert(size_t(kSeparatorPosition), 1, kSeparator);

    m_strCatalog = text;
    m_strPassed = text;
    const int nPosition = DecodeCatalogNumber(text);
    // A replaced character still leaves a usable number in the field, but OnValid is not called;
    // the selection index is 0-based, so result 5 selects character 4.
    if (nPosition != 0)
        return {nPosition, kCorrectedFormatId, nPosition - 1};
    OnValid();
    return {};
}

CCatalogValidation CCatalogBuilder::ChooseItem(int nPosition, int nItem)
{
    if (!GetList(nPosition))
        return {};
    CCatalogList& list = List(nPosition);
    if (nItem < 0 || nItem >= static_cast<int>(list.m_items.size()))
        return {};
    // Read before WriteCurrent overwrites it, so that OnChosen can compare the old character with
    // the new one.
    const char cBefore = At(nPosition);
    list.m_nCurSel = nItem;
    WriteCurrent(nPosition);
    if (OnChosen(nPosition, nItem, cBefore))
        return ValidateCatalogNumber(m_strCatalog);
    return {};
}
