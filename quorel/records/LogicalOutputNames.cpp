/*
 * Translates between the codes and the names of the output functions, with one table for the
 * KZR4300X family and one for the other relay types. The position in a table is the code, and
 * UsesKzr4300XNames decides which table applies in each lookup. For the way back from a name,
 * LogicalOutputSearchLength first works out how far the relay's firmware lets the search go, and
 * the caller hands that length to LogicalOutputCode. That function walks the entries through
 * LogicalOutputName, so both directions read the same table.
 */
#include "LogicalOutputNames.h"

#include "FirmwareRules.h"

#include <algorithm>

// The numbers at the line ends are not the codes: "27-1P (U<)" is marked 0 but is code 3, and "51P
// (3I>)" is marked 8 but is code 11. New names can only follow the existing ones, because an entry
// put in between would shift the codes after it and the search lengths that count from the start.
const char* const g_LogicalOutputNames[kLogicalOutputNames] = {
    "TRIP",
    "CLOSE ",
    "ALARM (IRF)",
    "27-1P (U<)", // 0
    "46 (Insc>)",
    "50P-1 (3I>>1)",
    "50N-1 (IN>>1)",
    "50P-2 (3I>>2)", // 4
    "50N-2 (IN>>2)",
    "50P-3 (3I>>3)",
    "50N-3 (IN>>3)",
    "51P (3I>)", // 8
    "51N (IN>)",
    "59 (U>)",
    "67P (3I>->)",
    "67N (IN>->)", // 12
    "81S-1 (f<1)",
    "81R-1 (f>1)",
    "PATA (L1TA)",
    "PBTA (L2TA)", // 16
    "PCTA (L3TA)",
    "TCFA",
    "TCC",
    "79DA (O->IDA)", // 20
    "PUA (I>Is)",
    "79LOA (O->ILO)",
    "BFA ",
    "PDA", // 24
    "NDA",
    "BFUA",
    "KSI",
    "79CA1 (O->I-1)", // 28
    "HPFA",
    "LPFA",
    "OCTC (I>TC)",
    "50-1D (I>>1D)", // 32
    "50-2D (I>>2D)",
    "STCA",
    "ZSC",
    "PH3-D (3I>D)", // 36
    "GRD-D (IN>D)",
    "32PA (3I>->Is)",
    "32NA (IN>->Is)",
    "27-3P (3U<)", // 40
    "VarDA",
    "79CA2 (O->I-2) ",
    "TRIPA (TRIPL1)",
    "TRIPB (TRIPL2)", // 44
    "TRIPC (TRIPL3)",
    "27-1P* (U<*)",
    "46* (Insc*)",
    "50P-1* (3I>>1*)", // 48
    "50N-1* (IN>>1*)",
    "50P-2* (3I>>2*)",
    "50N-2* (IN>>2*)",
    "50P-3* (3I>>3*)", // 52
    "50N-3* (IN>>3*)",
    "51P* (3I>*)",
    "51N* (IN>*)",
    "59* (U>*)", // 56
    "67P* (3I>->*)",
    "67N* (IN>->*)",
    "81S-1* (f<1*)",
    "81R-1* (f>1*)", // 60
    "81O-1* (f>fs1*)",
    "27-3P* (3U<*)",
    "TRIPA* (TRIPL1*)",
    "TRIPB* (TRIPL2*)", // 64
    "TRIPC* (TRIPL3*)",
    "ULO 1",
    "ULO 2",
    "ULO 3", // 68
    "ULO 4",
    "ULO 5",
    "ULO 6",
    "ULO 7", // 72
    "ULO 8",
    "ULO 9",
    "PVArA",
    "NVArA", // 76
    "LOADA",
    "81O-1 (f>fs1)",
    "81O-2 (f>fs2)",
    "81S-2 (f<2)", // 80
    "81R-2 (f>2)",
    "81O-2* (f>fs2*)",
    "81S-2* (f<2*)",
    "81R-2* (f>2*)", // 84
    "CLTA",
    "PWatt1",
    "PWatt2",
    "79CA1* (O->I-1*)", // 88
    "79CA2* (O->I-2*)",
    "SEF* (IO>*)",
    "SEF (IO>)",
    "BZA", // 92
    "BFT ",
    "ReTrp ",
    "BFT* ",
    "ReTrp* ", // 96
    "32P-2 (I1->)",
    "32N-2 (I2->)",
    "32P-2* (I1->*)",
    "32N-2* (I2->*)", // 100
    "BFA* ",
    "25* (SYNC*)",
    "25 (SYNC)",
    "SBA", // 104
    "79V",
    "RClin",
    "59G (UO>)",
    "59G* (UO>*)", // 108
    "LO1",
    "LO2",
    "LO3",
    "LO4", // 112
    "LO5",
    "LO6",
    "LO7",
    "LO8", // 116
    "TR_ON",
    "TR_OFF",
    "TR_TAG",
    "59-3P (OV3)", // 120
    "59-3P* (OV3*)",
    "47 (U2>)",
    "47*  (U2>*)",
    "50-3D (I>>3D)", // 124
    "21P-1(Ph Dist -1)",
    "21P-1* (Ph Dist -1*)",
    "21P-2(Ph Dist -2)",
    "21P-2* (Ph Dist -2*)", // 128
    "21P-3(Ph Dist -3)",
    "21P-3* (Ph Dist -3*)",
    "21P-4(Ph Dist -4)",
    "21P-4* (Ph Dist -4*)", // 132
    "C1 Selected",
    "C2 Selected",
    "C3 Selected",
    "C4 Selected", // 136
    "C5 Selected",
    "C6 Selected",
    "TripT",
    "NTA", // 140
    "TimeT",
    "InstT",
    "NegSeqT",
    "FreqT", // 144
    "DirT",
    "VoltT",
    "DistT",
    "SEFT", // 148
    "ULO10",
    "ULO11",
    "ULO12",
    "ULO13", // 152
    "ULO14",
    "ULO15",
    "ULO16",
    "LBLL", // 156
    "LBDL",
    "DBLL",
    "DBDL",
    "46A  (Insc>A)", // 160
    "46A*  (Insc>A*)",
    "REMOTE-D",
    "PRIM-ON",
    "ALT1-ON", // 164
    "ALT2-ON",
    "SHIFTA_1",
    "SHIFTA_2",
    "SHIFTA_3", // 168
    "SHIFTA_4",
    "SHIFTB_1",
    "SHIFTB_2",
    "SHIFTB_3", // 172
    "SHIFTB_4",
    "--------",
    "", // 176
};

// The KZR4300X family's codes 13 to 17, 41, 42, 59 to 64, 69 to 77, 81 to 87, 96 to 103, 105 and 106 are not
// functions of that relay.
const char* const g_LogicalOutputNames4300X[kLogicalOutputNames4300X] = {
    "TRIP",
    "CLOSE ",
    "ALARM (IRF)",
    "27-1P (U<)", // 0
    "46 (Insc>)",
    "50P-1 (3I>>1)",
    "50N-1 (IN>>1)",
    "50P-2 (3I>>2)", // 4
    "50N-2 (IN>>2)",
    "50P-3 (3I>>3)",
    "50N-3 (IN>>3)",
    "51P (3I>)", // 8
    "51N (IN>)",
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 12
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    "PATA (L1TA)",
    "PBTA (L2TA)", // 16
    "PCTA (L3TA)",
    "TCFA",
    "TCC",
    "79DA (O->IDA)", // 20
    "PUA (I>Is)",
    "79LOA (O->ILO)",
    "BFA",
    "PDA", // 24
    "NDA",
    "BFUA",
    "KSI",
    "79CA1 (O->I-1)", // 28
    "HPFA",
    "LPFA",
    "OCTC (I>TC)",
    "50-1D (I>>1D)", // 32
    "50-2D (I>>2D)",
    "STCA",
    "ZSC",
    "PH3-D (3I>D)", // 36
    "GRD-D (IN>D)",
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    "27-3P (3U<)", // 40
    "VarDA",
    "79CA2 (O->I-2) ",
    "TRIPA (TRIPL1)",
    "TRIPB (TRIPL2)", // 44
    "TRIPC (TRIPL3)",
    "27-1P* (U<*)",
    "46* (Insc*)",
    "50P-1* (3I>>1*)", // 48
    "50N-1* (IN>>1*)",
    "50P-2* (3I>>2*)",
    "50N-2* (IN>>2*)",
    "50P-3* (3I>>3*)", // 52
    "50N-3* (IN>>3*)",
    "51P* (3I>*)",
    "51N* (IN>*)",
    kLogicalOutputPlaceholder, // 56
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 60
    kLogicalOutputPlaceholder,
    "27-3P* (3U<*)",
    "TRIPA* (TRIPL1*)",
    "TRIPB* (TRIPL2*)", // 64
    "TRIPC* (TRIPL3*)",
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 68
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 72
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    "PVArA",
    "NVArA", // 76
    "LOADA",
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 80
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 84
    "CLTA",
    "PWatt1",
    "PWatt2",
    "79CA1* (O->I-1*)", // 88
    "79CA2* (O->I-2*)",
    "SEF* (IO>*)",
    "SEF (IO>)",
    "BZA", // 92
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 96
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder, // 100
    "BFA* ",
    kLogicalOutputPlaceholder,
    kLogicalOutputPlaceholder,
    "SBA", // 104
    "79V",
    "RClin", // 108
};

// Chooses by the same test as LogicalOutputName, so that the bound and the table it guards cannot
// drift apart.
int LogicalOutputTableSize(int relayType)
{
    return UsesKzr4300XNames(relayType) ? kLogicalOutputNames4300X : kLogicalOutputNames;
}

const char* LogicalOutputName(int relayType, int code)
{
    // The bound depends on the type: code 150 is "DistT" in the large table, but is past the end
    // of the KZR4300X table and gives null. A code the family lacks inside its table, such as 13,
    // gives the placeholder and not null.
    if (code < 0 || code >= LogicalOutputTableSize(relayType))
        return nullptr;
    return UsesKzr4300XNames(relayType) ? g_LogicalOutputNames4300X[code] : g_LogicalOutputNames[code];
}

// The length limits only the search by name. With a length of 166, "PRIM-ON" at code 166 is not
// found and gives 255, while LogicalOutputName still returns that name for the code.
int LogicalOutputSearchLength(int relayType, float firmware, bool specialFirmware)
{
    // Settled before anything else, so neither the firmware number nor the special flag affects
    // this family.
    if (UsesKzr4300XNames(relayType))
        return kLogicalOutputNames4300X;
    // Tested ahead of the version thresholds, so a high firmware number does not lengthen the
    // search on a special relay.
    if (specialFirmware)
        return kLogicalOutputNamesBase;
    // The higher threshold comes first, because firmware that reaches it reaches the lower one too
    // and would otherwise stop at 167. The length takes in the SHIFTA and SHIFTB names, codes 169
    // to 176.
    if (LogicReaches(firmware, kFirmwareLogicShifters))
        return 178;
    // One entry more than the default, which adds "PRIM-ON".
    if (LogicReaches(firmware, kFirmwareLogicRemote))
        return 167;
    // The last name found is "REMOTE-D" at code 165.
    return 166;
}

// Whole texts are compared, so the table matters as much as the name: "BFA" gives 26 on the
// KZR4300X family, but 255 on the other types, whose entry ends in a blank.
int LogicalOutputCode(int relayType, const std::string& text, int searchLength)
{
    // The row of dashes at code 177 is caught here too, so choosing it gives 255 and not 177.
    if (!text.empty() && text[0] == '-')
        return kLogicalOutputUnmapped;
    // Keeps each code in the loop inside the type's table, so LogicalOutputName cannot return
    // null, which must not be compared with a std::string. A length of 178 becomes 110 for the
    // KZR4300X family; a negative one becomes 0 and nothing is searched.
    const int nSearch = std::clamp(searchLength, 0, LogicalOutputTableSize(relayType));
    for (int code = 0; code < nSearch; ++code)
        if (text == LogicalOutputName(relayType, code))
            return code;
    return kLogicalOutputUnmapped;
}
