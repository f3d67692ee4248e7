#pragma once

#include "GroupPage.h"

// The "Alternate 2" page (template 184): the element dialogs on the document's Alternate 2 group.
class CAlt2Page : public CGroupPage
{
public:
    explicit CAlt2Page(CQuorelDoc& doc);
};
