// A stand-in LMOX protocol library for the binding tests: its one export delivers a * 100 + b, and fails for a 0.

#include "platform/Export.h"
#include "protocol/kzr/KzrExports.h"

#include <type_traits>

QUOREL_EXPORT_C int ProtocolInstance(int32_t a, int32_t b, int32_t* out)
{
    if (a == 0)
        return 0;
    *out = a * 100 + b;
    return 1;
}
static_assert(std::is_same_v<decltype(ProtocolInstance), ProtocolInstanceFn>);
