/*
 * Sets up a horizontal header whose sections only code can resize, and swallows the mouse events
 * that would otherwise start a user's click or drag.
 */
#include "FixedHeaderCtrl.h"

#include <QMouseEvent>

CFixedHeaderCtrl::CFixedHeaderCtrl(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent)
{
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    // A column keeps the width its window gives it, however narrow.
    setMinimumSectionSize(0);
    setStretchLastSection(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CFixedHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    // QHeaderView's handler is deliberately not called, and accepting the event keeps it from
    // travelling on to the parent widget.
    event->accept();
}

void CFixedHeaderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void CFixedHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CFixedHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
