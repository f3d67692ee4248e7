#pragma once

#include <QHeaderView>

// The column header of the program's lists: inert to the mouse, so a column can be neither clicked, dragged nor
// resized, and the columns keep the widths their window gave them.
class CFixedHeaderCtrl : public QHeaderView
{
public:
    explicit CFixedHeaderCtrl(QWidget* pParent = nullptr);

protected:
    // Presses, drags and releases on the header go nowhere: no column click, no resize, no move.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
