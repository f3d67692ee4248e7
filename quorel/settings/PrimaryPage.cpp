/*
 * Binds the shared group-page behaviour to the Primary page's id.
 */
#include "PrimaryPage.h"

CPrimaryPage::CPrimaryPage(CQuorelDoc& doc) : CGroupPage(doc, kPagePrimary) {}
