#pragma once

#include "CallCommands.h"
#include "CallOptions.h"
#include "MemberPrinter.h"
#include "RecordMembers.h"

#include <string>

// Calls an export that takes one record: builds the record, binds its members with Bind, sets them from the
// member=value arguments and its password text from --password, calls the export and prints every member.
template <class TRecord, void (*Bind)(TRecord&, CRecordMembers&)>
int CallWithRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error)
{
    TRecord record;
    CRecordMembers members;
    Bind(record, members);
    if (!members.Assign(options.m_values, error))
        return CCallCommand::kCannotCall;
    if (options.m_bPassword)
    {
        if constexpr (requires { record.m_strPassword; })
            record.m_strPassword = options.m_strPassword;
        else if constexpr (requires { record.m_Password; })
            record.m_Password = options.m_strPassword;
        else
        {
            error = options.m_strCommand + " takes no password";
            return CCallCommand::kCannotCall;
        }
    }
    const int result = reinterpret_cast<int (*)(TRecord*)>(address)(&record);
    members.Print(out);
    return result;
}
