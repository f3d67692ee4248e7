/*
 * Cuts a document's shown title to a proposed file name; a title without a cutting character stays
 * whole.
 */
#include "ProposedFileName.h"

#include "DocumentTitle.h"

std::string ProposedFileName(const std::string& title)
{
    const std::string shown = DocumentTitle(title);
    return shown.substr(0, shown.find_first_of(" #%;/\\"));
}
