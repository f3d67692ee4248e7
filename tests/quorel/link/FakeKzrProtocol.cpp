// A stand-in protocol library for the binding tests: every export of the program's two lists, each a stub that
// returns 1. Built once complete and once for each export a test leaves out, by a compile definition that
// renames that export away (EXPORT=EXPORT_LeftOut).

#include "platform/Export.h"
#include "protocol/kzr/KzrExports.h"

namespace
{
template <class... T> void Ignore(const T&...) {}
} // namespace

#define FAKE_EXPORT(name, result, params, args)                                                                        \
    QUOREL_EXPORT_C result name params                                                                                 \
    {                                                                                                                  \
        Ignore args;                                                                                                   \
        return result(1);                                                                                              \
    }
QUOREL_KZR_COMMON_EXPORTS(FAKE_EXPORT, FAKE_EXPORT)
QUOREL_KZR_EXPORTS(FAKE_EXPORT)
