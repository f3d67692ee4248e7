/*
 * Keeps control ids in a dynamic widget property and finds a control by searching the widgets
 * below a parent.
 */
#include "ControlId.h"

#include <QVariant>
#include <QWidget>

namespace
{
constexpr const char* kIdProperty = "controlId";
}

void SetControlId(QWidget* control, int nID)
{
    control->setProperty(kIdProperty, nID);
}

int GetControlId(const QWidget* control)
{
    // An unset property converts to 0, the same answer as for nullptr.
    return control ? control->property(kIdProperty).toInt() : 0;
}

QWidget* FindControl(const QWidget* parent, int nID)
{
    if (!parent)
        return nullptr;
    for (QWidget* child : parent->findChildren<QWidget*>())
        if (GetControlId(child) == nID)
            return child;
    return nullptr;
}
