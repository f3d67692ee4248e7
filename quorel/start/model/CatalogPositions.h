#pragma once

// The coded positions of a KZR catalog number that the builders' rules name.
enum ECatalogPosition : int
{
    kPosStyle = 0,         // KZR6100X and KZR4300X: "8" ANSI, "9" IEC
    kPosAnalogInputs = 2,  // KZR6100
    kPosConfiguration = 3, // KZR6100X and KZR4300X ("E" sensitive earth); KZR6100 mounting
    kPosCurrentRange = 4,
    kPosControlVoltage = 5,
    kPosRearPort = 7,
    kPosProtocol = 13,
};
