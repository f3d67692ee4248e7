/*
 * Keeps a fixed table of entries and, apart from it, a list of rows that hold entry indexes. Load
 * reads the whole file into memory and parses it through LoadEntries, and Save serialises into a
 * buffer before it touches the disk. Sorting rearranges the row indexes alone, so the stored order
 * and the file stay the same. Commands take a row, turn it into an entry with EntryOfRow, change
 * the table and then rebuild the rows, which ends any sort.
 */
#include "PhoneBook.h"

#include "platform/Archive.h"
#include "platform/RegularFile.h"
#include "platform/ReplacingFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace
{
constexpr const char* kOldFormatPort = "COM1";

void LoadText(CArchive& ar, std::string& text)
{
    ar >> text;
    // The cut happens after the whole text is read, so the archive already stands at the next
    // field.
    if (text.size() > CPhoneBook::kMaxTextChars)
        text.resize(CPhoneBook::kMaxTextChars);
}

// The leading decimal digits of a text as a number; 0 when it starts with none.
long LeadingNumber(const std::string& text)
{
    long value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            break;
        // The cap keeps a long run of digits from overflowing; numbers beyond it compare as equal.
        // "9600" builds up as 9, 96, 960, 9600, and "12A" stops at 12.
        value = std::min(value * 10 + (c - '0'), 1L << 40);
    }
    return value;
}
} // namespace

std::string PhoneBookOpenErrorText(int nError)
{
    switch (nError)
    {
    case ENOENT:
        return CPhoneBook::kFileNotFoundText;
    case EMFILE:
    case ENFILE:
        return CPhoneBook::kNoFileHandlesText;
    default:
        return CPhoneBook::kOpenFailedText;
    }
}

void CModemData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nRecord << m_strPhoneNumber << m_strDescription << m_strUnitAddress << m_strBaud << m_strFrame << m_nCos
           << m_strPort;
        return;
    }
    ar >> m_nRecord;
    for (std::string* text : {&m_strPhoneNumber, &m_strDescription, &m_strUnitAddress, &m_strBaud, &m_strFrame})
        LoadText(ar, *text);
    // LoadEntries sets this flag before the entry is read, because the entry's own bytes do not
    // tell which layout they follow. Reading on here would consume the start of the next entry.
    if (m_bOldFormat)
    {
        m_nCos = 0;
        m_strPort = kOldFormatPort;
        return;
    }
    ar >> m_nCos;
    LoadText(ar, m_strPort);
}

CPhoneBook::CPhoneBook() : m_entries(kMaxEntries), m_rows(kRowCount, -1) {}

void CPhoneBook::LoadEntries(CArchive& ar, std::string* refusal)
{
    int32_t nFirst = 0;
    ar >> nFirst;
    int32_t nCount = nFirst;
    // In the old layout the first word is the count itself. A first word of 37 means 37 old
    // entries, while 121 means that the count follows. The two cannot be confused, since a valid
    // count ends at 100. A negative first word counts as old and is refused by the range check
    // below.
    const bool bOld = nFirst < kVersion;
    if (!bOld)
        ar >> nCount;
    // The count sizes the table of entries: a file may not announce more than it holds room for.
    if (nCount < 0 || nCount > kMaxEntries)
    {
        if (refusal)
            *refusal =
                "The phone book announces " + std::to_string(nCount) + " entries; it holds 0 to 100. It was not read.";
        throw CArchiveException(CArchiveException::badSchema, "phone book count out of range");
    }
    // The version becomes the current one even after an old file, so the next store writes the
    // layout that Serialize produces.
    m_nVersion = kVersion;
    // The count is set before the entries are read; if the archive throws midway, the entries not
    // reached remain in the table as they were.
    m_nCount = nCount;
    for (int i = 0; i < nCount; ++i)
        m_entries[size_t(i)].m_bOldFormat = bOld ? 1 : 0;
    for (int i = 0; i < nCount; ++i)
        m_entries[size_t(i)].Serialize(ar);
}

void CPhoneBook::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nVersion << m_nCount;
        for (int i = 0; i < m_nCount; ++i)
            m_entries[size_t(i)].Serialize(ar);
        return;
    }
    LoadEntries(ar, nullptr);
}

// The book is reset first, so every early return leaves it empty and nothing of an earlier book
// shows through.
std::string CPhoneBook::Load(const std::string& path)
{
    *this = CPhoneBook();
    CRegularFile file;
    if (!file.Open(path))
    {
        // A refused kind of file is reported before the error number is looked at, so it can never
        // be taken for a missing file and replaced by a new one.
        if (!file.RefusedKind().empty())
            return file.ErrorText();
        if (file.Error() != ENOENT)
            return PhoneBookOpenErrorText(file.Error());
        // No book yet: an empty file, made in the data folder (created when missing).
        std::error_code ignored;
        // The result is ignored because a folder that could not be made shows up as a failure of
        // Create just below.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        CReplacingFile created;
        if (!created.Create(path) || !created.Commit())
            return PhoneBookOpenErrorText(created.Error());
        return {};
    }
    std::string bytes;
    if (!file.ReadAll(bytes, kMaxFileBytes))
        return kOpenFailedText;
    file.Close();
    // A file of no bytes, such as the one created above, is an empty book and not one that was cut
    // short.
    if (bytes.empty())
        return {};
    CArchive ar(CArchive::load, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    std::string refusal;
    try
    {
        LoadEntries(ar, &refusal);
    }
    catch (const CArchiveException&)
    {
        // A file that ends early keeps what was read; a refused count leaves the book empty.
        if (!refusal.empty())
        {
            *this = CPhoneBook();
            return refusal;
        }
    }
    // The flag has no meaning after loading; the loop also clears it on entries that a short file
    // announced but did not contain.
    for (int i = 0; i < m_nCount; ++i)
        m_entries[size_t(i)].m_bOldFormat = 0;
    // The reset left every row at -1, so without this the loaded entries would show as blank rows.
    ShowStoredOrder();
    return {};
}

std::string CPhoneBook::Save(const std::string& path) const
{
    // A special file under the name is refused before anything is written, as a reader refuses it.
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    {
        // Opening is tried only to obtain the refusal text for this kind of file; nothing is read
        // from it.
        CRegularFile check;
        if (!check.Open(path))
            return check.ErrorText();
    }
    CArchive ar(CArchive::store);
    // Serialize is not const because it also loads. With a storing archive it only reads the
    // members, so the cast changes nothing in the book.
    const_cast<CPhoneBook*>(this)->Serialize(ar);
    const std::vector<uint8_t>& bytes = ar.GetBuffer();
    CReplacingFile file;
    // Commit runs only when everything was written; a failed step ends the chain before the old
    // file is replaced.
    if (!file.Create(path) || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
        return PhoneBookOpenErrorText(file.Error());
    return {};
}

int CPhoneBook::EntryOfRow(int nRow) const
{
    if (nRow < 0 || nRow >= int(m_rows.size()))
        return -1;
    const int nEntry = m_rows[size_t(nRow)];
    // The index is checked against the count as well, since the table always has 100 elements and
    // those past the count are not entries.
    return nEntry >= 0 && nEntry < m_nCount ? nEntry : -1;
}

std::string CPhoneBook::CellText(int nRow, int nColumn) const
{
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0)
        return {};
    const CModemData& e = m_entries[size_t(nEntry)];
    switch (nColumn)
    {
    case kColumnRecord:
        // The number comes from the position, not from m_nRecord, which goes stale when an
        // insertion or deletion moves the entry.
        return std::to_string(nEntry + 1);
    case kColumnPhoneNumber:
        return e.m_strPhoneNumber;
    case kColumnDescription:
        return e.m_strDescription;
    case kColumnUnitAddress:
        return e.m_strUnitAddress;
    case kColumnBaud:
        return e.m_strBaud;
    case kColumnFrame:
        return e.m_strFrame;
    case kColumnCos:
        return e.m_nCos ? "On" : "Off";
    case kColumnPort:
        return e.m_strPort;
    default:
        return {};
    }
}

CModemData CPhoneBook::RowEntry(int nRow) const
{
    const int nEntry = EntryOfRow(nRow);
    return nEntry < 0 ? CModemData() : m_entries[size_t(nEntry)];
}

void CPhoneBook::ShowStoredOrder()
{
    for (int i = 0; i < kRowCount; ++i)
        m_rows[size_t(i)] = i < m_nCount ? i : -1;
}

void CPhoneBook::SortByColumn(int nColumn)
{
    ShowStoredOrder();
    // Rows keep the entry they stand for, so the comparison reads the texts the rows show.
    std::vector<std::pair<int, std::string>> rows;
    // The texts are fetched once, before m_rows is rewritten, so the comparison never reads a
    // half-sorted list.
    for (int i = 0; i < kRowCount; ++i)
        rows.emplace_back(m_rows[size_t(i)], CellText(i, nColumn));
    // Returning true for the greater value sorts in descending order. Blank rows have empty text,
    // which counts as 0 or as the lowest string, so they end up at the bottom.
    auto later = [nColumn](const std::pair<int, std::string>& a, const std::pair<int, std::string>& b)
    {
        switch (nColumn)
        {
        case kColumnRecord:
        case kColumnUnitAddress:
        case kColumnBaud:
            // Compared as numbers, 19200 comes before 9600; as text it would be the other way
            // round.
            return LeadingNumber(a.second) > LeadingNumber(b.second);
        case kColumnPhoneNumber:
        case kColumnDescription:
        case kColumnFrame:
            return std::strcoll(a.second.c_str(), b.second.c_str()) > 0;
        default:
            return false;
        }
    };
    // The stable sort keeps equal rows in stored order, and entries whose value is 0 stay ahead of
    // blank rows.
    std::stable_sort(rows.begin(), rows.end(), later);
    for (int i = 0; i < kRowCount; ++i)
        m_rows[size_t(i)] = rows[size_t(i)].first;
}

bool CPhoneBook::Add(int nFocusedRow, CModemData entry)
{
    if (m_nCount >= kMaxEntries)
        return false;
    const int nFocused = EntryOfRow(nFocusedRow);
    // With three entries and the focus on entry 1, the new one takes position 1 and record 2, and
    // the former entries 1 and 2 move to 2 and 3.
    const int nPosition = nFocused < 0 ? m_nCount : nFocused;
    entry.m_nRecord = nPosition + 1;
    entry.m_bOldFormat = 0;
    // Entries from the position on move down one place and keep their record numbers.
    m_entries.insert(m_entries.begin() + nPosition, std::move(entry));
    // The insertion made 101 elements. The one dropped is an unused blank, because a full book was
    // refused above.
    m_entries.resize(kMaxEntries);
    ++m_nCount;
    // A position can serve as a row number here because the next call makes row i stand for entry
    // i again.
    m_nCurrentRow = nPosition;
    ShowStoredOrder();
    return true;
}

bool CPhoneBook::Edit(int nRow, CModemData entry)
{
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0)
        return false;
    entry.m_nRecord = nEntry + 1;
    entry.m_bOldFormat = 0;
    m_entries[size_t(nEntry)] = std::move(entry);
    m_nCurrentRow = nEntry;
    ShowStoredOrder();
    return true;
}

bool CPhoneBook::Delete(int nRow)
{
    const int nEntry = EntryOfRow(nRow);
    if (nEntry < 0)
        return false;
    m_entries.erase(m_entries.begin() + nEntry);
    // Restores the fixed table size with a blank element at the end, which Serialize and Add rely
    // on.
    m_entries.resize(kMaxEntries);
    --m_nCount;
    // Deleting entry 2 of three leaves a count of 2 and makes row 1 current; deleting the only
    // entry gives row 0.
    m_nCurrentRow = nEntry < m_nCount ? nEntry : std::max(0, nEntry - 1);
    ShowStoredOrder();
    return true;
}
