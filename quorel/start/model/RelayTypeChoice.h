#pragma once

// The relay types the off-line start offers in combo box 1001, in its order; the KZR ones have a catalog-number
// builder of the program, the others are built by their family's plug-in.
enum ERelayTypeChoice : int
{
    kChoiceKzr6100 = 0,
    kChoiceKzr6100X = 1,
    kChoiceVyr6100 = 2,
    kChoiceVyr6100X = 3,
    kChoiceKzr4300X = 4,
    kChoiceLmox = 5,
};
