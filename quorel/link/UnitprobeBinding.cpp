/*
 * Holds the pointers to the probe library's exports and the steps that load, bind and release it.
 * A load clears the pointers before it binds, and a failed bind goes back through the unload, so
 * no partly bound set is left behind. The two setters test their pointer first and do nothing
 * while it is null.
 */
#include "UnitprobeBinding.h"

#include "quorel/link/ExportBinding.h"

#include "platform/SharedLibrary.h"

CSharedLibrary* hUnitprobeDll = nullptr;

#define QUOREL_UNITPROBE_EXPORT_POINTER(name, result, params, args) name##Fn* p##name = nullptr;
QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_EXPORT_POINTER, QUOREL_UNITPROBE_EXPORT_POINTER)
#undef QUOREL_UNITPROBE_EXPORT_POINTER

namespace
{
CSharedLibrary& ProbeLibrary()
{
    static CSharedLibrary library;
    return library;
}

constexpr CExportRow kExports[] = {QUOREL_UNITPROBE_EXPORTS(QUOREL_EXPORT_ROW, QUOREL_EXPORT_ROW)};
} // namespace

void ClearUnitprobePointers()
{
    ClearExportList(kExports);
}

int UnloadUnitprobe()
{
    if (hUnitprobeDll)
        hUnitprobeDll->Free();
    hUnitprobeDll = nullptr;
    ClearUnitprobePointers();
    return 1;
}

std::string& UnitprobeLibraryName()
{
    static std::string name = "Unitprobe";
    return name;
}

int LoadUnitprobe()
{
    ClearUnitprobePointers();
    CSharedLibrary& library = ProbeLibrary();
    // A library that is still loaded is bound again without a second load.
    if (!library.IsLoaded() && !library.Load(UnitprobeLibraryName()))
        return 0;
    hUnitprobeDll = &library;
    if (BindExportList(hUnitprobeDll, kExports))
        return 1;
    UnloadUnitprobe();
    return 0;
}

void ProtoSetTypeCommPortHandle(int handle)
{
    if (pSetTypeCommPortHandle)
        pSetTypeCommPortHandle(handle);
}

void ProtoSetTypeUnitAddress(int address)
{
    if (pSetTypeUnitAddress)
        pSetTypeUnitAddress(address);
}

#define QUOREL_UNITPROBE_NO_WRAPPER(name, result, params, args)
// The list's second group gets no generated wrapper here; the setters above are written out by
// hand.
QUOREL_UNITPROBE_EXPORTS(QUOREL_EXPORT_WRAPPER, QUOREL_UNITPROBE_NO_WRAPPER)
#undef QUOREL_UNITPROBE_NO_WRAPPER
