#pragma once

class QWidget;

namespace vyr
{
// What the mode object holds of its two property sheets (settings and history): deleting one through it deletes the
// whole sheet, and Show brings the sheet's window to the top, or creates it as a visible child of the parent window
// sized to the parent's client area.
class CChildSheet
{
public:
    explicit CChildSheet(QWidget* pParent) : m_pParent(pParent) {}
    virtual ~CChildSheet() = default;
    CChildSheet(const CChildSheet&) = delete;
    CChildSheet& operator=(const CChildSheet&) = delete;

    virtual void Show() = 0;

protected:
    QWidget* m_pParent;
};
} // namespace vyr
