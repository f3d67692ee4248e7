/*
 * Loads a protocol library, fills the global export pointers from it and calls through them. The
 * two loaders share hProtocolDll and the pointers, so loading one protocol unbinds the other,
 * though the other library may stay loaded. A loader sets hProtocolDll before binding, and a
 * failed bind is undone through UnloadProtocol. The wrappers test their pointer on each call, so
 * they may be called before any load.
 */
#include "ProtocolBinding.h"

#include "quorel/link/ExportBinding.h"

#include "platform/SharedLibrary.h"

#include <iterator>

CSharedLibrary* hProtocolDll = nullptr;

#define QUOREL_KZR_EXPORT_POINTER(name, result, params, args) name##Fn* p##name = nullptr;
QUOREL_KZR_COMMON_EXPORTS(QUOREL_KZR_EXPORT_POINTER, QUOREL_KZR_EXPORT_POINTER)
QUOREL_KZR_EXPORTS(QUOREL_KZR_EXPORT_POINTER)
#undef QUOREL_KZR_EXPORT_POINTER
ProtocolInstanceFn* pProtocolInstance = nullptr;

namespace
{
// Both macro arguments are the same here, so the exports without a generated wrapper are looked up
// too.
constexpr CExportRow kCommonExports[] = {QUOREL_KZR_COMMON_EXPORTS(QUOREL_EXPORT_ROW, QUOREL_EXPORT_ROW)};
constexpr CExportRow kKzrExports[] = {QUOREL_KZR_EXPORTS(QUOREL_EXPORT_ROW)};
// Pins the list sizes: adding or removing an export stops the build until the count is changed as
// well.
static_assert(std::size(kCommonExports) == 26);
static_assert(std::size(kKzrExports) == 76);

// One library object per file for the life of the process. Loading a library that is still loaded only binds
// it again, as loading it a second time would give the same library.
CSharedLibrary& KzrLibrary()
{
    static CSharedLibrary library;
    return library;
}

CSharedLibrary& LmoxLibrary()
{
    static CSharedLibrary library;
    return library;
}
} // namespace

CProtocolLibraryNames& ProtocolLibraryNames()
{
    static CProtocolLibraryNames names;
    return names;
}

void ClearProtocolPointers()
{
    hProtocolDll = nullptr;
    ClearExportList(kCommonExports);
    ClearExportList(kKzrExports);
    pProtocolInstance = nullptr;
}

int UnloadProtocol()
{
    // Must come before the clearing, which sets hProtocolDll to null and would leave nothing to
    // free.
    if (hProtocolDll)
        hProtocolDll->Free();
    ClearProtocolPointers();
    return 1;
}

void FreeProtocolLibraries()
{
    // Cleared first, so no pointer is left leading into an unloaded library.
    ClearProtocolPointers();
    KzrLibrary().Free();
    LmoxLibrary().Free();
}

int BindCommonExports(const CSharedLibrary* handle)
{
    return BindExportList(handle, kCommonExports);
}

int BindKzrExports(const CSharedLibrary* handle)
{
    return BindExportList(handle, kKzrExports);
}

int BindLmoxExports(const CSharedLibrary* handle)
{
    if (!handle)
        return 0;
    pProtocolInstance = handle->Function<ProtocolInstanceFn>("ProtocolInstance");
    return pProtocolInstance ? 1 : 0;
}

int LoadKzrProtocol(CSharedLibrary*& handle, std::string* message)
{
    ClearProtocolPointers();
    handle = nullptr;
    CSharedLibrary& library = KzrLibrary();
    // A library still loaded from an earlier call skips Load and is only bound again.
    if (!library.IsLoaded() && !library.Load(ProtocolLibraryNames().m_strKzr))
    {
        if (message)
            *message = library.ErrorText().empty() ? "Unknown Error!!!" : library.ErrorText();
        return 0;
    }
    hProtocolDll = &library;
    if (BindCommonExports(hProtocolDll) && BindKzrExports(hProtocolDll))
    {
        handle = hProtocolDll;
        return 1;
    }
    // Also drops the pointers bound before the missing name; handle is still null from above.
    UnloadProtocol();
    return 0;
}

int LoadLmoxProtocol(CSharedLibrary*& handle)
{
    ClearProtocolPointers();
    handle = nullptr;
    CSharedLibrary& library = LmoxLibrary();
    if (!library.IsLoaded() && !library.Load(ProtocolLibraryNames().m_strLmox))
        return 0;
    hProtocolDll = &library;
    if (BindLmoxExports(hProtocolDll))
    {
        handle = hProtocolDll;
        return 1;
    }
    UnloadProtocol();
    return 0;
}

void ProtoSetCommPortHandle(int handle)
{
    if (pSetCommPortHandle)
        pSetCommPortHandle(handle);
}

void ProtoSetUnitAddress(int address)
{
    if (pSetUnitAddress)
        pSetUnitAddress(address);
}

// The setters have handwritten wrappers above, so their rows expand to nothing here and are not
// defined twice.
#define QUOREL_KZR_NO_WRAPPER(name, result, params, args)
QUOREL_KZR_COMMON_EXPORTS(QUOREL_EXPORT_WRAPPER, QUOREL_KZR_NO_WRAPPER)
QUOREL_KZR_EXPORTS(QUOREL_EXPORT_WRAPPER)
#undef QUOREL_KZR_NO_WRAPPER

int32_t ProtoProtocolInstance(int32_t a, int32_t b)
{
    if (!pProtocolInstance)
        return 0;
    int32_t value = 0;
    // When the call returns zero, whatever it wrote to value is dropped.
    return pProtocolInstance(a, b, &value) ? value : 0;
}
