/*
 * Supplies the page id that points the shared group page at Alternate 2.
 */
#include "Alt2Page.h"

CAlt2Page::CAlt2Page(CQuorelDoc& doc) : CGroupPage(doc, kPageAlternate2) {}
