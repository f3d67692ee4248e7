#pragma once

#include "platform/ui/FixedHeaderCtrl.h"

namespace vyr
{
// The column header of the plug-in's control lists: the lists' shared header, inert to the mouse.
class CVyrFixedHeaderCtrl : public ::CFixedHeaderCtrl
{
public:
    using ::CFixedHeaderCtrl::CFixedHeaderCtrl;
};
} // namespace vyr
