#pragma once

#include "platform/Export.h"
#include "unitprobe/UnitprobeExports.h"

// Unitprobe: the relay-type probe library. The program loads it at start-up, hands it the open port and the
// unit address, and asks it which relay family answers there. It asks the relay itself over the frame
// protocol, reading the unit identity (3-0-0) and the catalog number, firmware and serial number (3-0-2).

// 10 when flag is non-zero, else 20; tells a caller that the library answers.
QUOREL_EXPORT_C int UnitprobeDllTest(int flag);
// The open port to ask on (-1: none); returns it. The probe never opens, closes or reconfigures the port.
QUOREL_EXPORT_C int SetTypeCommPortHandle(int handle);
// The unit address to ask at; returns it.
QUOREL_EXPORT_C int SetTypeUnitAddress(int address);
// Asks the relay which family it is. A KZR relay gives 1 (3 when its catalog number is of the KZR4300X model,
// "820"), a VYR relay 2; nothing answering gives 0; a relay that answers its identity but not its catalog
// number and versions, a relay of a family this probe does not know, or a link lock that another program
// holds past its wait gives 100. On 1, 2 or 3 the unit record's
// catalog number (its first eight characters, '-', the rest), CPU firmware version and serial number are
// filled; on any other code the record is left as it was. mainWindow is not used. Takes the machine-wide link
// lock around each exchange; blocks for up to the port's time-outs, four attempts per read.
QUOREL_EXPORT_C int WhoAreYou(CUnitInfo* unit, void* mainWindow);
// Make and delete the probe's link object; WhoAreYou makes it when it is missing. Both return 1.
QUOREL_EXPORT_C int InitializeMsgObj();
QUOREL_EXPORT_C int DeleteMsgObj();
