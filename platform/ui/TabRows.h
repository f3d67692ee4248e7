#pragma once

#include "platform/Export.h"

#include <QIcon>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QPainter;

// The tab control of a property sheet: one tab per page, wrapped into as many rows as the width needs (the
// rows filled out to the full width), each tab with an optional image before its text. A tab can be disabled:
// it is drawn greyed and cannot be chosen by mouse, keyboard or program. The control only shows the tabs and
// passes on what the user asks for; its owner (the sheet) decides whether the selection moves.
class QUOREL_EXPORT CTabRows : public QWidget
{
public:
    // What a tab control may let a replacement decide (a control that draws state icons, skips differently or
    // asks the page): installed with SetHook, not owned.
    class IHook
    {
    public:
        virtual ~IHook() = default;
        // A selection the program asked for: the tab to select instead, or -1 to refuse. Default: as asked.
        virtual int FilterSetCurSel(CTabRows& tabs, int nIndex);
        // A key pressed on the tabs; true when the hook handled it.
        virtual bool OnKey(CTabRows& tabs, int nKey);
        // Draws tab nIndex within rect itself; false leaves it to the tab control. Default: false.
        virtual bool DrawItem(CTabRows& tabs, QPainter& painter, int nIndex, const QRect& rect);
    };

    explicit CTabRows(QWidget* parent = nullptr);

    // Inserts a tab before nIndex (at the end when out of range); returns its index.
    int InsertItem(int nIndex, const std::string& text, int nImage = -1);
    bool DeleteItem(int nIndex);
    int GetItemCount() const { return static_cast<int>(m_tabs.size()); }
    std::string GetItemText(int nIndex) const;
    bool SetItemText(int nIndex, const std::string& text);
    int GetItemImage(int nIndex) const;
    bool SetItemImage(int nIndex, int nImage);
    // The images that tabs refer to by index.
    void SetImageList(std::vector<QIcon> images);
    const std::vector<QIcon>& GetImageList() const { return m_images; }

    // The selected tab, -1 when none.
    int GetCurSel() const { return m_nCurSel; }
    // Selects a tab for the program. A disabled tab (or one the hook refuses) is not selected: -1 is returned.
    // Otherwise the previously selected tab is returned. No one is told.
    int SetCurSel(int nIndex);
    void EnableTab(int nIndex, bool bEnable);
    bool IsTabEnabled(int nIndex) const;
    // The next enabled tab from nStart (nStart itself included) forward or backward, wrapping round; -1 when none.
    int NextEnabledTab(int nStart, bool bForward) const;

    // Where the tabs are: the number of rows, the row of a tab and its rectangle, the tab at a point (-1: none).
    int GetRowCount() const;
    int GetItemRow(int nIndex) const;
    QRect GetItemRect(int nIndex) const;
    int HitTest(const QPoint& point) const;

    // Called when the user asks for tab nIndex (click or arrow key); the owner selects it or not. Without one,
    // the tab is selected.
    // Tabs of one width, nPerRow to a row (each a row's width divided by nPerRow); 0 (the default) sizes each
    // tab to its text and fills the rows out to the full width.
    void SetFixedTabsPerRow(int nPerRow);
    int GetFixedTabsPerRow() const { return m_nFixedPerRow; }

    void SetSelectRequestHandler(std::function<void(int nIndex)> handler) { m_onSelectRequest = std::move(handler); }
    void SetHook(IHook* hook) { m_pHook = hook; }

    // The rows for tabs of these widths within nWidth pixels: the indexes of each row, left to right. A tab wider
    // than nWidth gets a row of its own.
    static std::vector<std::vector<int>> ArrangeRows(const std::vector<int>& widths, int nWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int nWidth) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CTab
    {
        std::string m_strText;
        int m_nImage = -1;
        bool m_bEnabled = true;
        QRect m_rect;
        int m_nRow = 0;
    };

    void RequestSelect(int nIndex);
    int TabWidth(const CTab& tab) const;
    int TabHeight() const;
    std::vector<std::vector<int>> Rows(int nWidth) const;
    // The tabs changed: their places are worked out again when next needed.
    void Relayout();
    void EnsureLayout() const;

    mutable std::vector<CTab> m_tabs; // their places are worked out on demand
    mutable int m_nLayoutWidth = -1;  // the width the places were worked out for; -1: to do
    std::vector<QIcon> m_images;
    int m_nCurSel = -1;
    mutable int m_nRows = 0;
    IHook* m_pHook = nullptr;
    int m_nFixedPerRow = 0;
    std::function<void(int)> m_onSelectRequest;
};
