#pragma once

#include "ElementModel.h"

#include "quorel/records/PqmSettings.h"

#include <array>
#include <map>
#include <span>
#include <string>

// The seven power-quality units, one dialog each.
enum EPqmUnit : int
{
    kPqmSag,
    kPqmSwell,
    kPqmInterruption,
    kPqmOverVoltage,
    kPqmUnderVoltage,
    kPqmCurrentTDD,
    kPqmVoltageTHD,
    kPqmUnitCount,
};

// The record values the unit dialogs edit.
enum EPqmField : int
{
    kSagInstVoltage,
    kSagInstTimeMax,
    kSagMomVoltage,
    kSagMomTimeMax,
    kSagTempVoltage,
    kSagTempTimeMax,
    kSwellInstVoltage,
    kSwellInstTimeMax,
    kSwellMomVoltage,
    kSwellMomTimeMax,
    kSwellTempVoltage,
    kSwellTempTimeMax,
    kInterruptionVoltage,
    kInterruptionMomTimeMax,
    kInterruptionTempTimeMax,
    kInterruptionSustTimeMax,
    kOverVoltageThreshold,
    kOverVoltageTimeMax,
    kUnderVoltageThreshold,
    kUnderVoltageTimeMax,
    kCurrentTDDThreshold,
    kInitialPeakCurrent,
    kPeakUpdateMode,
    kVoltageTHDThreshold,
    kTHDWindowType,
    kDemandInterval,
    kPqmFieldCount,
};

// The rules of a power-quality unit dialog: working copies of the unit's values, each shown through the range row
// that its index field in the record names; a click on a value label opens the value editor, and OK writes the
// working copies into the record. Sag and Swell start each edit from the working copy; the other units from the
// value stored in the record, so that choosing the stored value again is no change. The Current TDD's "Peak
// Update Mode" box, the Voltage THD's window type and its demand interval are working copies too: Cancel leaves
// the whole record as it was. OK reports a change (m_bModified) only when a value differs from the record.
class CPqmUnitRules : public CElementRules
{
public:
    // A value without a text (a demand interval outside the four choices).
    static constexpr const char* kNoChoiceText = "----";

    struct CUnitRow
    {
        EPqmUnit m_nUnit;
        int m_nTemplate;
        const char* m_szCaption;
    };
    static const CUnitRow& UnitRow(EPqmUnit nUnit);

    CPqmUnitRules(EPqmUnit nUnit, CPqmSettings& record, const CSettingRangeTable& table);

    void Open() override;
    std::optional<CEditorRequest> Click(int nControl) override;
    void Accept(int nControl, int32_t nResult, const std::string& text) override;
    void WriteBack() override;
    std::string Text(int nControl) const override;
    bool Enabled(int) const override { return true; }
    std::span<const CElementValue> Values() const override;

    EPqmUnit Unit() const { return m_nUnit; }
    int32_t Working(EPqmField nField) const { return m_alWork[static_cast<size_t>(nField)]; }

    // Current TDD: the "Peak Update Mode" box was clicked; its state 0 or 1.
    void SetPeakUpdateMode(bool bChecked);
    // Voltage THD: a click on "Sliding" (0 while it is on) or "Profile" (1 while it is on), with the button's
    // state after the click.
    void ClickSliding(bool bChecked);
    void ClickProfile(bool bChecked);

private:
    int32_t& Work(EPqmField nField) { return m_alWork[static_cast<size_t>(nField)]; }
    int32_t Stored(EPqmField nField) const;
    int RowOf(EPqmField nField) const;
    std::string ValueText(const CElementValue& value) const;
    std::string IntervalText(int32_t nInterval) const;

    EPqmUnit m_nUnit;
    CPqmSettings& m_record;
    const CSettingRangeTable& m_table;
    std::array<int32_t, kPqmFieldCount> m_alWork{};
    std::map<int, std::string> m_texts;
};
