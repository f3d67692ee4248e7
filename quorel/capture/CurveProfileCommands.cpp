/*
 * Turns four menu commands into two kinds of transfer, a load-profile retrieval and a curve
 * transfer, that differ only in the mode or direction passed on. Both follow the same order:
 * create the window object, let the user choose the file, show the window, then run the transfer
 * to its end. A refused or cancelled choice ends the command before any window is shown or the
 * transfer is started.
 */
#include "CurveProfileCommands.h"

#include "LoadProfileDlg.h"
#include "ProgCurveTransferDlg.h"

#include "quorel/frame/QuorelView.h"
#include "resources/quorel/Resource.h"

#include <memory>

const CCommandMapBase* CCurveProfileCommands::GetCommandMap() const
{
    using Map = CCommandMap<CCurveProfileCommands>;
    static const Map map(
        CCmdTarget::GetCommandMap(),
        {
            Map::Command(ID_FILE_EXPORT_LOAD_PROFILE, &CCurveProfileCommands::OnExportLoadProfile),
            Map::Command(ID_FILE_EXPORT_LOAD_PROFILE_ALL, &CCurveProfileCommands::OnExportLoadProfileAll),
            Map::Command(ID_FILE_EXPORT_PROGRAM_CURVES, &CCurveProfileCommands::OnExportProgramCurves),
            Map::Command(ID_FILE_IMPORT_PROGRAM_CURVES, &CCurveProfileCommands::OnImportProgramCurves),
            Map::Update(ID_FILE_EXPORT_LOAD_PROFILE, &CAreaCommands::OnUpdateByRule),
            Map::Update(ID_FILE_EXPORT_LOAD_PROFILE_ALL, &CAreaCommands::OnUpdateByRule),
            Map::Update(ID_FILE_EXPORT_PROGRAM_CURVES, &CAreaCommands::OnUpdateByRule),
            Map::Update(ID_FILE_IMPORT_PROGRAM_CURVES, &CAreaCommands::OnUpdateByRule),
        });
    return &map;
}

void CCurveProfileCommands::OnExportLoadProfile()
{
    // Mode 1 asks for the latest records, mode 0 for all of them.
    RunLoadProfile(1);
}

void CCurveProfileCommands::OnExportLoadProfileAll()
{
    RunLoadProfile(0);
}

void CCurveProfileCommands::OnExportProgramCurves()
{
    RunCurveTransfer(CCurveTransfer::kFromRelay);
}

void CCurveProfileCommands::OnImportProgramCurves()
{
    RunCurveTransfer(CCurveTransfer::kToRelay);
}

void CCurveProfileCommands::RunLoadProfile(int nMode)
{
    // The window lives for one retrieval and goes with the command.
    auto dlg = std::make_unique<CLoadProfileDlg>(GetDocument(), GetView());
    if (!dlg->SelectOutputFile())
        return;
    dlg->ShowForTransfer();
    dlg->StartRetrieval(nMode);
}

void CCurveProfileCommands::RunCurveTransfer(int nDirection)
{
    auto dlg = std::make_unique<CProgCurveTransferDlg>(GetDocument(), GetView());
    // The direction must be set before SelectCurveFile, which uses it to decide between reading
    // the chosen file and creating it.
    dlg->SetDirection(nDirection);
    // The argument picks the kind of file dialog and has to agree with the direction: true, an
    // open dialog, for a curve sent to the relay.
    if (!dlg->SelectCurveFile(nDirection == CCurveTransfer::kToRelay))
        return;
    dlg->ShowForTransfer();
    if (nDirection == CCurveTransfer::kFromRelay)
        dlg->GetCurveFromRelay();
    else
        dlg->SendCurveToRelay();
}
