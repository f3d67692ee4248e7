#pragma once

#include "PopupText.h"
#include "SubclassWnd.h"

#include <functional>
#include <string>

class QListWidget;

// Shows a description of the list-box item under the mouse in one popup that every handler shares: 100 ms
// after the mouse comes to an item, the popup over the item shows the description its owner's lookup gives for
// the item's text ("???????????" when there is none). Moving to another item hides it and shows the new one
// after the delay again; leaving the items hides it.
class CListBoxTipHandler : public CSubclassWnd
{
public:
    using CLookup = std::function<std::string(const std::string& strItem)>;
    static constexpr int kShowDelay = 100;
    static constexpr const char* kNoTip = "???????????";

    CListBoxTipHandler() = default;

    // Hooks the list box (its viewport sees the mouse).
    void Init(QListWidget* pListBox);
    // Where descriptions come from; the owner sets it again whenever the list shows other items.
    void SetTipList(CLookup lookup) { m_lookup = std::move(lookup); }
    void HideTip();
    // The item at a point of the list's viewport, -1 outside every item; its description in strText.
    int HitItem(const QPoint& point, std::string& strText) const;
    int GetCurrentItem() const { return m_nCurrentItem; }

    // The popup all handlers share.
    static CPopupText& Popup();

protected:
    bool HandleMessage(QEvent* pEvent) override;

private:
    void OnMouseMove(const QPoint& point);

    QListWidget* m_pListBox = nullptr;
    int m_nCurrentItem = -1;
    CLookup m_lookup;
};
