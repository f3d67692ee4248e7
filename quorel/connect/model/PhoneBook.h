#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CArchive;

// One site of the phone book: how the modem reaches it and what the relay behind it needs.
class CModemData
{
public:
    // Serialises the entry: record number, phone number, description, unit address, baud, frame, COS and port.
    // An entry loaded with m_bOldFormat set ends after the frame text and takes COS 0 and port "COM1". Texts
    // read are cut to CPhoneBook::kMaxTextChars.
    void Serialize(CArchive& ar);

    int32_t m_nRecord = 0;        // the 1-based position that Add or Edit gave it; kept in the file, shown nowhere
    std::string m_strPhoneNumber; // dial string sent after the dial command
    std::string m_strDescription; // free text
    std::string m_strUnitAddress; // as typed: hexadecimal digits, up to 3
    std::string m_strBaud;        // "9600"
    std::string m_strFrame;       // the frame as the port settings or the frame list spell it
    int32_t m_nCos = 0;           // 1: the relay sits behind a code-operated switch
    std::string m_strPort;        // "COM1" to "COM4"
    int32_t m_bOldFormat = 0;     // in memory only: 1 while loading an entry of the old file layout
};

// The phone book "telephone.tel" of the "Modem Location" dialog: up to 100 entries in stored order, their file
// (version 121, count, entries; an older file has no version word and entries without COS and port), and the
// rows of the dialog's list, which may show the entries in another order after a sort. Every row stands for
// one entry or for none (a blank row); the commands act on the entry of a row.
class CPhoneBook
{
public:
    static constexpr int32_t kVersion = 121;
    static constexpr int kMaxEntries = 100;
    static constexpr int kRowCount = 100;         // the list always shows this many rows
    static constexpr size_t kMaxTextChars = 1024; // a longer text in a file is cut to this
    static constexpr size_t kMaxFileBytes = 1 << 20;
    static constexpr const char* kFileName = "telephone.tel";

    static constexpr const char* kFileNotFoundText = "File not found";
    static constexpr const char* kNoFileHandlesText = "No more file handles available";
    static constexpr const char* kOpenFailedText = "Open File failed";
    static constexpr const char* kFullText = "The MAX number of stored data is 100";

    // The columns of the list, in their order.
    enum EColumn
    {
        kColumnRecord,
        kColumnPhoneNumber,
        kColumnDescription,
        kColumnUnitAddress,
        kColumnBaud,
        kColumnFrame,
        kColumnCos,
        kColumnPort,
        kColumnCount
    };

    CPhoneBook();

    // Reads the book from path. A missing file is created empty (and the book is empty); a file that cannot be
    // opened or created leaves the book empty with the message by its cause; a special file (FIFO, device,
    // socket, folder) under the name is refused with the safe-open message and left alone; a count outside 0
    // to 100 refuses the whole file. A file that ends early keeps the entries read so far, with the count it
    // announced (the entries it lacks are blank), and gives no message, as before. Returns the message to
    // show, empty when none.
    std::string Load(const std::string& path);
    // Writes the book in the current layout to path through a temporary file renamed over the old one. The
    // message to show, empty on success; the old file is then as it was.
    std::string Save(const std::string& path) const;

    // The file's layout: storing writes version, count and entries; loading takes the old layout too. Throws
    // CArchiveException on a file that ends early or announces a count outside 0 to 100 (the entries read
    // so far stay).
    void Serialize(CArchive& ar);

    int GetCount() const { return m_nCount; }
    const CModemData& Entry(int nIndex) const { return m_entries[size_t(nIndex)]; }
    // The row that start-up, Add, Edit and Delete load into the dialog's fields.
    int GetCurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int nRow) { m_nCurrentRow = nRow; }

    // The entry a list row stands for, -1 for a blank row or a row out of range.
    int EntryOfRow(int nRow) const;
    // The text of a list cell: "%d" of the entry's position + 1, its texts, "On"/"Off"; empty for a blank row.
    std::string CellText(int nRow, int nColumn) const;
    // The entry the fields take for a row (a blank row gives an empty entry).
    CModemData RowEntry(int nRow) const;

    // Shows the rows in stored order: row i stands for entry i, the rows after the last entry are blank.
    void ShowStoredOrder();
    // Shows the rows in stored order, then sorts them by a column, larger first: "Rec.", "Unit Addr" and
    // "Baud" by their leading decimal digits, "Phone Number.", "Description" and "Frame" by the locale's
    // collation; "COS" and "Port" keep the order.
    void SortByColumn(int nColumn);

    // Add: inserts the entry before the entry of nFocusedRow (appends for no row or a blank one), numbers it
    // position + 1 and makes its position the current row. False when the book is full.
    bool Add(int nFocusedRow, CModemData entry);
    // Edit: the entry of a row takes the values and the record number of its position + 1 and becomes the
    // current row. False for a blank row.
    bool Edit(int nRow, CModemData entry);
    // Delete: removes the entry of a row; the current row is its position, or the one before when it was the
    // last. False for a blank row.
    bool Delete(int nRow);

private:
    // Loads version, count and entries; refusal receives why a count was refused (the book is then empty).
    void LoadEntries(CArchive& ar, std::string* refusal);

    int32_t m_nVersion = kVersion;
    int32_t m_nCount = 0;
    int m_nCurrentRow = 0;
    std::vector<CModemData> m_entries; // kMaxEntries
    std::vector<int> m_rows;           // kRowCount; the entry of each row, -1 for none
};

// The message the phone book gives for a system error of opening or creating its file.
std::string PhoneBookOpenErrorText(int nError);
