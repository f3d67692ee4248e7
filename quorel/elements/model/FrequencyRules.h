#pragma once

#include "ElementModel.h"

// The rules of the "Frequency" dialog (160): the 81 select chooses which stages run, a pickup switched off
// ("Disable", one step above its row) disables its time delay, and the RKV choice is offered only with the
// relay's RKV option. Groups with the IEC naming flag show the IEC texts of the select.
class CFrequencyRules : public CElementModel
{
public:
    // The controls the select switches on and off, as bits.
    enum EStage : unsigned
    {
        kStage1 = 1,      // 81S #1 and 81R #1
        kStage2 = 2,      // 81S #2, 81R #2 pickup
        kStage2Delay = 4, // 81R #2 time delay
        k81V = 8,
    };
    // The 81 select's choices.
    enum ESelect : int32_t
    {
        kSelectDisable = 0,
        kSelectStage1 = 1,
        kSelectStages = 2,
        kSelectRkv = 3,
    };
    // A stored 81R time delay above this, on the short row, is brought back to kShortRowDelay.
    static constexpr int kShortDelayRow = 48;
    static constexpr int32_t kShortRowLimit = 999;
    static constexpr int32_t kShortRowDelay = 10;

    CFrequencyRules(CSettings& group, const CSettingRangeTable& table, CElementContext context);

    // The stages a select value runs; a value without a choice runs them all.
    static unsigned Stages(int32_t nSelect);
    // The raw value that switches a pickup off for the relay's nominal frequency (catalog position 9: '6' 60 Hz,
    // '5' 50 Hz), or 0 when the catalog number names neither.
    static int32_t SwitchedOffPickup(const std::string& catalog);

    bool Enabled(int nControl) const override;
    // How many choices the select's list offers.
    int SelectChoices() const;

protected:
    void OnOpen() override;
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    const std::vector<std::string>& SelectTexts() const;
    bool PickupSwitchedOff(int nPickupControl) const;
};
