#pragma once

#include "ElementModel.h"

// The rules of the "Directional" dialog (158): the 67P and 67N pickup rows that follow the 51P and 51N pickups,
// the 67N select's lists by firmware and relay type (relay type 4 before firmware 4.1 keeps the older
// seven-position coding behind the polarisation list), the time label that shows the time dial or the
// definite-time delay by curve, and the 32P-2 and 32N-2 elements, which firmware 1.79 and earlier lacks. Groups of
// the second range table (m_bIecTable) have curve lists and row rules of their own.
class CDirectionalRules : public CElementModel
{
public:
    // A pickup at or below this (raw) takes the rows of the multiple range.
    static constexpr int32_t kPickupMultipleLimit = 60;

    CDirectionalRules(CSettings& group, const CSettingRangeTable& table, CElementContext context);

    bool Enabled(int nControl) const override;

    // The texts a list label shows its stored value from, and how many of the first of them the editor offers.
    struct CList
    {
        const std::vector<std::string>* m_pTexts = nullptr;
        int m_nOffered = 0;
        bool m_bTranslated = false; // the 67N select of relay type 4: seven-position value, polarisation list
    };
    CList ShownList(int nControl) const;
    CList EditedList(int nControl) const;
    // The record value a time label edits, as its curve chooses.
    int ShownValue(int nControl) const;
    // The 67N select's seven-position value as a polarisation-list position, and back.
    static int32_t ToPolarisation(int32_t nStored);
    static int32_t FromPolarisation(int32_t nPosition);

protected:
    void OnOpen() override;
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    void OnAccept(const CElementValue& value, int32_t nResult, const std::string& text) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    bool SecondTable() const { return m_group.m_bIecTable != 0; }
    bool Special() const { return m_context.m_bSpecialFirmware != 0; }
    bool Firmware52() const;
    bool Polarisation() const;
    // Catalog position 4 names a relay whose special firmware keeps the seven-position 67N select.
    bool SevenPositionCatalog() const;
    // The 67P (bPhase) or 67N pickup row that the 51P or 51N pickup chooses, written into the group's index.
    void ApplyPickupRow(bool bPhase);
    const std::vector<std::string>& Choices(CSettings::EChoice nChoice) const;
};
