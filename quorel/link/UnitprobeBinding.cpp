#include "UnitprobeBinding.h"

#include "platform/SharedLibrary.h"

CSharedLibrary* hUnitprobeDll = nullptr;

#define QUOREL_UNITPROBE_EXPORT_POINTER(name, result, params, args) name##Fn* p##name = nullptr;
QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_EXPORT_POINTER)
#undef QUOREL_UNITPROBE_EXPORT_POINTER

namespace
{
CSharedLibrary& ProbeLibrary()
{
    static CSharedLibrary library;
    return library;
}

// Looks one export up into its pointer; true when found.
#define QUOREL_UNITPROBE_BIND(name, result, params, args)                                                              \
    [](const CSharedLibrary& library)                                                                                  \
    {                                                                                                                  \
        p##name = library.Function<name##Fn>(#name);                                                                   \
        return p##name != nullptr;                                                                                     \
    },
constexpr bool (*kBinders[])(const CSharedLibrary&) = {QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_BIND)};
#undef QUOREL_UNITPROBE_BIND
} // namespace

void ClearUnitprobePointers()
{
#define QUOREL_UNITPROBE_CLEAR(name, result, params, args) p##name = nullptr;
    QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_CLEAR)
#undef QUOREL_UNITPROBE_CLEAR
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
    if (!library.IsLoaded() && !library.Load(UnitprobeLibraryName()))
        return 0;
    hUnitprobeDll = &library;
    for (auto bind : kBinders)
        if (!bind(library))
        {
            UnloadUnitprobe();
            return 0;
        }
    return 1;
}

int ProtoUnitprobeDllTest(int flag)
{
    return pUnitprobeDllTest ? pUnitprobeDllTest(flag) : 0;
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

int ProtoWhoAreYou(CUnitInfo* unit, void* mainWindow)
{
    return pWhoAreYou ? pWhoAreYou(unit, mainWindow) : 0;
}

int ProtoInitializeMsgObj()
{
    return pInitializeMsgObj ? pInitializeMsgObj() : 0;
}

int ProtoDeleteMsgObj()
{
    return pDeleteMsgObj ? pDeleteMsgObj() : 0;
}
