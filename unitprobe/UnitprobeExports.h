#pragma once

// The six exports of the relay-type probe library Unitprobe, with their types, in binding order. Each row is
// NAME(export, result, (parameters), (arguments)); the two setters, whose wrappers return nothing, are marked
// SETTER instead of NAME. The probe library declares its exports with these types; the program binds them by
// name.

class CUnitInfo;

// clang-format off
#define QUOREL_UNITPROBE_EXPORTS(NAME, SETTER)                                                             \
    NAME(UnitprobeDllTest, int, (int flag), (flag)) /* 10 when flag is non-zero, else 20 */                \
    SETTER(SetTypeCommPortHandle, int, (int handle), (handle)) /* the open port; returns it */             \
    SETTER(SetTypeUnitAddress, int, (int address), (address))  /* returns it */                            \
    NAME(WhoAreYou, int, (CUnitInfo* unit, void* mainWindow), (unit, mainWindow)) /* relay-type code */    \
    NAME(InitializeMsgObj, int, (), ())                                                                    \
    NAME(DeleteMsgObj, int, (), ())
// clang-format on

#define QUOREL_UNITPROBE_EXPORT_TYPE(name, result, params, args) using name##Fn = result params;
QUOREL_UNITPROBE_EXPORTS(QUOREL_UNITPROBE_EXPORT_TYPE, QUOREL_UNITPROBE_EXPORT_TYPE)
#undef QUOREL_UNITPROBE_EXPORT_TYPE
