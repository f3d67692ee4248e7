#pragma once

#include "ElementModel.h"

// The rules of the "Synchronism Check" dialog (164): five choices of the 25 element are bits of one flags word,
// the element's Select disables everything else while it reads "Disable", the sync fail time follows the 79/25
// supervision, and the breaker close time exists from firmware 4.0; one step above its row, or any stored value
// outside it, means "Disable". Groups with the second range table name the phases "U1-N" ... instead of
// "Va-n" ....
class CSyncCheckRules : public CElementModel
{
public:
    // The bits of the flags word and the value label of each.
    enum EFlag : int32_t
    {
        kElementOn = 0x01,       // 1270: 25 (SYNC) enabled
        kDeadBusLiveLine = 0x02, // 1271
        kLiveBusDeadLine = 0x04, // 1272
        kDeadBusDeadLine = 0x08, // 1273
        kReclosing = 0x10,       // 1282: 79/25 supervision
    };

    CSyncCheckRules(CSettings& group, const CSettingRangeTable& table, CElementContext context);

    bool Enabled(int nControl) const override;
    // OK after a change: a breaker close time outside its row is stored as "Disable", one step above the row.
    void Commit();

    // The flag bit a value label shows, or 0 for the other labels.
    static int32_t FlagOf(int nControl);
    // A choice into the flags word: a set bit ORed in, a cleared one masked out with its 16-bit complement (the
    // relay keeps the word in 16 bits, so the bits above 15 go with it).
    static int32_t WithFlag(int32_t lFlags, int32_t lBit, bool bSet);

protected:
    std::optional<CEditorRequest> Request(const CElementValue& value) override;
    void OnAccept(const CElementValue& value, int32_t nResult, const std::string& text) override;
    std::string InitialText(const CElementValue& value) const override;

private:
    bool ElementOn() const { return (Working(CSettings::k25Select) & kElementOn) != 0; }
    bool BreakerCloseTimeOutside() const;
    std::vector<std::string> EnableTexts() const;
    std::vector<std::string> PhaseNames() const;
};
