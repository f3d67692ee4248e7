#pragma once

#include "GroupPage.h"

// The "Primary" page (template 157): the element dialogs on the document's Primary group.
class CPrimaryPage : public CGroupPage
{
public:
    explicit CPrimaryPage(CQuorelDoc& doc);
};
