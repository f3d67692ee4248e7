#pragma once

#include "platform/Export.h"

#include <QPointer>
#include <QWidget>

// The window through which a programmable map shows part of its names pane or of its grid: the content keeps its
// full height and moves up by whole rows as the map's scroll bar moves, clipped to the viewport. The names pane
// and the grid of a map sit in two viewports scrolled to the same row, so that their rows stay side by side.
class QUOREL_EXPORT CMapViewport : public QWidget
{
public:
    explicit CMapViewport(QWidget* parent = nullptr);

    // Puts content in the viewport at its top (the content becomes a child of the viewport).
    void SetContent(QWidget* content);
    QWidget* Content() const { return m_pContent; }

    // Shows the content from row nRow on: it moves up nRow rows of the map's row pitch (14 dialog units).
    void ScrollToRow(int nRow);
    int TopRow() const { return m_nTopRow; }

private:
    QPointer<QWidget> m_pContent;
    int m_nTopRow = 0;
};
