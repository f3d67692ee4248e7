#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Prints what relaycall read as member=value lines: members by their names, array elements as name[i]=value,
// texts quoted (with \" \\ and \xHH escapes, so that any byte of a relay text shows on one line).
class CMemberPrinter
{
public:
    explicit CMemberPrinter(std::ostream& out) : m_out(out) {}

    void Print(std::string_view member, int64_t value);
    void Print(std::string_view member, double value);
    // A text member: a fixed-width field holds at most size bytes up to its first zero.
    void PrintText(std::string_view member, std::string_view text);
    void PrintText(std::string_view member, const char* field, size_t size);
    // One element of an array member.
    void PrintElement(std::string_view member, size_t index, int64_t value);

private:
    std::ostream& m_out;
};
