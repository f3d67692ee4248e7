#include "QuorelView.h"

CQuorelView::CQuorelView(CQuorelDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setObjectName("QuorelView");
}
