// The settings report's settings-group pages: golden texts per relay type, firmware, the special firmware and the
// second (IEC) range table, and the edge cases of the overcurrent block and the element blocks.
#include "SettingsReportGolden.h"

#include "quorel/elements/model/OvercurrentRules.h"
#include "quorel/elements/model/SyncCheckRules.h"
#include "quorel/records/RelayType.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
using GV = CSettings::EValue;

struct GroupSectionsFixture : SettingsGoldenFixture
{
    // The relay or file the groups belong to, and every group's defaults, flags and range rows for it.
    void SetRelay(int nType, float fFirmware, const char* pszCatalog, bool bSpecial = false, bool bIecTable = false)
    {
        doc.m_model.m_nRelayType = nType;
        doc.m_model.m_fFirmware = fFirmware;
        doc.m_model.m_strCatalog = pszCatalog;
        doc.m_model.m_bSpecialFirmware = bSpecial ? 1 : 0;
        doc.m_model.m_bIecTable = bIecTable ? 1 : 0;
        for (int n = 0; n < CQuorelDoc::kSettingsGroups; ++n)
        {
            doc.m_aGroups[n].Initialize(doc, CSettings::kGroupPrimary + n);
            doc.m_aGroups[n].SetFlags(doc);
            doc.m_aGroups[n].SetIndex(doc);
        }
    }

    CSettings& Primary() { return doc.m_aGroups[0]; }
    int32_t* Values(int nGroup = 0) { return doc.m_aGroups[nGroup].m_alValue; }
    std::string PrimaryText(bool bToFile = true) { return SectionText(SettingsTicks({kTickPrimary}), bToFile); }
};

// The text from the first line that begins with strFrom up to the line that begins with strTo (the end when
// there is none); empty when strFrom is not there.
std::string GroupLinesBetween(const std::string& text, const std::string& strFrom, const std::string& strTo)
{
    const size_t nFrom = text.find("\n" + strFrom);
    if (nFrom == std::string::npos)
        return {};
    const size_t nTo = strTo.empty() ? std::string::npos : text.find("\n" + strTo, nFrom + 1);
    return text.substr(nFrom + 1, nTo == std::string::npos ? std::string::npos : nTo - nFrom);
}

// The value of the first setting line with strLabel after strFrom, or "<none>".
std::string GroupValueAfter(const std::string& text, const std::string& strFrom, const std::string& strLabel)
{
    const size_t nFrom = text.find("\n" + strFrom);
    if (nFrom == std::string::npos)
        return "<none>";
    const size_t nAt = text.find("\n" + strLabel + " ", nFrom);
    if (nAt == std::string::npos)
        return "<none>";
    const size_t nValue = nAt + 1 + 41;
    return text.substr(nValue, text.find("\r\n", nValue) - nValue);
}

bool GroupHas(const std::string& text, const std::string& strLine)
{
    return text.find("\n" + strLine) != std::string::npos;
}

// A KZR6100 on firmware 4.0, printed: 50P-1 "Standard" with a minimum response, 50N-2 enabled, 67P on a definite
// time, 81 with one stage, no 59G, 47, distance or synchronism check.
TEST_F(GroupSectionsFixture, Kzr6100Firmware40)
{
    SetRelay(kKzr6100, 4.0f, "737V0411-51111");
    doc.m_model.m_anTabState[kTabPrimary] = kDataFromRelay;
    int32_t* v = Values();
    v[GV::k51PMinResponse] = 5;
    v[GV::k50P1MinResponse] = 3;
    v[GV::k50P2Select] = 1;
    v[GV::k50N2Select] = 1;
    v[GV::k67PSelect] = 1;
    v[GV::k67PCurve] = 4;
    v[GV::k81Select] = 1;
    v[GV::k27Select] = 1;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupKzr6100Fw40.txt");
}

// A KZR6100XSEV on 5.39, Alternate 1: 50N-2 directional SEF with its angle, 46A, 59G, 47, the distance zones (one
// reverse), the recloser to shot 3, 67N on the polarisation list, 81 with both stages.
TEST_F(GroupSectionsFixture, Kzr6100XsevFirmware539)
{
    SetRelay(kKzr6100XSEV, 5.39f, "830E1432-61114");
    doc.m_model.m_anTabState[kTabAlternate1] = kDataFromFile;
    int32_t* v = Values(1);
    v[GV::k51PCurve] = 4;
    v[GV::k50N2Select] = 3;
    v[GV::k46ACurve] = 3;
    v[GV::k59GSelect] = 1;
    v[GV::k47Select] = 1;
    v[CSettings::ZoneValue(0, CSettings::kZoneSelect)] = 1;
    v[CSettings::ZoneValue(2, CSettings::kZoneSelect)] = 1;
    v[CSettings::ZoneValue(2, CSettings::kZoneI1Supervision)] = 0;
    v[GV::k79Shot1Elements] = 0x0F18;
    v[GV::k79Shot1OpenTime] = 50;
    v[GV::k79Shot2Elements] = 0x0008;
    v[GV::k79Shot2OpenTime] = 100;
    v[GV::k79Shot3OpenTime] = 99999;
    v[GV::k79VSelect] = 1;
    v[GV::k67NSelect] = 4;
    v[GV::k32N2Select] = 2;
    v[GV::k81Select] = 2;
    ExpectGolden(SettingsTicks({kTickAlternate1}), "GroupKzr6100XsevFw539.txt");
}

// A KZR6100XSYCH on 5.2, Alternate 2: the synchronism check with its supervision, the breaker close time and 46A.
TEST_F(GroupSectionsFixture, Kzr6100XsychFirmware52)
{
    SetRelay(kKzr6100XSYCH, 5.2f, "845E0432-51130");
    int32_t* v = Values(2);
    v[GV::k25Select] = CSyncCheckRules::kElementOn | CSyncCheckRules::kLiveBusDeadLine | CSyncCheckRules::kReclosing;
    v[GV::k25PhaseSelect] = 4;
    v[GV::k81Select] = 3;
    ExpectGolden(SettingsTicks({kTickAlternate2}), "GroupKzr6100XsychFw52.txt");
}

// A KZR4300XSE on 5.0 with IEC curves: the time dials through the IEC time-multiplier row, 27 alone, no
// directional, frequency or synchronism check.
TEST_F(GroupSectionsFixture, Kzr4300XseFirmware50IecCurves)
{
    SetRelay(kKzr4300XSE, 5.0f, "820E6312-51110");
    int32_t* v = Values();
    v[GV::k51PCurve] = 11; // "IEC Inverse"
    v[GV::k51PTimeDial] = 40;
    v[GV::k51NCurve] = 12; // "IEC Inverse"
    v[GV::k51NTimeDial] = 50;
    v[GV::k46Curve] = 10; // "IEC Ext Inv"
    v[GV::k46TimeDial] = 100;
    v[GV::k50N2Select] = 2;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupKzr4300XseFw50Iec.txt");
}

// A KZR6100XSEV on 4.1 with the second (IEC) range table: its own curve, 50N-2 (IN/IO) and 81 lists, 59G and no
// 47.
TEST_F(GroupSectionsFixture, Kzr6100XsevSecondTableFirmware41)
{
    SetRelay(kKzr6100XSEV, 4.1f, "830E1432-61114", false, true);
    int32_t* v = Values();
    v[GV::k51PCurve] = 4; // "Definite T." in the second list
    v[GV::k50N2Select] = 2;
    v[GV::k67NSelect] = 1;
    v[GV::k81Select] = 1;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupKzr6100XsevSecondTableFw41.txt");
}

// The special firmware on a KZR6100XSE: the 46 mode, the 59 voltage selection, no 59G, 47, distance or 46A, 51P in
// every shot, the 67N select on the seven-position list of the catalog's current range.
TEST_F(GroupSectionsFixture, SpecialFirmware)
{
    SetRelay(kKzr6100XSE, 5.39f, "830E4432-61114", true);
    int32_t* v = Values();
    v[GV::k46Curve] = (1 << 6) | 3;
    v[GV::k59Select] = 2;
    v[GV::k79Shot1Elements] = 0x8000 | 0x0010;
    v[GV::k79Shot1OpenTime] = 100;
    v[GV::k67NSelect] = 5;
    ExpectGolden(SettingsTicks({kTickPrimary}), "GroupSpecialFirmware.txt");
}
} // namespace
