#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CCallOptions;

// The member=value pairs of a relaycall command, taken by the members the command's record has: a number in
// decimal or with 0x in hexadecimal (negative ones too), a float, a text, or an array element as name[i].
// A pair no member takes, a value that does not parse or an element out of range is an error.
class CMemberValues
{
public:
    explicit CMemberValues(const CCallOptions& options);

    void Take(std::string_view member, int32_t& value);
    void Take(std::string_view member, uint32_t& value);
    void Take(std::string_view member, float& value);
    void Take(std::string_view member, std::string& text);
    // A fixed-width text field: at most size - 1 characters, zero-terminated.
    void TakeText(std::string_view member, char* field, size_t size);
    // The elements name[0] to name[count - 1].
    void TakeArray(std::string_view member, int32_t* values, size_t count);
    void TakeArray(std::string_view member, char* values, size_t count);

    // True when every pair was taken and parsed; otherwise false with the first problem in error.
    bool Finish(std::string& error) const;

private:
    // The value of member, or nullptr; the pair counts as taken.
    const std::string* Find(std::string_view member);
    void Fail(const std::string& why);

    std::vector<std::pair<std::string, std::string>> m_values;
    std::vector<bool> m_taken;
    std::string m_strError;
};
