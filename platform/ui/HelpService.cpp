/*
 * Opens the bundled help page, or tells the user that there is none, through one replaceable
 * service object. Callers reach it with Instance, which follows an atomic pointer that starts at
 * the program's own object and that Install redirects.
 */
#include "HelpService.h"

#include "MessageBoxService.h"
#include "platform/SharedLibrary.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWhatsThis>

#include <atomic>
#include <filesystem>

namespace
{
CHelpService g_programService;
std::atomic<CHelpService*> g_service{&g_programService};
} // namespace

CHelpService::~CHelpService() = default;

std::string CHelpService::HelpPagePath()
{
    // An empty folder gives an empty path, not "/help/index.html" at the root; ShowHelpContents
    // takes empty as no page.
    std::string folder = CSharedLibrary::ProgramFolder();
    return folder.empty() ? std::string() : folder + "/help/index.html";
}

void CHelpService::ShowHelpContents(QWidget* parent)
{
    std::string page = HelpPagePath();
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so a missing
    // page, an unreadable one and a refused openUrl all end at the message.
    if (!page.empty() && std::filesystem::is_regular_file(page, error) &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page))))
        return;
    MessageBox("Help is not available.", {}, MB_ICONINFORMATION, parent);
}

void CHelpService::StartContextHelp()
{
    QWhatsThis::enterWhatsThisMode();
}

CHelpService& CHelpService::Instance()
{
    return *g_service.load();
}

void CHelpService::Install(CHelpService* service)
{
    // The pointer is never null, so Instance can dereference it unchecked; an installed service
    // must outlive its installation.
    g_service.store(service ? service : &g_programService);
}
