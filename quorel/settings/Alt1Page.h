#pragma once

#include "GroupPage.h"

// The "Alternate 1" page (template 183): the element dialogs on the document's Alternate 1 group.
class CAlt1Page : public CGroupPage
{
public:
    explicit CAlt1Page(CQuorelDoc& doc);
};
