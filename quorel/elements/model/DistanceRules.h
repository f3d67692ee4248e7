#pragma once

#include "ElementModel.h"

// The rules of the "Distance" dialog (286): the four 21P zones, each greyed while its select is "Disable", and
// the I1 supervision, which any value outside its row switches off ("Disable").
class CDistanceRules : public CElementModel
{
public:
    CDistanceRules(CSettings& group, const CSettingRangeTable& table, CElementContext context);

    bool Enabled(int nControl) const override;
    std::vector<int> OtherControls() const override;

protected:
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    // The zone (0 to 3) a label, caption or note belongs to, or -1.
    int ZoneOf(int nControl) const;
};
