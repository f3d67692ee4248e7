#pragma once

#include "platform/Export.h"

#include <QColor>
#include <QString>
#include <Qt>

#include <functional>

class QPainter;
class QPaintEvent;
class QRect;
class QTableView;

// The drawing both families' owner-drawn lamp lists share: the rows a paint asks for, each drawn whole by the
// list; a cell's text, plain or embossed; a cell's lines (a thin grey line under it, a black line on its right
// and, after the last column of a column group, a raised separator instead). Where a list puts its lamps and
// texts in a cell stays the list's own.
namespace LampListDrawing
{
// The grey of the lines under the cells, of embossed texts and of the frame a list draws round a choice.
inline QColor LineGrey()
{
    return QColor(128, 128, 128);
}
// Fills the painted area with the base colour and calls drawRow for every row the event's region touches, with
// a painter on the list's viewport in the list's font.
QUOREL_EXPORT void PaintRows(QTableView& list, QPaintEvent* event, const std::function<void(QPainter&, int)>& drawRow);
// Paints a row again at once.
QUOREL_EXPORT void RepaintRow(QTableView& list, int nRow);
// A cell's text in area: bGrey draws it embossed (a white copy one pixel down and right under the grey text),
// otherwise in textColor. The pen is left as the text's.
QUOREL_EXPORT void DrawCellText(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QString& text,
                                bool bGrey, const QColor& textColor);
// A cell's lines; bLastOfGroup: the cell closes its column group and gets the raised separator.
QUOREL_EXPORT void DrawCellLines(QPainter& painter, const QRect& cell, bool bLastOfGroup);
} // namespace LampListDrawing
