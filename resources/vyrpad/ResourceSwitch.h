#pragma once

#include "platform/ResourceModule.h"

namespace vyr
{
// Makes the plug-in's own resources current for the life of the object, then puts back those that were: every
// operation of the plug-in that loads a dialog, a string or a menu, or runs a file chooser, builds one first, so that
// the plug-in's menus are found before the program's. Texts are read by table, whichever module is current: the
// plug-in's with LoadVyrString (vyrpad/records/VyrRecordStrings.h), never the program's of the same number.
class CResourceSwitch
{
public:
    CResourceSwitch();
    virtual ~CResourceSwitch();
    CResourceSwitch(const CResourceSwitch&) = delete;
    CResourceSwitch& operator=(const CResourceSwitch&) = delete;

private:
    CResourceScope m_scope;
};
} // namespace vyr
