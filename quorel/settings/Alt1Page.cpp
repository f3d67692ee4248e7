/*
 * Supplies the page id that points the shared group page at Alternate 1.
 */
#include "Alt1Page.h"

CAlt1Page::CAlt1Page(CQuorelDoc& doc) : CGroupPage(doc, kPageAlternate1) {}
