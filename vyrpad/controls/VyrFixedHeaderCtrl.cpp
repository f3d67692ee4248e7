#include "VyrFixedHeaderCtrl.h"

#include <QMouseEvent>

namespace vyr
{
CVyrFixedHeaderCtrl::CVyrFixedHeaderCtrl(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
    setStretchLastSection(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Presses, drags and releases on the header go nowhere: no column click, no resize.
void CVyrFixedHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void CVyrFixedHeaderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void CVyrFixedHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CVyrFixedHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
} // namespace vyr
