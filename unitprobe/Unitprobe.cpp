/*
 * Forwards the exported calls, apart from the load test, to one probe object shared by the whole
 * library, so WhoAreYou asks with the port and unit address that earlier calls set.
 */
#include "Unitprobe.h"

#include "RelayProbe.h"

#include <type_traits>

// The exports keep the types the program binds them with.
#define QUOREL_UNITPROBE_CHECK_TYPE(name, result, params, args)                                                        \
    static_assert(std::is_same_v<decltype(name), name##Fn>, #name " has the type the program binds");
QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_CHECK_TYPE, QUOREL_UNITPROBE_CHECK_TYPE)
#undef QUOREL_UNITPROBE_CHECK_TYPE

namespace
{
CRelayProbe& Probe()
{
    // Built on first use. The setters may run before or after InitializeMsgObj, since the probe
    // stores both values.
    static CRelayProbe probe;
    return probe;
}
} // namespace

int UnitprobeDllTest(int flag)
{
    return flag ? 10 : 20;
}

int SetTypeCommPortHandle(int handle)
{
    Probe().SetCommPortHandle(handle);
    return handle;
}

int SetTypeUnitAddress(int address)
{
    Probe().SetUnitAddress(address);
    return address;
}

int WhoAreYou(CUnitInfo* unit, void*)
{
    // A null record gives 0, the same code as no relay answering.
    return unit ? Probe().WhoAreYou(*unit) : 0;
}

int InitializeMsgObj()
{
    Probe().CreateMessObj();
    return 1;
}

int DeleteMsgObj()
{
    Probe().DeleteMessObj();
    return 1;
}
