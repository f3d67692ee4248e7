#pragma once

#include "CallCommands.h"
#include "CallOptions.h"
#include "MemberValues.h"

#include <string>

class CMemberPrinter;

// Calls an export that takes one record. The record starts as its constructor leaves it; take lets the
// command's member=value pairs set the members it names (and sets whatever defaults the command starts from).

// A read refuses --password and prints the record after the call, whatever the result, so that what a failed
// read left shows too.
template <class TRecord, class TTake, class TPrint>
int ReadWithRecord(void* address, const CCallOptions& options, CMemberPrinter& out, std::string& error, TTake take,
                   TPrint print)
{
    if (options.m_bPassword)
    {
        error = options.m_strCommand + " takes no password";
        return CCallCommand::kCannotCall;
    }
    TRecord record;
    CMemberValues values(options);
    take(values, record);
    if (!values.Finish(error))
        return CCallCommand::kCannotCall;
    const int result = reinterpret_cast<int (*)(TRecord*)>(address)(&record);
    print(record, out);
    return result;
}

// A write needs --password, which goes into the record's password member.
template <class TRecord, class TTake>
int WriteWithRecord(void* address, const CCallOptions& options, std::string& error, std::string TRecord::*password,
                    TTake take)
{
    if (!options.m_bPassword)
    {
        error = options.m_strCommand + " needs --password";
        return CCallCommand::kCannotCall;
    }
    TRecord record;
    CMemberValues values(options);
    take(values, record);
    record.*password = options.m_strPassword;
    if (!values.Finish(error))
        return CCallCommand::kCannotCall;
    return reinterpret_cast<int (*)(TRecord*)>(address)(&record);
}
