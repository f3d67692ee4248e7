#pragma once

#include "CallCommands.h"
#include "CallOptions.h"
#include "MemberPrinter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// relaycall's view of a record: each record that a command moves has a function
//   template <class TVisitor> void VisitMembers(TRecord& record, TVisitor& visit)
// that calls visit(name, member) for every member it shows, in the record's order, by the member's name.
// The password text is not among them: --password sets it and it is never printed.

// Sets members from member=value pairs as a visit passes them: name=value for a single member, name[i]=value
// for an element of an array. Numbers are decimal or 0x-prefixed hexadecimal; a 32-bit signed member also
// takes the unsigned values up to 0xFFFFFFFF as their bit pattern. A text must fit its field.
class CMemberSetter
{
public:
    explicit CMemberSetter(const std::vector<std::pair<std::string, std::string>>& values);

    void operator()(std::string_view name, int32_t& member);
    void operator()(std::string_view name, uint32_t& member);
    void operator()(std::string_view name, float& member);
    template <size_t N> void operator()(std::string_view name, char (&text)[N]) { SetText(name, text, N); }
    template <size_t N> void operator()(std::string_view name, int32_t (&values)[N])
    {
        for (size_t i = 0; i < N; ++i)
            (*this)(ElementName(name, i), values[i]);
    }

    // False with the reason when a value named no member of the record or did not fit its member.
    bool Finish(std::string& error) const;

private:
    struct CValue
    {
        std::string m_strName;
        std::string m_strValue;
        bool m_bUsed = false;
    };

    static std::string ElementName(std::string_view name, size_t index);
    // The value given for a member; nullptr when none. Marks it used.
    const std::string* Find(std::string_view name);
    bool SetInteger(std::string_view name, int64_t minimum, int64_t maximum, int64_t& value);
    void SetText(std::string_view name, char* field, size_t size);
    void Refuse(std::string_view name, const std::string& value, const char* why);

    std::vector<CValue> m_values;
    std::string m_strError;
};

// Prints every member a visit passes through a member printer.
class CMemberWriter
{
public:
    explicit CMemberWriter(CMemberPrinter& out) : m_out(out) {}

    void operator()(std::string_view name, const int32_t& member) { m_out.Print(name, int64_t(member)); }
    void operator()(std::string_view name, const uint32_t& member) { m_out.Print(name, int64_t(member)); }
    void operator()(std::string_view name, const float& member) { m_out.Print(name, double(member)); }
    template <size_t N> void operator()(std::string_view name, const char (&text)[N])
    {
        m_out.PrintText(name, text, N);
    }
    template <size_t N> void operator()(std::string_view name, const int32_t (&values)[N])
    {
        for (size_t i = 0; i < N; ++i)
            m_out.PrintElement(name, i, values[i]);
    }

private:
    CMemberPrinter& m_out;
};

// Whether a command shows the record after the call: a read prints what it read, a write only its result.
enum class ERecordCall
{
    Read,
    Write,
};

// Calls an export that takes one record: the record is built with its constructor's values, --password and
// the member=value pairs are set, the export at address is called, and after a read the record is printed.
template <class TRecord, ERecordCall eCall>
int CallWithRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    TRecord record;
    if (options.m_bPassword)
    {
        if constexpr (requires { record.m_strPassword; })
            record.m_strPassword = options.m_strPassword;
        else
        {
            error = options.m_strCommand + " takes no password";
            return CCallCommand::kCannotCall;
        }
    }
    CMemberSetter setter(options.m_values);
    VisitMembers(record, setter);
    if (!setter.Finish(error))
        return CCallCommand::kCannotCall;

    const int result = reinterpret_cast<int (*)(TRecord*)>(address)(&record);
    if constexpr (eCall == ERecordCall::Read)
    {
        CMemberWriter writer(out);
        VisitMembers(record, writer);
    }
    return result;
}
