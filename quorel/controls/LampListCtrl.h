#pragma once

#include "ControlListCtrl.h"
#include "LampImages.h"
#include "quorel/common/LampLayout.h"
#include "quorel/common/LampStates.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A list of on/off states of the input and output status windows: pairs of a name column and a lamp column, the
// entries running down R rows and on to the next pair. Every row is drawn from the shown states (never by a relay
// read), with no selection highlight; an unavailable entry shows an embossed name and an embossed grey lamp. A
// read redraws only the rows whose entries changed.
class CLampListCtrl : public CControlListCtrl
{
public:
    // The list draws the entries of states, which the window owns and keeps for the list's life.
    CLampListCtrl(CLampStates& states, const CLampImages& images, QWidget* pParent = nullptr);

    // Reads R from the list's client height, adds R placeholder rows and the column pairs for the entries, the
    // headings centred. Called once the list has its size (when the window is first set up). nRowsLess: rows
    // fewer than fit (a window that keeps room on a small screen).
    void BuildColumns(const std::string& nameHeading, int nNameWidth, const std::string& statusHeading,
                      int nStatusWidth, int nRowsLess = 0);
    const CLampLayout& GetLayout() const { return m_layout; }

    // Takes a read: entries whose state (or name) differs from what is shown are stored and their rows drawn
    // again at once; the others are not drawn.
    void UpdateEntries(const std::vector<uint32_t>& states);
    void UpdateEntries(const std::vector<uint32_t>& states, const std::vector<std::string>& names);
    // Draws the row of entry e again at once.
    void RedrawEntry(int nEntry);

    // How many times row nRow was drawn since the list was made.
    int GetRowPaintCount(int nRow) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawRow(QPainter& painter, int nRow);
    void DrawNameCell(QPainter& painter, const QRect& cell, int nEntry);
    void DrawStatusCell(QPainter& painter, const QRect& cell, int nEntry);

    CLampStates& m_states;
    const CLampImages& m_images;
    CLampLayout m_layout;
    std::map<int, int> m_rowPaints;
};
