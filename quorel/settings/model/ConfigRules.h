#pragma once

#include "quorel/records/Config.h"

#include "resources/quorel/Resource.h"

#include <cstdint>
#include <span>
#include <string>

class CQuorelDoc;

// The rules of the "Configuration" page: which fields the relay has (visible, enabled or dashed), the choice
// fields with the record value or mode bit each shows, what the page puts right in the record before it shows
// it, and the check of a new test password. The page and the settings report read them alike.
namespace ConfigRules
{
constexpr int kTemplate = 169;
constexpr int kFrontPanelButton = 3641;
// The value fields the rules name, and their labels.
enum EConfigIds : int
{
    kPhaseCtRatio = 1350,
    kNeutralCtRatio = 1351,
    kVtRatio = 1352,
    kVtConnection = 1353,
    kCloseFailureTime = 1360,
    kResetMode = 1364,
    kLcdLight = 1375,
    kUnitName = 1376,
    kChangeTestPassword = 1379,
    kRemoteEdit = 1380,
    kSeI0CtRatio = 1382,
    kSeV0PtRatio = 1383,
    kVcnInvert = 1384,
    kOciButtons = 3731,
    kBreakerButtons = 3733,
    kSlowTripTime = 3740,
    kBarrelShifterA = 3952,
    kBarrelShifterB = 3955,
    kNeutralCtLabel = 3915,
    kResetModeLabel = 1455,
    kSeI0Label = 2101,
    kSeV0Label = 2102,
    kVcnInvertLabel = 2956,
    kLcdLightLabel = 3936,
    kOciButtonsLabel = 3730,
    kBreakerButtonsLabel = 3732,
    kSlowTripLabel = 3739,
    kBarrelShifterALabel = 3953,
    kBarrelShifterBLabel = 3954,
};

constexpr unsigned kNotFitted = IDS_NOT_FITTED;
constexpr const char* kNoChoice = "----"; // a stored choice that has no text
constexpr unsigned kPasswordError = IDS_CONFIG_PASSWORD_ERROR;
constexpr unsigned kUnitNameLabel = 45241; // the unit name editor's label
// The unit name a KZR4300X document starts with.
constexpr const char* kKzr4300XName = "KZR4300X";

// The string numbers of the SE V0 field's editor label: the SE V0 PT ratio, or the bus VT ratio (relay type 5).
constexpr unsigned kSeV0PtRatioLabel = 45368;
constexpr unsigned kVbusRatioLabel = 45244;

// What the page reads of the document.
struct CConfigFacts
{
    int m_nRelayType = 1;
    float m_fFirmware = 0.0f;
    bool m_bSpecialFirmware = false;
    bool m_bOciOption = false;  // catalog character 6 is '2', '3', '7' or '8'
    bool m_bV0Input = false;    // the relay has the sensitive-earth V0 input
    bool m_bResetFixed = false; // catalog character 11 is '2' or '3'
    bool m_bVcnInvert = false;  // catalog character 12 is '2' or '3'
};
CConfigFacts FactsOf(const CQuorelDoc& doc);

// Which fields show, which can be clicked, and what the sensitive-earth V0 field is called.
struct CConfigLayout
{
    bool m_bNeutralCtEnabled = true; // false: "0", greyed (the KZR4300X family)
    bool m_bResetModeEnabled = true; // false: dashes, greyed
    bool m_bSeI0Enabled = false;     // false: dashes, greyed
    bool m_bSeV0Enabled = false;     // false: dashes, greyed
    const char* m_szSeV0Label = "SE V0 PT Ratio";
    unsigned m_nSeV0EditorLabel = kSeV0PtRatioLabel; // the string number of the SE V0 PT Ratio editor's label
    bool m_bVcnInvertShown = false;
    bool m_bControlButtonsShown = false; // the OCI and breaker control-button fields on the page
    bool m_bBarrelShiftersShown = false;
    bool m_bFrontPanelButtonShown = false; // "OCI Front Panel Select"
    bool m_bSlowTripShown = false;
    bool m_bLcdLightEnabled = true;
    bool m_bCloseFailureDisable = false; // the close failure time can be switched off
    int m_nVtConnections = 4;            // choices the VT Connection list offers
};
CConfigLayout LayoutOf(const CConfigFacts& facts);

// A choice field: the record value it shows (or the mode bit of m_alConfig[kModeBits]), its texts, the label
// beside it and the editor's label.
struct CChoiceField
{
    int m_nControl;
    const char* m_szLabel;
    unsigned m_nEditorLabel;         // its string number
    int32_t* (*m_fnValue)(CConfig&); // nullptr: a mode bit
    int32_t m_lBit;                  // the mode bit when m_fnValue is nullptr
    std::string* (*m_fnTexts)(CConfig&);
    int m_nTexts;
};
std::span<const CChoiceField> ChoiceFields();
const CChoiceField* FindChoiceField(int nControl);

// The stored choice of a field (a mode bit gives 0 or 1).
int32_t ChoiceOf(CConfig& config, const CChoiceField& field);
// The text of the stored choice; kNoChoice for a choice outside the field's texts (the code is kept).
std::string ChoiceText(CConfig& config, const CChoiceField& field);
// A chosen entry into the record: the value, or the mode bit set for 1 and cleared for 0.
void StoreChoice(CConfig& config, const CChoiceField& field, int nChoice);

// What the page puts right before it shows the record: a KZR4300X document with default data takes that
// family's unit name, a slow trip time of 0 read from a file becomes 12, and a relay without the V0 input from
// 5.33 keeps no VT connection beyond the fourth.
void Normalise(CConfig& config, const CConfigFacts& facts, int nPageState);

// A new test password: exactly four characters, each a digit, a capital letter or a blank, typed the same
// twice. Anything else would leave the relay with a test password nobody can send.
bool IsValidNewTestPassword(const std::string& strFirst, const std::string& strSecond);
// The accepted password into the record's test password (four characters and a terminator).
void StoreTestPassword(CConfig& config, const std::string& strPassword);
// The unit name as the field shows it and as the Enter String dialog returns it into the 18-byte field: at
// most 15 characters.
std::string UnitName(const CConfig& config);
void StoreUnitName(CConfig& config, const std::string& strName);
} // namespace ConfigRules
