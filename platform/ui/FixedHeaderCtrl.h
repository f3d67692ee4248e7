#pragma once

#include "platform/Export.h"

#include <QHeaderView>

// The column header of the lists of both families: inert to the mouse, so a column can be neither clicked, dragged nor
// resized, and the columns keep the widths their window gave them.
class QUOREL_EXPORT CFixedHeaderCtrl : public QHeaderView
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
