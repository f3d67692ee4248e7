#pragma once

#include "protocol/kzr/KzrExports.h"

#include <cstdint>
#include <string>

class CSharedLibrary;

// The program reaches a KZR relay only through the exports of the protocol library KzrProtocol, loaded by
// name when the first KZR relay is identified. Every export of the two lists in KzrExports.h is looked up
// into its pointer p<Export>, all or nothing, and called through its wrapper Proto<Export>, which returns 0
// (or does nothing, for the two setters) while the pointer is unbound. The same table holds the one binding
// of the LMOX protocol library. Everything here runs on the user-interface thread.

// The library bound last (KzrProtocol or LMOX_Protocol), null while none is bound. Not owned here: the
// loaders keep one library object per file for the life of the process.
extern CSharedLibrary* hProtocolDll;

#define QUOREL_KZR_EXPORT_POINTER(name, result, params, args) extern name##Fn* p##name;
QUOREL_KZR_COMMON_EXPORTS(QUOREL_KZR_EXPORT_POINTER, QUOREL_KZR_EXPORT_POINTER)
QUOREL_KZR_EXPORTS(QUOREL_KZR_EXPORT_POINTER)
#undef QUOREL_KZR_EXPORT_POINTER
extern ProtocolInstanceFn* pProtocolInstance;

// The file names the loaders use ("KzrProtocol" is libKzrProtocol.so in the program's folder). Tests point
// them at small libraries built for the purpose.
struct CProtocolLibraryNames
{
    std::string m_strKzr = "KzrProtocol";
    std::string m_strLmox = "LMOX_Protocol";
};
CProtocolLibraryNames& ProtocolLibraryNames();

// Loads KzrProtocol (every pointer cleared first) and binds the common list, then the KZR list. 1 when all
// is bound, handle = the library; 0 otherwise, handle = null. When the library cannot be loaded, message (if
// given) receives the system loader's text, or "Unknown Error!!!" when it has none, for the caller to show;
// a library that lacks an export is released again with no message.
int LoadKzrProtocol(CSharedLibrary*& handle, std::string* message = nullptr);
// Loads LMOX_Protocol (every pointer cleared first) and binds ProtocolInstance. 1, or 0 with handle null.
// No message on any failure.
int LoadLmoxProtocol(CSharedLibrary*& handle);
// Look each name of a list up in order; 0 at the first missing name (the pointers bound so far stay set
// until UnloadProtocol), 1 when all were found.
int BindCommonExports(const CSharedLibrary* handle);
int BindKzrExports(const CSharedLibrary* handle);
int BindLmoxExports(const CSharedLibrary* handle);
// Releases the library bound last and clears every pointer. Returns 1.
int UnloadProtocol();
// Clears hProtocolDll and every pointer; frees nothing.
void ClearProtocolPointers();
// Releases every protocol library the loaders hold and clears every pointer: the end of the run. The
// application's library slots must be cleared with it.
void FreeProtocolLibraries();

// The wrappers: the export's result, or 0 while unbound. They add no checks, messages or conversions.
void ProtoSetCommPortHandle(int handle);
void ProtoSetUnitAddress(int address);
#define QUOREL_KZR_WRAPPER(name, result, params, args) result Proto##name params;
#define QUOREL_KZR_NO_WRAPPER(name, result, params, args)
QUOREL_KZR_COMMON_EXPORTS(QUOREL_KZR_WRAPPER, QUOREL_KZR_NO_WRAPPER)
QUOREL_KZR_EXPORTS(QUOREL_KZR_WRAPPER)
#undef QUOREL_KZR_WRAPPER
#undef QUOREL_KZR_NO_WRAPPER
// Calls ProtocolInstance with a, b and a 32-bit out value starting at 0; the out value when the call
// returns non-zero, else 0. 0 while unbound.
int32_t ProtoProtocolInstance(int32_t a, int32_t b);
