#include "LogicalFunctions.h"

#include "FirmwareRules.h"
#include "LogicalInputNames.h"
#include "LogicalOutputNames.h"

#include <algorithm>
#include <cctype>

namespace
{
namespace inputs
{
// The conditions under which the input chooser offers an entry.
enum EInputCondition
{
    kAll,
    kTypes1To5,   // not on the KZR4300X family
    kAOrX,        // the KZR4300X family, or the later KZR6100X catalogs (first character 8 or 9)
    kAOrXWithSef, // as kAOrX, with the sensitive earth fault option (fourth character E)
    kX,           // the later KZR6100X catalogs only
    kSync,        // the synchronism-check model above firmware 1.92
    kLocal,       // the KZR4300X family, or types 2 to 5 above firmware 1.92
    kLatched,     // types 2 and above, firmware 4.1 or later, without the special firmware
    kUser16,      // types 2 and above, firmware 5.2 or later, without the special firmware
    kShifters,    // firmware 5.39 or later
};

struct CInputEntry
{
    int m_nCode;
    const char* m_szText;
    EInputCondition m_nCondition;
};

// Every logical-input chooser entry with its code; the string-table number where the entry is not in the
// dialog's own list.
constexpr CInputEntry kInputEntries[] = {
    {0, "52A:   Breaker Auxiliary Contact", kAOrX},                     // 45654
    {1, "52B:   Breaker Auxiliary Contact", kAOrX},                     // 45655
    {2, "43A (AR):   Reclose Function-Enable/Disable", kAOrX},          // 45656
    {3, "PH3 (3I):   Enables 51P/50P-1/50P-2", kAll},                   // template
    {4, "GRD (IN):   Enables 51N/50N-1/50N-2", kAll},                   // template
    {5, "SCC:   Spring Charging Contact", kAll},                        // template
    {6, "79S (O->I1):   Single Shot Reclosing", kAll},                  // template
    {7, "79M (O->I):   Multi-Shot Reclosing", kAll},                    // template
    {8, "TCM (TCS):   Trip Coil Monitoring", kAll},                     // template
    {9, "50-1 (I>>1):   Enables 50P-1 & 50N-1", kAll},                  // template
    {10, "50-2 (I>>2):   Enables 50P-2 & 50N-2", kAll},                 // template
    {11, "50-3 (I>>3):   Enables 50P-3 & 50N-3", kAll},                 // template
    {12, "ALT1:   Enables Alternate 1 Settings", kAll},                 // template
    {13, "ALT2:   Enables Alternate 2 Settings", kAll},                 // template
    {14, "ECI1:   Event Capture Initiated", kAll},                      // template
    {15, "ECI2:   Event Capture Initiated", kAll},                      // template
    {16, "WCI:   Waveform Capture Initiated", kAll},                    // 45382
    {17, "ZSC:   Enables Zone Sequence Coord", kAll},                   // template
    {18, "OPEN:   Initiates Trip Output", kAll},                        // template
    {19, "CLOSE:   Initiates Close Output", kAll},                      // template
    {20, "46 (Insc>):   Enables 46 Neg Seq Function", kAll},            // template
    {21, "67P (3I>->):   Enables 67P Pos Seq Function", kTypes1To5},    // template
    {22, "67N (IN>->):   Enables 67N Neg Seq Function", kTypes1To5},    // template
    {23, "ULI 1:   User Logical Input 1", kTypes1To5},                  // template
    {24, "ULI 2:   User Logical Input 2", kTypes1To5},                  // template
    {25, "ULI 3:   User Logical Input 3", kTypes1To5},                  // template
    {26, "ULI 4:   User Logical Input 4", kTypes1To5},                  // template
    {27, "ULI 5:   User Logical Input 5", kTypes1To5},                  // template
    {28, "ULI 6:   User Logical Input 6", kTypes1To5},                  // template
    {29, "ULI 7:   User Logical Input 7", kTypes1To5},                  // template
    {30, "ULI 8:   User Logical Input 8", kTypes1To5},                  // template
    {31, "ULI 9:   User Logical Input 9", kTypes1To5},                  // template
    {32, "CRI:   Clears Reclose and OC Counters", kAll},                // template
    {33, "ARCI:   Timed Reclose Block", kAOrX},                         // 45653
    {34, "TARC:   Initiate Trip and Auto Reclose", kAOrX},              // 45652
    {35, "SEF (IO>):   Sensitive Earth Fault Enable", kAOrXWithSef},    // 45657
    {36, "EXTBFI:   External Starter Input", kX},                       // 45651
    {37, "BFI:   Breaker Fail Initiate", kX},                           // 45650
    {38, "UDI:   User Display Input", kAll},                            // template
    {39, "25 (SYNC):   Enables Synchronous Check", kSync},              // 45658
    {40, "25 byp (SYNC byp):   Enables Synchronous Bypass", kSync},     // 45659
    {41, "LOCAL:   Dis Supervisory Control/Clears Forced I/O", kLocal}, // 45660
    {42, "TGT:   Resets Target LEDs", kLocal},                          // 45661
    {43, "SIA:   Reset Seal-in Alarms", kLocal},                        // 45662
    {44, "LIS1:   Latched Input Set 1", kLatched},                      // 51017
    {45, "LIS2:  Latched Input Set 2", kLatched},                       // 51018
    {46, "LIS3:  Latched Input Set 3", kLatched},                       // 51019
    {47, "LIS4:  Latched Input Set 4", kLatched},                       // 51020
    {48, "LIS5:  Latched Input Set 5", kLatched},                       // 51021
    {49, "LIS6:  Latched Input Set 6", kLatched},                       // 51022
    {50, "LIS7:  Latched Input Set 7", kLatched},                       // 51023
    {51, "LIS8:  Latched Input Set 8", kLatched},                       // 51024
    {52, "LIR1:  Latched Input Reset 1 ", kLatched},                    // 51025
    {53, "LIR2:  Latched Input Reset 2", kLatched},                     // 51026
    {54, "LIR3:  Latched Input Reset 3", kLatched},                     // 51027
    {55, "LIR4:  Latched Input Reset 4", kLatched},                     // 51028
    {56, "LIR5:  Latched Input Reset 5", kLatched},                     // 51029
    {57, "LIR6:  Latched Input Reset 6", kLatched},                     // 51030
    {58, "LIR7:  Latched Input Reset 7", kLatched},                     // 51031
    {59, "LIR8:  Latched Input Reset 8", kLatched},                     // 51032
    {60, "TR_SET: Hot Hold Set", kLatched},                             // 51033
    {61, "TR_RST: Hot Hold Reset", kLatched},                           // 51034
    {62, "ULI10:   User Logical Input 10", kUser16},                    // 194
    {63, "ULI11:   User Logical Input 11", kUser16},                    // 195
    {64, "ULI12:   User Logical Input 12", kUser16},                    // 196
    {65, "ULI13:   User Logical Input 13", kUser16},                    // 197
    {66, "ULI14:   User Logical Input 14", kUser16},                    // 198
    {67, "ULI15:   User Logical Input 15", kUser16},                    // 199
    {68, "ULI16:   User Logical Input 16", kUser16},                    // 200
    {69, "46A (Insc>A): Enables 46 Neg Seq Function", kUser16},         // 50494
    {70, "SWSET: Switch Active Settings Input", kShifters},             // 50498
    {71, "SHIFT_A:Barrel Shifter A Input", kShifters},                  // 50499
    {72, "SHIFT_B:Barrel Shifter B Input", kShifters},                  // 50500
    {255, "----:   Entry not used", kAll},                              // template
};
} // namespace inputs

namespace outputs
{
// The conditions under which the output chooser offers an entry.
enum EOutputCondition
{
    kTemplate,          // the dialog's own list, every relay type
    kTemplate6100,      // the dialog's own list on relay types 1 to 5 only
    kTemplate4300X,     // the KZR4300X family's list only
    kTypes2To5,         // breaker failure trip and retrip
    kSefTypes,          // types 3, 4, 7 and 8
    kEvery,             // every relay
    k32Elements,        // types 2 to 5 above firmware 1.79
    kType5,             // the synchronism-check model
    kSlowBreaker,       // the KZR4300X family, or types 2 to 5 above firmware 1.92
    kUndervoltageBlock, // the KZR4300X family, or types 2 to 5 above firmware 3.19
    kLatched,           // from here on: types 2 and above without the special firmware, firmware 4.1 or later
    kRemoteDisable,     // ... above 4.13 up to 4.15, or 5.29 or later
    kDistance,          // ... 5.0 or later
    kTargets,           // ... 5.1 or later
    kTargetsOci,        // ... 5.1 or later with the front-panel option
    kUser16,            // ... 5.2 or later
    kShifters,          // ... 5.39 or later
};

struct COutputEntry
{
    int m_nCode;
    const char* m_szText;
    EOutputCondition m_nCondition;
};

// Every logical-output chooser entry with its code; the string-table number where the entry is not in the
// dialog's own list.
constexpr COutputEntry kOutputEntries[] = {
    {255, "----:   Entry not used", kTemplate},
    {0, "TRIP:    Actuated by Enabled OC Functions", kTemplate},
    {1, "CLOSE :   Actuated by Reclosing Function", kTemplate},
    {2, "ALARM (IRF):   Self Check Alarm", kTemplate},
    {26, "BFA :   Breaker Failure Alarm", kTemplate6100},
    {26, "BFA:   Breaker Failure Alarm", kTemplate4300X},
    {21, "TCFA:   Trip Circuit Failure Alarm", kTemplate},
    {25, "79LOA (O->ILO):   Recloser Lockout Alarm", kTemplate},
    {22, "TCC:   Tap Changer Cutout Contact", kTemplate},
    {24, "PUA (I>Is):   Overcurrent Pickup Alarm", kTemplate},
    {11, "51P (3I>):   Phase Time OC Trip Alarm", kTemplate},
    {12, "51N (IN>):   Grd Time OC Trip Alarm", kTemplate},
    {4, "46 (Insc>):   Neg Seq Time OC Trip Alarm", kTemplate},
    {5, "50P-1 (3I>>1):   1st Phase Inst OC Trip Alarm", kTemplate},
    {6, "50N-1 (IN>>1):   1st Grd Inst OC Trip Alarm", kTemplate},
    {7, "50P-2 (3I>>2):   2nd Phase Inst OC Trip Alarm", kTemplate},
    {8, "50N-2 (IN>>2):   2nd Grd Inst OC Trip Alarm", kTemplate},
    {9, "50P-3 (3I>>3):   3rd Phase Inst OC Trip Alarm", kTemplate},
    {10, "50N-3 (IN>>3):   3rd Grd Inst OC Trip Alarm", kTemplate},
    {14, "67P (3I>->):   Pos Seq Dir Time OC Trip Alarm", kTemplate6100},
    {15, "67N (IN>->):   Neg Seq Dir Time OC Trip Alarm", kTemplate6100},
    {18, "PATA (L1TA):   Phase A LED Target Alarm", kTemplate},
    {19, "PBTA (L2TA):   Phase B LED Target Alarm", kTemplate},
    {20, "PCTA (L3TA):   Phase C LED Target Alarm", kTemplate},
    {16, "81S-1 (f<1):   Frequency Load Shed Trip", kTemplate6100},
    {17, "81R-1 (f>1):   Freq Load Restoration Closure", kTemplate6100},
    {81, "81O-1 (f>fs1):   Overfrequency Alarm", kTemplate6100},
    {3, "27-1P (U<):   Single Phase Undervoltage Alarm", kTemplate},
    {13, "59 (U>):   Single Phase Overvoltage Alarm", kTemplate6100},
    {23, "79DA (O->IDA):   Recloser Disabled Alarm", kTemplate},
    {31, "79CA1 (O->I-1):   Recloser Counter 1 Alarm", kTemplate},
    {34, "OCTC (I>TC):   Overcurrent Trip Counter Alarm", kTemplate},
    {30, "KSI:   KSI Summation Alarm", kTemplate},
    {27, "PDA:   Phase Current Demand Alarm", kTemplate},
    {28, "NDA:   Neutral Current Demand Alarm", kTemplate},
    {78, "PVArA:   Pos 3 Phase kiloVAr Alarm", kTemplate},
    {79, "NVArA:   Neg 3 Phase kiloVAr Alarm", kTemplate},
    {80, "LOADA:  Load Current Alarm", kTemplate},
    {35, "50-1D (I>>1D):    50-1 Inst OC Disabled Alarm", kTemplate},
    {33, "LPFA:     Low Power Factor Alarm", kTemplate},
    {32, "HPFA:    High Power Factor Alarm", kTemplate},
    {38, "ZSC:      Zone Seq Coord Enabled Indicator", kTemplate},
    {36, "50-2D (I>>2D):   50-2 Inst OC Disabled Alarm", kTemplate},
    {127, "50-3D (I>>3D):   50-3 Inst OC Disabled Alarm,", kTemplate6100},
    {29, "BFUA:    Blown Fuse Alarm", kTemplate},
    {37, "STCA:    Settings Table Changed Alarm", kTemplate},
    {39, "PH3-D (3I>D):   Phase Control Disabled Alarm", kTemplate},
    {40, "GRD-D (IN>D):  Ground Control Disabled Alarm", kTemplate},
    {41, "32PA (3I>->Is):     67P Pickup Alarm", kTemplate6100},
    {42, "32NA (IN>->Is):     67N Pickup Alarm", kTemplate6100},
    {43, "27-3P (3U<):    Three Phase Undervoltage Alarm", kTemplate},
    {44, "VarDA:   Three Phase kVar Demand Alarm", kTemplate},
    {45, "79CA2 (O->I-2) :  Recloser Counter 2 Alarm", kTemplate},
    {46, "TRIPA (TRIPL1):   Phase A Trip", kTemplate},
    {47, "TRIPB (TRIPL2):   Phase B Trip", kTemplate},
    {48, "TRIPC (TRIPL3):   Phase C Trip", kTemplate},
    {49, "27-1P* (U<*):   Single Ph Undervoltage Alarm", kTemplate},
    {50, "46* (Insc*):        Neg Seq Time OC Trip Alarm", kTemplate},
    {51, "50P-1* (3I>>1*):   1st Phase Inst OC Trip Alm", kTemplate},
    {52, "50N-1* (IN>>1*):   1st Grd Inst OC Trip Alarm", kTemplate},
    {53, "50P-2* (3I>>2*):   2nd Phase Inst OC Trip Alarm", kTemplate},
    {54, "50N-2* (IN>>2*):   2nd Grd Inst OC Trip Alarm", kTemplate},
    {55, "50P-3* (3I>>3*):   3rd Phase Inst OC Trip Alarm", kTemplate},
    {56, "50N-3* (IN>>3*):   3rd Grd Inst OC Trip Alarm", kTemplate},
    {57, "51P* (3I>*):      Phase Time OC Trip Alarm", kTemplate},
    {58, "51N* (IN>*):     Grd Time OC Trip Alarm", kTemplate},
    {59, "59* (U>*):        Single Phase Overvoltage Alarm", kTemplate6100},
    {60, "67P* (3I>->*):      Pos Seq Dir Time OC Trip Alarm", kTemplate6100},
    {61, "67N* (IN>->*):      Neg Seq Dir Time OC Trip Alarm", kTemplate6100},
    {62, "81S-1* (f<1*):   Frequency Load Shed Trip", kTemplate6100},
    {63, "81R-1* (f>1*):   Freq Load Restoration Closure", kTemplate6100},
    {64, "81O-1* (f>fs1*):   Overfrequency Alarm", kTemplate6100},
    {65, "27-3P* (3U<*):   Three Phase Undervoltage Alarm", kTemplate},
    {66, "TRIPA* (TRIPL1*):  Phase A Trip", kTemplate},
    {67, "TRIPB* (TRIPL2*):  Phase B Trip", kTemplate},
    {68, "TRIPC* (TRIPL3*):  Phase C Trip", kTemplate},
    {69, "ULO 1:    User Logical Output 1", kTemplate6100},
    {70, "ULO 2:    User Logical Output 2", kTemplate6100},
    {71, "ULO 3:    User Logical Output 3", kTemplate6100},
    {72, "ULO 4:    User Logical Output 4", kTemplate6100},
    {73, "ULO 5:    User Logical Output 5", kTemplate6100},
    {74, "ULO 6:    User Logical Output 6", kTemplate6100},
    {75, "ULO 7:    User Logical Output 7", kTemplate6100},
    {76, "ULO 8:    User Logical Output 8", kTemplate6100},
    {77, "ULO 9:    User Logical Output 9", kTemplate6100},
    {83, "81S-2 (f<2):    Frequency Load Shed Trip", kTemplate6100},
    {84, "81R-2 (f>2):    Freq Load Restoration Closure", kTemplate6100},
    {82, "81O-2 (f>fs2):    Overfrequency Alarm", kTemplate6100},
    {86, "81S-2* (f<2*):   Frequency Load Shed Trip", kTemplate6100},
    {87, "81R-2* (f>2*):   Freq Load Restoration Closure", kTemplate6100},
    {85, "81O-2* (f>fs2*):   Overfrequency Alarm", kTemplate6100},
    {88, "CLTA:     Cold Load Timer Alarm", kTemplate},
    {89, "PWatt1:  Positive Watt Alarm 1", kTemplate},
    {90, "PWatt2:  Positive Watt Alarm 2", kTemplate},
    {91, "79CA1* (O->I-1*):  Recloser Counter 1 Alarm", kTemplate},
    {92, "79CA2* (O->I-2*):  Recloser Counter 2 Alarm", kTemplate},
    {96, "BFT :   Breaker Failure Trip", kTypes2To5},                             // 45663
    {98, "BFT* :   Breaker Failure Trip Alarm", kTypes2To5},                      // 45665
    {97, "ReTrp :   Breaker Failure ReTrip", kTypes2To5},                         // 45664
    {99, "ReTrp* :   Breaker Failure ReTrip Alarm", kTypes2To5},                  // 45666
    {94, "SEF (IO>):   Sensitive Earth Fault Trip", kSefTypes},                   // 45667
    {93, "SEF* (IO>*):   Sensitive Earth Fault Trip", kSefTypes},                 // 45668
    {95, "BZA:   Bus Zone Alarm", kSefTypes},                                     // 45669
    {104, "BFA* :   Breaker Failure Alarm", kEvery},                              // 45670
    {100, "32P-2 (I1->):   Phase Power Directional Alarm", k32Elements},          // 45671
    {101, "32N-2 (I2->):   Neutral Power Directional Alarm", k32Elements},        // 45672
    {102, "32P-2* (I1->*):   Phase Power Directional Alarm", k32Elements},        // 45673
    {103, "32N-2* (I2->*):   Neutral Power Directional Alarm", k32Elements},      // 45674
    {105, "25* (SYNC*):   Synchronous Check Alarm", kType5},                      // 45675
    {106, "25 (SYNC):   Synchronous Check Alarm", kType5},                        // 45676
    {107, "SBA:   Slow Breaker Alarm", kSlowBreaker},                             // 45677
    {108, "79V:   Undervoltage Block", kUndervoltageBlock},                       // 45789
    {109, "RClin:   Circuit Breaker Close Init", kUndervoltageBlock},             // 45790
    {110, "59G (UO>):  Zero Sequence Overvoltage Alarm", kLatched},               // 51049
    {111, "59G* (UO>*):     Zero Sequence  Overvoltage Alarm", kLatched},         // 51050
    {112, "LO1:   Latched Output 1", kLatched},                                   // 51035
    {113, "LO2:   Latched Output 2", kLatched},                                   // 51036
    {114, "LO3:   Latched Output 3", kLatched},                                   // 51037
    {115, "LO4:   Latched Output 4", kLatched},                                   // 51038
    {116, "LO5:   Latched Output 5", kLatched},                                   // 51039
    {117, "LO6:   Latched Output 6", kLatched},                                   // 51040
    {118, "LO7:   Latched Output 7", kLatched},                                   // 51041
    {119, "LO8:   Latched Output 8", kLatched},                                   // 51042
    {120, "TR_ON: Hot Hold ON", kLatched},                                        // 51043
    {121, "TR_OFF: Hot Hold  OFF", kLatched},                                     // 51045
    {122, "TR_TAG: Hot Hold Tag ", kLatched},                                     // 51044
    {165, "REMOTE-D:Remote Control Disabled if asserted", kRemoteDisable},        // 248
    {123, "59-3P (OV3): Three  Phase Overvoltage Alarm.", kDistance},             // 51053
    {124, "59-3P* (OV3*): Three  Phase Overvoltage Alarm.", kDistance},           // 51054
    {125, "47 (U2>): Negative Sequence Overvoltage Alarm", kDistance},            // 51051
    {126, "47*  (U2>*): Negative Sequence Overvoltage Alarm", kDistance},         // 51052
    {128, "21P-1(Ph Dist -1): Phase Distance Alarm #1", kDistance},               // 137
    {129, "21P-1* (Ph Dist -1*):Phase Distance Sealed -in Alarm #1", kDistance},  // 138
    {130, "21P-2(Ph Dist -2): Phase Distance Alarm #2", kDistance},               // 139
    {131, "21P-2* (Ph Dist -2*): Phase Distance Sealed -in Alarm #2", kDistance}, // 140
    {132, "21P-3(Ph Dist -3): Phase Distance Alarm #3", kDistance},               // 141
    {133, "21P-3* (Ph Dist -3*): Phase Distance Sealed -in Alarm #3", kDistance}, // 142
    {134, "21P-4(Ph Dist -4): Phase Distance Alarm #4", kDistance},               // 143
    {135, "21P-4* (Ph Dist -4*): Phase Distance Sealed -in Alarm #4", kDistance}, // 144
    {151, "SEFT:    Sensitive Earth Fault Target", kTargets},                     // 175
    {143, "NTA: Neutral Target Alarm", kTargets},                                 // 155
    {144, "TimeT: Time Target ", kTargets},                                       // 160
    {145, "InstT: Instantaneous Target", kTargets},                               // 159
    {147, "FreqT: Frequency Target ", kTargets},                                  // 156
    {148, "DirT: Directional Target", kTargets},                                  // 161
    {149, "VoltT: Voltage Target  ", kTargets},                                   // 162
    {150, "DistT: Distance Target ", kTargets},                                   // 163
    {142, "TripT: Trip Target  ", kTargets},                                      // 154
    {136, "C1 Selected:", kTargetsOci},                                           // 164
    {137, "C2 Selected:", kTargetsOci},                                           // 165
    {138, "C3 Selected:", kTargetsOci},                                           // 166
    {139, "C4 Selected:", kTargetsOci},                                           // 167
    {140, "C5 Selected:", kTargetsOci},                                           // 168
    {141, "C6 Selected:", kTargetsOci},                                           // 169
    {146, "NegSeqT: Negative Sequence Target", kTargetsOci},                      // 158
    {152, "ULO10:    User Logical Output 10", kUser16},                           // 50310
    {153, "ULO11:    User Logical Output 11", kUser16},                           // 50311
    {154, "ULO12:    User Logical Output 12", kUser16},                           // 50312
    {155, "ULO13:    User Logical Output 13", kUser16},                           // 50313
    {156, "ULO14:    User Logical Output 14", kUser16},                           // 50314
    {157, "ULO15:    User Logical Output 15", kUser16},                           // 50315
    {158, "ULO16:    User Logical Output 16", kUser16},                           // 50316
    {163, "46A  (Insc>A): Neg Seq Time OC Alarm", kUser16},                       // 50495
    {164, "46A*  (Insc>A*): Neg Seq Time OC Alarm", kUser16},                     // 50496
    {159, "LBLL: Live Bus Live Line", kUser16},                                   // 240
    {160, "LBDL:Live Bus Dead Line", kUser16},                                    // 242
    {161, "DBLL: Dead Bus Live Line", kUser16},                                   // 241
    {162, "DBDL:Dead Bus Dead Line", kUser16},                                    // 243
    {166, "PRIM-ON:Primary Active", kShifters},                                   // 50502
    {167, "ALT1-ON: ALT1 Active", kShifters},                                     // 50503
    {168, "ALT2-ON: ALT2 Active", kShifters},                                     // 50504
    {169, "SHIFTA_1::Barrel Shifter A Output 1", kShifters},                      // 50505
    {170, "SHIFTA_2:Barrel Shifter A Output 2", kShifters},                       // 50506
    {171, "SHIFTA_3:Barrel Shifter A Output 3", kShifters},                       // 50507
    {172, "SHIFTA_4:Barrel Shifter A Output 4", kShifters},                       // 50508
    {173, "SHIFTB_1:Barrel Shifter B Output 1", kShifters},                       // 50509
    {174, "SHIFTB_2:Barrel Shifter B Output 2", kShifters},                       // 50510
    {175, "SHIFTB_3:Barrel Shifter B Output 3", kShifters},                       // 50511
    {176, "SHIFTB_4:Barrel Shifter B Output 4", kShifters},                       // 50512
};
} // namespace outputs

bool Is4300X(const CLogicalProfile& p)
{
    return UsesKzr4300XNames(p.m_nRelayType);
}

char CatalogChar(const CLogicalProfile& p, size_t n)
{
    return n < p.m_strCatalog.size() ? p.m_strCatalog[n] : '\0';
}

bool LaterCatalog(const CLogicalProfile& p)
{
    return !Is4300X(p) && (CatalogChar(p, 0) == '8' || CatalogChar(p, 0) == '9');
}

bool LaterModelPlain(const CLogicalProfile& p)
{
    return p.m_nRelayType >= kKzr6100X && !p.m_bSpecialFirmware;
}

bool Offers(const CLogicalProfile& p, inputs::EInputCondition nCondition)
{
    using namespace inputs;
    const float fw = p.m_fFirmware;
    switch (nCondition)
    {
    case kAll:
        return true;
    case kTypes1To5:
        return !Is4300X(p);
    case kAOrX:
        return Is4300X(p) || LaterCatalog(p);
    case kAOrXWithSef:
        return (Is4300X(p) || LaterCatalog(p)) && CatalogChar(p, 3) == 'E';
    case kX:
        return LaterCatalog(p);
    case kSync:
        return p.m_nRelayType == kKzr6100XSYCH && LogicAbove(fw, kFirmwareLogicSyncLocal);
    case kLocal:
        return Is4300X(p) || (p.m_nRelayType >= kKzr6100X && LogicAbove(fw, kFirmwareLogicSyncLocal));
    case kLatched:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicLatched);
    case kUser16:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicUser16);
    case kShifters:
        return LogicReaches(fw, kFirmwareLogicShifters);
    }
    return false;
}

bool Offers(const CLogicalProfile& p, outputs::EOutputCondition nCondition)
{
    using namespace outputs;
    const float fw = p.m_fFirmware;
    const int nType = p.m_nRelayType;
    const bool bTypes2To5 = nType >= kKzr6100X && nType <= kKzr6100XSYCH;
    switch (nCondition)
    {
    case kTemplate:
    case kEvery:
        return true;
    case kTemplate6100:
        return !Is4300X(p);
    case kTemplate4300X:
        return Is4300X(p);
    case kTypes2To5:
        return bTypes2To5;
    case kSefTypes:
        return nType == kKzr6100XSE || nType == kKzr6100XSEV || nType == kKzr4300XSE || nType == kKzr4300XSEV;
    case k32Elements:
        return bTypes2To5 && LogicAbove(fw, kFirmwareLogic32Elements);
    case kType5:
        return nType == kKzr6100XSYCH;
    case kSlowBreaker:
        return Is4300X(p) || (bTypes2To5 && LogicAbove(fw, kFirmwareLogicSyncLocal));
    case kUndervoltageBlock:
        return Is4300X(p) || (bTypes2To5 && LogicAbove(fw, kFirmwareLogicUndervoltage));
    case kLatched:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicLatched);
    case kRemoteDisable:
        return LaterModelPlain(p) && LogicOffersRemoteDisable(fw);
    case kDistance:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicDistance);
    case kTargets:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicTargets);
    case kTargetsOci:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicTargets) && p.m_bOciOption;
    case kUser16:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicUser16);
    case kShifters:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicShifters);
    }
    return false;
}

// The order of a sorted drop-down list: letters compared without regard to case.
bool ShownBefore(const CLogicalChoice& a, const CLogicalChoice& b)
{
    return std::lexicographical_compare(a.m_strText.begin(), a.m_strText.end(), b.m_strText.begin(), b.m_strText.end(),
                                        [](unsigned char x, unsigned char y)
                                        { return std::tolower(x) < std::tolower(y); });
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void SortAndDeduplicate(std::vector<CLogicalChoice>& choices)
{
    std::stable_sort(choices.begin(), choices.end(), ShownBefore);
    auto same = [](const CLogicalChoice& a, const CLogicalChoice& b) { return a.m_strText == b.m_strText; };
    choices.erase(std::unique(choices.begin(), choices.end(), same), choices.end());
}
} // namespace

int LogicalInputSearchLength(const CLogicalProfile& profile, ELogicalInputUse use)
{
    if (use == ELogicalInputUse::kInputMap && Is4300X(profile))
        return 62;
    if (LogicReaches(profile.m_fFirmware, kFirmwareLogicShifters))
        return 73;
    if (LogicReaches(profile.m_fFirmware, kFirmwareLogicUser16) && LaterModelPlain(profile))
        return 70;
    return 62;
}

std::vector<CLogicalChoice> CLogicalFunctionList::InputCandidates(const CLogicalProfile& profile)
{
    std::vector<CLogicalChoice> choices;
    for (const inputs::CInputEntry& entry : inputs::kInputEntries)
        if (Offers(profile, entry.m_nCondition))
            choices.push_back({entry.m_szText, entry.m_nCode});
    SortAndDeduplicate(choices);
    return choices;
}

std::vector<CLogicalChoice> CLogicalFunctionList::OutputCandidates(const CLogicalProfile& profile)
{
    std::vector<CLogicalChoice> choices;
    for (const outputs::COutputEntry& entry : outputs::kOutputEntries)
        if (Offers(profile, entry.m_nCondition))
            choices.push_back({entry.m_szText, entry.m_nCode});
    SortAndDeduplicate(choices);
    return choices;
}

CLogicalFunctionList CLogicalFunctionList::Inputs(const CLogicalProfile& profile, ELogicalInputUse use)
{
    CLogicalFunctionList list;
    list.m_nRelayType = profile.m_nRelayType;
    list.m_nSearch = LogicalInputSearchLength(profile, use);
    // A function beyond the searched names would be stored as "not used": it is not offered.
    for (CLogicalChoice& choice : InputCandidates(profile))
        if (LogicalInputCode(NameOfChoice(choice.m_strText).c_str(), list.m_nSearch) == choice.m_nCode)
            list.m_choices.push_back(std::move(choice));
    return list;
}

CLogicalFunctionList CLogicalFunctionList::Outputs(const CLogicalProfile& profile)
{
    CLogicalFunctionList list;
    list.m_bOutputs = true;
    list.m_nRelayType = profile.m_nRelayType;
    list.m_nSearch = LogicalOutputSearchLength(profile.m_nRelayType, profile.m_fFirmware, profile.m_bSpecialFirmware);
    // A function that the relay type's table or the firmware's searched names lack would be stored as "unmapped":
    // it is not offered.
    for (CLogicalChoice& choice : OutputCandidates(profile))
        if (LogicalOutputCode(list.m_nRelayType, NameOfChoice(choice.m_strText), list.m_nSearch) == choice.m_nCode)
            list.m_choices.push_back(std::move(choice));
    return list;
}

int CLogicalFunctionList::Preselect(const std::string& text) const
{
    for (size_t n = 0; n < m_choices.size(); ++n)
        if (NameOfChoice(m_choices[n].m_strText) == text)
            return static_cast<int>(n);
    for (size_t n = 0; n < m_choices.size(); ++n)
        if (StartsWithNoCase(m_choices[n].m_strText, text))
            return static_cast<int>(n);
    return -1;
}

int CLogicalFunctionList::CodeOf(const std::string& name) const
{
    if (!name.empty() && name[0] == '-')
        return kNotUsed;
    for (const CLogicalChoice& choice : m_choices)
        if (NameOfChoice(choice.m_strText) == name)
            return choice.m_nCode;
    return kNotUsed;
}

std::string CLogicalFunctionList::NameOf(int code) const
{
    if (code == kNotUsed || (m_bOutputs && code > kNotUsed))
        return "----";
    const char* name = nullptr;
    if (m_bOutputs)
        name = LogicalOutputName(m_nRelayType, code);
    else if (code >= 0 && code < kLogicalInputNames)
        name = g_LogicalInputNames[code]; // every relay type shows the first table's names
    return name != nullptr ? name : kUnknownLogicalFunction;
}

std::string CLogicalFunctionList::NameOfChoice(const std::string& text)
{
    return text.substr(0, text.find(':'));
}
