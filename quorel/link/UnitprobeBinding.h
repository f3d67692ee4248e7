#pragma once

#include "unitprobe/UnitprobeExports.h"

#include <string>

class CSharedLibrary;

// The program's binding of the relay-type probe library Unitprobe: loaded once at start-up, its six exports
// looked up into the pointers p<Export> all or nothing, and called through wrappers that return 0 (or do
// nothing) while unbound.

// The probe library, null while not loaded. Not owned here: the loader keeps one library object.
extern CSharedLibrary* hUnitprobeDll;

#define QUOREL_UNITPROBE_EXPORT_POINTER(name, result, params, args) extern name##Fn* p##name;
QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_EXPORT_POINTER, QUOREL_UNITPROBE_EXPORT_POINTER)
#undef QUOREL_UNITPROBE_EXPORT_POINTER

// The file name the loader uses ("Unitprobe" is libUnitprobe.so in the program's folder). Tests point it at a
// library that is not there.
std::string& UnitprobeLibraryName();

// Loads Unitprobe and binds its six exports in order. 1 when all are bound; 0 otherwise, with the library
// released again. No message on any failure (the program ends without one).
int LoadUnitprobe();
// Releases the library when loaded and clears the handle and the pointers. Returns 1.
int UnloadUnitprobe();
void ClearUnitprobePointers();

int ProtoUnitprobeDllTest(int flag);
// Hand the probe the open port and the unit address it asks at.
void ProtoSetTypeCommPortHandle(int handle);
void ProtoSetTypeUnitAddress(int address);
// Asks the attached relay which family it is and fills the unit record's catalog number, CPU firmware version
// and serial number; returns the relay-type code (ERelayTypeCode), 0 while unbound.
int ProtoWhoAreYou(CUnitInfo* unit, void* mainWindow);
// Bracket the run: the probe's message object is made after the main window is shown and deleted at exit.
int ProtoInitializeMsgObj();
int ProtoDeleteMsgObj();
