/*
 * Builds the lists from which a relay's logical inputs and outputs are chosen, and converts
 * between codes, short names and list texts. Two fixed tables give each entry a code, a text and a
 * condition; Offers tests the condition against the relay profile, then the candidates are sorted,
 * cleared of equal texts and kept only if their short name looks up to the same code again. The
 * short name is the text before the first colon. A finished list remembers its relay type and
 * direction, because NameOf needs them to pick a name table.
 */
#include "LogicalFunctions.h"

#include "FirmwareRules.h"
#include "LogicalInputNames.h"
#include "LogicalOutputNames.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <cctype>

namespace
{
// A chooser entry's text: written here where the entry is in the dialog's own list, else the string number of
// its text in the program's string table.
struct CEntryText
{
    // Null marks an entry whose text is in the string table; Text() decides by this pointer alone.
    const char* m_szText = nullptr;
    // Stays 0 and unused when the text is written in the table.
    unsigned m_nString = 0;

    // Neither constructor is explicit, so a table row can give a bare literal or a bare number and
    // the type of that value selects the source. A plain 0 would fit both constructors and would
    // not compile.
    constexpr CEntryText(const char* szText) : m_szText(szText) {}
    constexpr CEntryText(unsigned nString) : m_nString(nString) {}

    // The string table is read on each call and not when the tables are built, which lets the
    // tables be compile-time constants.
    std::string Text() const { return m_szText ? std::string(m_szText) : LoadString(m_nString); }
};

namespace inputs
{
// The conditions under which the input chooser offers an entry.
enum EInputCondition
{
    // The enumerators are unscoped and several names, such as kLatched and kShifters, occur again
    // in the outputs namespace with other conditions. The two namespaces keep them apart.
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

// The type of m_nCondition selects the overload of Offers, so an input row cannot be judged by the
// output rules by mistake.
struct CInputEntry
{
    // The value stored for the function. Inputs() also requires it to be the code found for the
    // entry's short name.
    int m_nCode;
    CEntryText m_text;
    EInputCondition m_nCondition;
};

// Every logical-input chooser entry with its code; an entry that is not in the dialog's own list is read from the
// string table by its number.
constexpr CInputEntry kInputEntries[] = {
    {0, 45654, kAOrX},
    {1, 45655, kAOrX},
    {2, 45656, kAOrX},
    {3, "PH3 (3I):   Enables 51P/50P-1/50P-2", kAll},
    {4, "GRD (IN):   Enables 51N/50N-1/50N-2", kAll},
    {5, "SCC:   Spring Charging Contact", kAll},
    {6, "79S (O->I1):   Single Shot Reclosing", kAll},
    {7, "79M (O->I):   Multi-Shot Reclosing", kAll},
    {8, "TCM (TCS):   Trip Coil Monitoring", kAll},
    {9, "50-1 (I>>1):   Enables 50P-1 & 50N-1", kAll},
    {10, "50-2 (I>>2):   Enables 50P-2 & 50N-2", kAll},
    {11, "50-3 (I>>3):   Enables 50P-3 & 50N-3", kAll},
    {12, "ALT1:   Enables Alternate 1 Settings", kAll},
    {13, "ALT2:   Enables Alternate 2 Settings", kAll},
    {14, "ECI1:   Event Capture Initiated", kAll},
    {15, "ECI2:   Event Capture Initiated", kAll},
    {16, 45382, kAll},
    {17, "ZSC:   Enables Zone Sequence Coord", kAll},
    {18, "OPEN:   Initiates Trip Output", kAll},
    {19, "CLOSE:   Initiates Close Output", kAll},
    {20, "46 (Insc>):   Enables 46 Neg Seq Function", kAll},
    {21, "67P (3I>->):   Enables 67P Pos Seq Function", kTypes1To5},
    {22, "67N (IN>->):   Enables 67N Neg Seq Function", kTypes1To5},
    {23, "ULI 1:   User Logical Input 1", kTypes1To5},
    {24, "ULI 2:   User Logical Input 2", kTypes1To5},
    {25, "ULI 3:   User Logical Input 3", kTypes1To5},
    {26, "ULI 4:   User Logical Input 4", kTypes1To5},
    {27, "ULI 5:   User Logical Input 5", kTypes1To5},
    {28, "ULI 6:   User Logical Input 6", kTypes1To5},
    {29, "ULI 7:   User Logical Input 7", kTypes1To5},
    {30, "ULI 8:   User Logical Input 8", kTypes1To5},
    {31, "ULI 9:   User Logical Input 9", kTypes1To5},
    {32, "CRI:   Clears Reclose and OC Counters", kAll},
    {33, 45653, kAOrX},
    {34, 45652, kAOrX},
    {35, 45657, kAOrXWithSef},
    {36, 45651, kX},
    {37, 45650, kX},
    {38, "UDI:   User Display Input", kAll},
    {39, 45658, kSync},
    {40, 45659, kSync},
    {41, 45660, kLocal},
    {42, 45661, kLocal},
    {43, 45662, kLocal},
    {44, 51017, kLatched},
    {45, 51018, kLatched},
    {46, 51019, kLatched},
    {47, 51020, kLatched},
    {48, 51021, kLatched},
    {49, 51022, kLatched},
    {50, 51023, kLatched},
    {51, 51024, kLatched},
    {52, 51025, kLatched},
    {53, 51026, kLatched},
    {54, 51027, kLatched},
    {55, 51028, kLatched},
    {56, 51029, kLatched},
    {57, 51030, kLatched},
    {58, 51031, kLatched},
    {59, 51032, kLatched},
    {60, 51033, kLatched},
    {61, 51034, kLatched},
    {62, 194, kUser16},
    {63, 195, kUser16},
    {64, 196, kUser16},
    {65, 197, kUser16},
    {66, 198, kUser16},
    {67, 199, kUser16},
    {68, 200, kUser16},
    {69, 50494, kUser16},
    {70, 50498, kShifters},
    {71, 50499, kShifters},
    {72, 50500, kShifters},
    {255, "----:   Entry not used", kAll},
};
} // namespace inputs

namespace outputs
{
// The conditions under which the output chooser offers an entry.
enum EOutputCondition
{
    // Behaves exactly like kEvery in Offers. The two differ only in where the entry's text comes
    // from.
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

// The output rows are not in code order (255 comes first, then 0, 1, 2, 26), so a code must not be
// used as an index into this table.
struct COutputEntry
{
    // May occur in two rows if their conditions exclude each other. Code 26 does: one row is for
    // types 1 to 5, the other for the KZR4300X family, and the short names differ by a space, "BFA
    // " from "BFA :" and "BFA" from "BFA:". Spacing before a colon is thus part of the name that
    // is looked up.
    int m_nCode;
    CEntryText m_text;
    EOutputCondition m_nCondition;
};

// Every logical-output chooser entry with its code; an entry that is not in the dialog's own list is read from
// the string table by its number.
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
    {96, 45663, kTypes2To5},
    {98, 45665, kTypes2To5},
    {97, 45664, kTypes2To5},
    {99, 45666, kTypes2To5},
    {94, 45667, kSefTypes},
    {93, 45668, kSefTypes},
    {95, 45669, kSefTypes},
    {104, 45670, kEvery},
    {100, 45671, k32Elements},
    {101, 45672, k32Elements},
    {102, 45673, k32Elements},
    {103, 45674, k32Elements},
    {105, 45675, kType5},
    {106, 45676, kType5},
    {107, 45677, kSlowBreaker},
    {108, 45789, kUndervoltageBlock},
    {109, 45790, kUndervoltageBlock},
    {110, 51049, kLatched},
    {111, 51050, kLatched},
    {112, 51035, kLatched},
    {113, 51036, kLatched},
    {114, 51037, kLatched},
    {115, 51038, kLatched},
    {116, 51039, kLatched},
    {117, 51040, kLatched},
    {118, 51041, kLatched},
    {119, 51042, kLatched},
    {120, 51043, kLatched},
    {121, 51045, kLatched},
    {122, 51044, kLatched},
    {165, 248, kRemoteDisable},
    {123, 51053, kDistance},
    {124, 51054, kDistance},
    {125, 51051, kDistance},
    {126, 51052, kDistance},
    {128, 137, kDistance},
    {129, 138, kDistance},
    {130, 139, kDistance},
    {131, 140, kDistance},
    {132, 141, kDistance},
    {133, 142, kDistance},
    {134, 143, kDistance},
    {135, 144, kDistance},
    {151, 175, kTargets},
    {143, 155, kTargets},
    {144, 160, kTargets},
    {145, 159, kTargets},
    {147, 156, kTargets},
    {148, 161, kTargets},
    {149, 162, kTargets},
    {150, 163, kTargets},
    {142, 154, kTargets},
    {136, 164, kTargetsOci},
    {137, 165, kTargetsOci},
    {138, 166, kTargetsOci},
    {139, 167, kTargetsOci},
    {140, 168, kTargetsOci},
    {141, 169, kTargetsOci},
    {146, 158, kTargetsOci},
    {152, 50310, kUser16},
    {153, 50311, kUser16},
    {154, 50312, kUser16},
    {155, 50313, kUser16},
    {156, 50314, kUser16},
    {157, 50315, kUser16},
    {158, 50316, kUser16},
    {163, 50495, kUser16},
    {164, 50496, kUser16},
    {159, 240, kUser16},
    {160, 242, kUser16},
    {161, 241, kUser16},
    {162, 243, kUser16},
    {166, 50502, kShifters},
    {167, 50503, kShifters},
    {168, 50504, kShifters},
    {169, 50505, kShifters},
    {170, 50506, kShifters},
    {171, 50507, kShifters},
    {172, 50508, kShifters},
    {173, 50509, kShifters},
    {174, 50510, kShifters},
    {175, 50511, kShifters},
    {176, 50512, kShifters},
};
} // namespace outputs

bool Is4300X(const CLogicalProfile& p)
{
    return UsesKzr4300XNames(p.m_nRelayType);
}

// Gives a zero character beyond the end, so a short or empty catalog number simply fails each
// comparison and the callers need no length check.
char CatalogChar(const CLogicalProfile& p, size_t n)
{
    return n < p.m_strCatalog.size() ? p.m_strCatalog[n] : '\0';
}

// Excludes the KZR4300X family first, so a family relay whose catalog number starts with 8 or 9
// does not gain the entries meant for the later KZR6100X catalogs alone.
bool LaterCatalog(const CLogicalProfile& p)
{
    return !Is4300X(p) && (CatalogChar(p, 0) == '8' || CatalogChar(p, 0) == '9');
}

// Has no upper limit on the type, so relay types numbered above the KZR6100X models pass as well.
// Conditions meant for types 2 to 5 only use their own range test.
bool LaterModelPlain(const CLogicalProfile& p)
{
    return p.m_nRelayType >= kKzr6100X && !p.m_bSpecialFirmware;
}

// Decides whether the input chooser offers an entry to this relay. It looks at the profile only;
// whether the name can also be found again is checked later, in Inputs().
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
        // Index 3 is the fourth character of the catalog number. The family or catalog test still
        // has to hold, so the letter E alone is not enough.
        return (Is4300X(p) || LaterCatalog(p)) && CatalogChar(p, 3) == 'E';
    case kX:
        return LaterCatalog(p);
    case kSync:
        // Strictly above the limit: firmware 1.92 itself does not get the entry.
        return p.m_nRelayType == kKzr6100XSYCH && LogicAbove(fw, kFirmwareLogicSyncLocal);
    case kLocal:
        // The open-ended type test is enough here, because the KZR4300X family has already been
        // accepted whatever its firmware.
        return Is4300X(p) || (p.m_nRelayType >= kKzr6100X && LogicAbove(fw, kFirmwareLogicSyncLocal));
    case kLatched:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicLatched);
    case kUser16:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicUser16);
    case kShifters:
        // Tests the firmware alone, without relay type or special firmware, unlike the output
        // condition of the same name. LogicalInputSearchLength tests it in the same way, and the
        // two have to agree for the codes 70 to 72 to survive in Inputs().
        return LogicReaches(fw, kFirmwareLogicShifters);
    }
    // Reached only by a value without a case. A new condition that is not added to the switch
    // would silently hide its entries.
    return false;
}

// The output counterpart. The using directive makes the case names mean the output conditions, so
// kShifters here is stricter than in the overload above.
bool Offers(const CLogicalProfile& p, outputs::EOutputCondition nCondition)
{
    using namespace outputs;
    const float fw = p.m_fFirmware;
    const int nType = p.m_nRelayType;
    // Relies on the relay type constants from kKzr6100X to kKzr6100XSYCH being consecutive, with
    // no other family between them.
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
        // Listed one by one because the types with this option, 3, 4, 7 and 8, do not form a
        // single range.
        return nType == kKzr6100XSE || nType == kKzr6100XSEV || nType == kKzr4300XSE || nType == kKzr4300XSEV;
    case k32Elements:
        return bTypes2To5 && LogicAbove(fw, kFirmwareLogic32Elements);
    case kType5:
        return nType == kKzr6100XSYCH;
    case kSlowBreaker:
        // The firmware limit binds the KZR6100X side only; the brackets keep it from applying to
        // the KZR4300X family.
        return Is4300X(p) || (bTypes2To5 && LogicAbove(fw, kFirmwareLogicSyncLocal));
    case kUndervoltageBlock:
        return Is4300X(p) || (bTypes2To5 && LogicAbove(fw, kFirmwareLogicUndervoltage));
    case kLatched:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicLatched);
    case kRemoteDisable:
        // Not a simple minimum, which is why it has its own function: firmware 4.14 gets the
        // entry, 5.0 does not, and 5.29 gets it again.
        return LaterModelPlain(p) && LogicOffersRemoteDisable(fw);
    case kDistance:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicDistance);
    case kTargets:
        return LaterModelPlain(p) && LogicReaches(fw, kFirmwareLogicTargets);
    case kTargetsOci:
        // Both parts are needed: a relay with the front-panel option but firmware below 5.1 gets
        // none of these entries.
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
    // The unsigned char parameters matter: std::tolower is undefined for negative values, which a
    // plain char above 127 can be. A blank sorts before an asterisk, so "46 (Insc>)" comes ahead
    // of "46* (Insc*)".
    return std::lexicographical_compare(a.m_strText.begin(), a.m_strText.end(), b.m_strText.begin(), b.m_strText.end(),
                                        [](unsigned char x, unsigned char y)
                                        { return std::tolower(x) < std::tolower(y); });
}

// An empty prefix matches any text, which Preselect passes on to its own result.
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    // Must come before std::equal, which takes its length from the prefix and would otherwise read
    // beyond the end of a shorter text.
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Orders a candidate list for display and leaves one entry for each run of identical texts.
// Sorting has to come first, since std::unique compares neighbours only.
void SortAndDeduplicate(std::vector<CLogicalChoice>& choices)
{
    // Stable, so entries with equal texts stay in table order and the erase below keeps the code
    // of the row that stands first in the table.
    std::stable_sort(choices.begin(), choices.end(), ShownBefore);
    // Compares exactly, while the sort ignores case: texts that differ only in capitals sort
    // together but both remain.
    auto same = [](const CLogicalChoice& a, const CLogicalChoice& b) { return a.m_strText == b.m_strText; };
    choices.erase(std::unique(choices.begin(), choices.end(), same), choices.end());
}
} // namespace

// Gives the number of input names a lookup may search for this relay. Each result is one above the
// highest code of a group in kInputEntries: the latched entries end at 61 (62), the kUser16
// entries at 69 (70) and the shifters at 72 (73). Adding input codes means extending these numbers
// too, or Inputs() drops the new entries.
int LogicalInputSearchLength(const CLogicalProfile& profile, ELogicalInputUse use)
{
    // Comes before the firmware tests because it overrides them: in the input map a KZR4300X relay
    // stays at 62 even with firmware 5.39, where the next test would give 73.
    if (use == ELogicalInputUse::kInputMap && Is4300X(profile))
        return 62;
    // The highest firmware step is tested first, since such a firmware also passes the lower limit
    // below and would stop at 70.
    if (LogicReaches(profile.m_fFirmware, kFirmwareLogicShifters))
        return 73;
    // A relay of type 2 with firmware 5.2 gets 70; the same relay with the special firmware falls
    // through to 62.
    if (LogicReaches(profile.m_fFirmware, kFirmwareLogicUser16) && LaterModelPlain(profile))
        return 70;
    return 62;
}

// Collects what the profile's conditions allow, without regard to the search length, so it can
// hold entries that Inputs() leaves out. Texts are resolved here, once per offered entry.
std::vector<CLogicalChoice> CLogicalFunctionList::InputCandidates(const CLogicalProfile& profile)
{
    std::vector<CLogicalChoice> choices;
    for (const inputs::CInputEntry& entry : inputs::kInputEntries)
        if (Offers(profile, entry.m_nCondition))
            choices.push_back({entry.m_text.Text(), entry.m_nCode});
    SortAndDeduplicate(choices);
    return choices;
}

// Works as InputCandidates does, over the output table. The result may hold entries that Outputs()
// removes for want of a matching name.
std::vector<CLogicalChoice> CLogicalFunctionList::OutputCandidates(const CLogicalProfile& profile)
{
    std::vector<CLogicalChoice> choices;
    for (const outputs::COutputEntry& entry : outputs::kOutputEntries)
        if (Offers(profile, entry.m_nCondition))
            choices.push_back({entry.m_text.Text(), entry.m_nCode});
    SortAndDeduplicate(choices);
    return choices;
}

// Narrows the candidates to those that survive a round trip from text to short name to code. The
// candidates arrive sorted and the loop keeps their order, so the finished list is sorted as well.
CLogicalFunctionList CLogicalFunctionList::Inputs(const CLogicalProfile& profile, ELogicalInputUse use)
{
    CLogicalFunctionList list;
    list.m_nRelayType = profile.m_nRelayType;
    // Set before the loop, which uses it as the limit for each lookup.
    list.m_nSearch = LogicalInputSearchLength(profile, use);
    // A function beyond the searched names would be stored as "not used": it is not offered.
    for (CLogicalChoice& choice : InputCandidates(profile))
        if (LogicalInputCode(NameOfChoice(choice.m_strText).c_str(), list.m_nSearch) == choice.m_nCode)
            list.m_choices.push_back(std::move(choice));
    return list;
}

// Does for outputs what Inputs() does, but the lookup also depends on the relay type, since the
// output names differ between types.
CLogicalFunctionList CLogicalFunctionList::Outputs(const CLogicalProfile& profile)
{
    CLogicalFunctionList list;
    // Makes NameOf read the relay type's output table and treat codes above kNotUsed as unused.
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

// Finds the list position to highlight for a given text, or -1 when nothing fits. An empty text
// normally ends at position 0 of a list with entries, because each text starts with an empty
// prefix.
int CLogicalFunctionList::Preselect(const std::string& text) const
{
    // The exact pass runs over the whole list first, so that a longer name cannot win by sorting
    // earlier: a text starting "ULI 10:" sorts ahead of "ULI 1:" because '0' comes before ':'.
    for (size_t n = 0; n < m_choices.size(); ++n)
        if (NameOfChoice(m_choices[n].m_strText) == text)
            return static_cast<int>(n);
    // Takes the first entry in display order that begins with the text, ignoring case: "46" finds
    // no exact name in an output list but stops at "46 (Insc>)", ahead of "46* (Insc*)".
    for (size_t n = 0; n < m_choices.size(); ++n)
        if (StartsWithNoCase(m_choices[n].m_strText, text))
            return static_cast<int>(n);
    return -1;
}

// Turns a short name back into the code to store, matching case and blanks exactly. A name that
// this list does not offer gives the same result as an unused entry, so a caller cannot tell the
// two apart from the return value.
int CLogicalFunctionList::CodeOf(const std::string& name) const
{
    // Any name starting with a hyphen counts as unused, which covers the "----" that NameOf
    // returns, without searching the list.
    if (!name.empty() && name[0] == '-')
        return kNotUsed;
    for (const CLogicalChoice& choice : m_choices)
        if (NameOfChoice(choice.m_strText) == name)
            return choice.m_nCode;
    return kNotUsed;
}

// Reads the full name tables and not m_choices, so a stored code still shows its name when this
// relay's list no longer offers it. CodeOf would not find such a name again.
std::string CLogicalFunctionList::NameOf(int code) const
{
    // Codes above kNotUsed count as unused for outputs only; on an input list they fail the range
    // test below and show as unknown.
    if (code == kNotUsed || (m_bOutputs && code > kNotUsed))
        return "----";
    // Stays null for an input code outside the table, so the last line has one test for both
    // directions.
    const char* name = nullptr;
    if (m_bOutputs)
        name = LogicalOutputName(m_nRelayType, code);
    else if (code >= 0 && code < kLogicalInputNames)
        name = g_LogicalInputNames[code]; // every relay type shows the first table's names
    return name != nullptr ? name : kUnknownLogicalFunction;
}

// Cuts at the first colon, so "SCC:   Spring Charging Contact" gives "SCC". Without a colon, find
// returns npos and the whole text is the name. Blanks before the colon are kept: "CLOSE :" gives
// "CLOSE " with its blank.
std::string CLogicalFunctionList::NameOfChoice(const std::string& text)
{
    return text.substr(0, text.find(':'));
}
