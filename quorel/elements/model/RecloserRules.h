#pragma once

#include "ElementModel.h"
#include "RecloseShotRules.h"

// The rules of the "Recloser" dialog (162): the 79 reset time, five reclose shots (the element set of each,
// edited in the reclose shot dialog, and the open time after it), the 79V voltage supervision and the cutout
// timer. An open time one step above its row is "Lockout": the recloser stops there, so every later shot is
// greyed (the lockout chain) until a number is set again. Open time 5 is always "Lockout".
class CRecloserRules : public CElementModel
{
public:
    static constexpr int kShots = 5;

    CRecloserRules(CSettings& group, const CSettingRangeTable& table, CElementContext context);

    bool Enabled(int nControl) const override;
    std::vector<int> OtherControls() const override;

    // A click on shot n's "Select" button: the shot dialog's inputs; nothing for another control or a greyed shot.
    std::optional<CRecloseShotRules> ShotClick(int nButton) const;
    // The shot dialog ended with OK: its mask becomes the shot's element set.
    void AcceptShot(int nButton, int32_t nMask);
    // The shot (1 to 5) whose button, captions or open time a control is; 0 for other controls.
    static int ShotOf(int nControl);
    // Whether an open time (1 to 4) stops the recloser after its shot.
    bool IsLockout(int nShot) const;

protected:
    void OnOpen() override;
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    void OnAccept(const CElementValue& value, int32_t nResult, const std::string& text) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    bool SecondTable() const { return m_group.m_bIecTable != 0; }
    // The 51N curve's text in the list that the overcurrent dialog shows it from.
    std::string Curve51NText() const;

    // The 79V captions follow the select only once the user has chosen it in the dialog.
    bool m_b79VChosen = false;
};
