#include "FileCommands.h"

#include "resources/quorel/Resource.h"

#include "QuorelView.h"
#include "quorel/frame/model/SiblingPrograms.h"
#include "quorel/reports/PrintSurface.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Profile.h"
#include "platform/ui/ProgramLauncher.h"

const CCommandMapBase* CFileCommands::GetCommandMap() const
{
    using Map = CCommandMap<CFileCommands>;
    static const Map map(
        CCmdTarget::GetCommandMap(),
        RuleEntries<CFileCommands>(
            EMenuArea::File,
            {
                Map::Command(ID_FILE_SAVE, &CFileCommands::OnFileSave),
                Map::Command(ID_FILE_PRINT, &CFileCommands::OnFilePrint),
                Map::Command(ID_FILE_PRINT_DIRECT, &CFileCommands::OnFilePrint),
                Map::Command(ID_FILE_PRINT_PREVIEW, &CFileCommands::OnFilePrintPreview),
                Map::Command(ID_OLE_INSERT_NEW, &CFileCommands::OnInsertObject),
                Map::Command(ID_EDIT_COPY, &CFileCommands::OnEditCopy),
                Map::Command(ID_EDIT_PASTE, &CFileCommands::OnEditPaste),
                Map::CommandRange(ID_FILE_OSC_ANALYSIS_TOOL, ID_FILE_DARVEX, &CFileCommands::OnLaunchSibling),
                Map::CommandRange(32823, 32825, &CFileCommands::OnLaunchSibling),
                Map::CommandRange(ID_FILE_TIDELOOK, ID_FILE_TIDELOOK, &CFileCommands::OnLaunchSibling),
            }));
    return &map;
}

void CFileCommands::OnFileSave()
{
    GetDocument().DoFileSave();
}

void CFileCommands::OnFilePrint()
{
    std::unique_ptr<IPrintSurface> surface = CPrintService::Instance().ChoosePrinter(GetView());
    if (!surface || !surface->StartDoc(GetDocument().GetTitle()))
        return;
    if (surface->StartSheet())
        surface->EndSheet();
    surface->EndDoc();
}

void CFileCommands::OnFilePrintPreview()
{
    CPrintService::Instance().PreviewEmptySheet(GetView());
}

void CFileCommands::OnLaunchSibling(int nID)
{
    const CSiblingProgram* program = FindSiblingProgram(nID);
    if (!program)
        return;
    if (program->m_bWritesLinkSettings)
        for (const auto& [entry, value] : SiblingLinkSettings(GetDocument()))
            CProfile::App().WriteProfileString(ProfileKeys::kSiblingSettingsSection, entry, value);

    using namespace ProfileKeys;
    const CProfile install(kInstallCompany, kInstallApplication, CProfile::kSystemScope);
    const std::string folder = JoinFolder(install.GetProfileString(kNewUserDir, kNewUserDir),
                                          install.GetProfileString(kProgramFolderName, kProgramFolderName));
    if (LaunchProgram(folder, program->m_pszFile, program->m_args) == kLaunchFileNotFound)
        MessageBox(kProgramNotFoundText, {}, MB_OK);
}

void CFileCommands::OnInsertObject()
{
    MessageBox(LoadString(IDS_FAILED_TO_CREATE_OBJECT), {}, MB_OK);
}

void CFileCommands::OnEditCopy()
{
    if (GetView())
        GetView()->CopyGroup();
}

void CFileCommands::OnEditPaste()
{
    if (GetView())
        GetView()->PasteGroup();
}
