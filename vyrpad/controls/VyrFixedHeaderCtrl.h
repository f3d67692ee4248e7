#pragma once

#include <QHeaderView>

namespace vyr
{
// The column header of the plug-in's control lists: a click on it does nothing and no column can be resized.
class CVyrFixedHeaderCtrl : public QHeaderView
{
public:
    explicit CVyrFixedHeaderCtrl(QWidget* pParent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
} // namespace vyr
