/*
 * Sets up the Qt application, joins the program's areas by installing their functions, and runs
 * the event loop around one application object. The sheet factory, the sheet operations and the
 * dialogs are connected before InitInstance, because start-up already creates the view that hosts
 * the settings sheet. ExitInstance then runs whether or not start-up succeeded.
 */
#include "OleStandIn.h"
#include "ProfilePortDevices.h"
#include "QuorelApp.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxService.h"
#include "quorel/connect/ProgramConnectionDialogs.h"
#include "quorel/elements/ElementDialogs.h"
#include "quorel/history/HistoryFileOperations.h"
#include "quorel/settings/PgmMapEditors.h"
#include "quorel/settings/SettingsFileOperations.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/SheetTransferSite.h"

#include "resources/quorel/QuorelResources.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    SetProgramCaption("Quorel");
    UseDialogFont();
    QuorelResources();

    // Port names lead to the devices the profile names for them.
    CProfilePortDevices portDevices;
    InstallPortDeviceMap(&portDevices);

    // Both services are declared before app, which keeps references to them, so they are destroyed
    // after it.
    COleStandIn ole;
    CProgramConnectionDialogs connections;
    CQuorelApp app(ole, connections);
    app.SetSettingsSheetFactory(MakeSettingsSheet);
    SetSheetOperation(kSheetPrint, PrintSettingsSheet);
    SetSheetOperation(kSheetSaveFile, SaveSettingsFile);
    SetSheetOperation(kSheetReadFile, ReadSettingsFile);
    SetSheetOperation(kSheetUpload, UploadSheetFromRelay);
    SetSheetOperation(kSheetDownload, DownloadSheetToRelay);
    ConnectElementDialogs();
    ConnectPgmMapEditors();
    ConnectHistoryOperations();

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int nResult = 0;
    // Started for embedding there is no OLE to wait for yet: the program ends.
    if (app.InitInstance(arguments) && !app.IsEmbedded())
        nResult = QApplication::exec();
    app.ExitInstance();
    // The map holds a pointer to the local portDevices, so it is taken out before that object goes
    // out of scope.
    InstallPortDeviceMap(nullptr);
    return nResult;
}
