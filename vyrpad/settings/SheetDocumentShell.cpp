/*
 * Gives the settings document its file chooser, error box and wait cursor, looking up the error
 * box's owner window at each call.
 */
#include "SheetDocumentShell.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/UiCodes.h"
#include "platform/ui/WaitCursor.h"

namespace vyr
{
std::string CSheetDocumentShell::ChooseSaveFile(const std::string& proposed)
{
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = LoadVyrString(IDS_VYR_FILE_FILTER);
    choice.m_strDefExt = LoadVyrString(IDS_VYR_FILE_EXTENSION);
    choice.m_strFileName = proposed;
    // A cancelled dialog gives an empty string, so a caller must take empty as no file chosen.
    return ChooseFile(choice, nullptr).value_or(std::string());
}

void CSheetDocumentShell::ShowFileError(const std::string& text)
{
    MessageBox(text, {}, MB_OK | MB_ICONEXCLAMATION, m_owner());
}

void CSheetDocumentShell::SetWaitCursor(bool bWait)
{
    // Begin and end must balance, so each call with true needs a later one with false.
    if (bWait)
        CWaitCursorService::Instance().BeginWaitCursor();
    else
        CWaitCursorService::Instance().EndWaitCursor();
}
} // namespace vyr
