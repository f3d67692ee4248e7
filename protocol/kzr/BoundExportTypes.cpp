// The program binds this library's exports by name into pointers of the types in protocol/kzr/KzrExports.h and
// calls them through those. A name alone does not carry a type across dlsym, so each export is pinned here to
// the type the program calls it with: an export whose declaration drifts from the binding does not build.
// The check runs over the binding's own tables, so every export the program binds is checked, and one the
// library's headers do not declare does not build either.

#include "FliExports.h"
#include "ForcingExports.h"
#include "MeteringExports.h"
#include "OscillographyExports.h"
#include "PgmLogicExports.h"
#include "PointMapExports.h"
#include "PqmSettingsExports.h"
#include "SettingsExports.h"
#include "UlioExports.h"
#include "protocol/common/CurveExports.h"
#include "protocol/common/HistoryExports.h"
#include "protocol/common/NamesExports.h"
#include "protocol/common/PortExports.h"
#include "protocol/common/ProtocolExports.h"

#include "protocol/kzr/KzrExports.h"

#include <type_traits>

#define QUOREL_BOUND_EXPORT(name, result, params, args)                                                                \
    static_assert(std::is_same_v<decltype(name), name##Fn>, #name " has the type the program binds it with");

QUOREL_KZR_COMMON_EXPORTS(QUOREL_BOUND_EXPORT, QUOREL_BOUND_EXPORT)
QUOREL_KZR_EXPORTS(QUOREL_BOUND_EXPORT)

#undef QUOREL_BOUND_EXPORT
