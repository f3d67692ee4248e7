#pragma once

#include "ElementModel.h"

// The rules of the "Voltage" dialogs: 27, 59, 59G and 47 (template 165) or 27 alone (template 277, the KZR4300X
// family). An element whose Select reads "Disable" greys its pickup and time delay. 59G needs firmware 4.1 and 47
// firmware 5.0, on the later models without the special firmware; an element the relay lacks shows nothing and
// its Select is switched off in the working copy (a change OK keeps). With the special firmware 59 offers
// "Enable VPhase", "Enable V1" and "Enable V2", and "Enable V2" takes its pickup from row 82 (2 to 20) instead of
// row 28 (70 to 250).
class CVoltageRules : public CElementModel
{
public:
    enum ELayout
    {
        kAllElements, // template 165
        k27Only,      // template 277
    };
    static constexpr int k59PickupRow = 28;
    static constexpr int k59V2PickupRow = 82;
    static constexpr int32_t k59SelectV2 = 3;

    CVoltageRules(CSettings& group, const CSettingRangeTable& table, CElementContext context, ELayout nLayout);

    bool Enabled(int nControl) const override;
    // OK: the 59 pickup's row goes into the group's index with the values.
    void Commit();

    bool Supports59G() const;
    bool Supports47() const;
    // The range row of the 59 pickup for the 59 Select in the working copy.
    int PickupRow59() const { return m_n59Row; }

protected:
    void OnOpen() override;
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    void OnAccept(const CElementValue& value, int32_t nResult, const std::string& text) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    // The texts a Select offers.
    std::vector<std::string> SelectTexts(int nControl) const;
    bool Supported(int nSelectControl) const;
    // The element's Select label for one of its labels (value or caption), or 0.
    int SelectOf(int nControl) const;
    // The 59 pickup's row from the 59 Select; the pickup is brought into the row. True when it moved.
    bool Apply59PickupRow();
    // A stored Select beyond what its list offers is brought down before the editor opens.
    void LowerSelect(int nValue, int32_t lHighest);

    ELayout m_nLayout;
    int m_n59Row = k59PickupRow;
};
