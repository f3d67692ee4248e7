// The phone book of the Modem Location dialog ("telephone.tel"), read from fuzzed bytes. The book never holds more
// entries than it may nor texts longer than it keeps; a refused file leaves the book empty; a book that is read
// writes a file that reads back to the same book, byte for byte.
#include "FuzzSupport.h"

#include "quorel/connect/model/PhoneBook.h"

#include <string>
#include <vector>

namespace
{
void CheckLimits(const CPhoneBook& book)
{
    if (book.GetCount() < 0 || book.GetCount() > CPhoneBook::kMaxEntries)
        FuzzFault("a phone book holds a count outside the book");
    for (int i = 0; i < book.GetCount(); ++i)
    {
        const CModemData& e = book.Entry(i);
        for (const std::string* text :
             {&e.m_strPhoneNumber, &e.m_strDescription, &e.m_strUnitAddress, &e.m_strBaud, &e.m_strFrame, &e.m_strPort})
            if (text->size() > CPhoneBook::kMaxTextChars)
                FuzzFault("a phone book keeps a text longer than it may");
    }
    for (int row = 0; row < CPhoneBook::kRowCount; ++row)
        for (int column = 0; column < CPhoneBook::kColumnCount; ++column)
            (void)book.CellText(row, column);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::string path = WriteFuzzFile(CPhoneBook::kFileName, std::vector<uint8_t>(bytes, bytes + size));
    CPhoneBook book;
    const std::string message = book.Load(path);
    CheckLimits(book);
    if (!message.empty())
    {
        if (book.GetCount() != 0)
            FuzzFault("a refused phone book kept entries");
        return 0;
    }

    const std::string written = FuzzFolder() + "/written.tel";
    if (!book.Save(written).empty())
        FuzzFault("a phone book that was read could not be written");
    CPhoneBook back;
    if (!back.Load(written).empty())
        FuzzFault("a phone book the program wrote was refused");
    CheckLimits(back);
    if (back.GetCount() != book.GetCount())
        FuzzFault("a phone book read back with another count");
    const std::string rewritten = FuzzFolder() + "/rewritten.tel";
    if (!back.Save(rewritten).empty() || ReadFuzzFile(rewritten) != ReadFuzzFile(written))
        FuzzFault("a phone book read back differently");
    return 0;
}
