#pragma once

#include <string_view>

#include "ElementModel.h"

// The rules of the "Overcurrent" dialog (161): which curve and select lists each element offers (by relay type,
// the user-curve and recloser-curve options and the special firmware), which values are greyed, which record
// field a time or 50N-2 label shows, the range rows that follow a curve or the 51P pickup, and the second range
// table's layout (groups whose m_bIecTable is set), which has lists of its own and no IEC time-dial rows.
class COvercurrentRules : public CElementModel
{
public:
    // The row of the IEC time multiplier (0.05 to 1.00) in the second range table.
    static constexpr int kIecTimeDialRow = 61;
    static constexpr int kTimeDialRow = 31;

    COvercurrentRules(CSettings& group, const CSettingRangeTable& table, CElementContext context);

    bool Enabled(int nControl) const override;

    // The texts a list label offers, before the user-curve entries are left out.
    struct CList
    {
        std::vector<std::string> m_texts;
        int m_nOffered = 0;  // how many of the first texts the editor offers
        int m_nSkipped = -1; // one entry left out of the editor's list, or -1
    };
    CList ListOf(int nControl) const;

    // The program-wide curve lists of the standard layout: the KZR4300X curves with the IEC ones (51P), the same
    // with "Disable" (51N and 46), the recloser letter curves (51P) and with "Disable" first (50P-1), the recloser
    // number curves with "Disable" first (50N-1), and the 46A curves.
    static const std::vector<std::string>& IecCurves();
    static const std::vector<std::string>& IecCurvesWithDisable();
    static const std::vector<std::string>& RecloserLetterCurves();
    static const std::vector<std::string>& RecloserLetterCurvesWithDisable();
    static const std::vector<std::string>& RecloserNumberCurvesWithDisable();
    static const std::vector<std::string>& NegativeSequenceACurves();
    // The record value a time or 50N-2 label edits, as the curve or the select chooses.
    int ShownValue(int nControl) const;

protected:
    void OnOpen() override;
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    void OnAccept(const CElementValue& value, int32_t nResult, const std::string& text) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    bool SecondTable() const { return m_group.m_bIecTable != 0; }
    bool Kzr4300X() const;
    bool UserCurves() const { return m_context.m_flags.m_bCatalog11OptionA != 0; }
    bool RecloserCurves() const { return !SecondTable() && m_context.m_flags.m_bCatalog11OptionB != 0; }
    bool Special() const { return m_context.m_bSpecialFirmware != 0; }
    // The stored choice of a list label (the 46 curve and select are bit fields of one value).
    int32_t Choice(int nControl) const;
    void StoreChoice(int nControl, int32_t nChoice);
    std::string ChoiceTextOf(int nControl) const;
    bool Is(int nControl, std::string_view text) const { return ChoiceTextOf(nControl) == text; }
    // An IEC curve of the KZR4300X lists, whose time dial is the IEC time multiplier.
    bool IecCurve(int nControl) const;
    // The range table and row a number label uses.
    std::pair<const CSettingRangeTable*, int> RowOf(int nControl) const;
    // The 46 pickup's row follows the 51P pickup; a 46 pickup below its row is raised to the row's minimum.
    void Follow51PPickup();
    void CorrectTimeDialRow(int nCurve);
    void RebuildTexts();
};
