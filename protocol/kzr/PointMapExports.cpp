#include "PointMapExports.h"

#include "protocol/common/PointMapFiles.h"
#include "protocol/common/ProtocolApp.h"

#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Profile.h"
#include "quorel/progress/ProgressWnd.h"

#include <memory>

namespace
{
// The library keeps its own profile for the progress window's position, apart from the program's.
constexpr const char* kProfileCompany = "Norvale Quorel";
constexpr const char* kProfileApplication = "KzrProtocol";
constexpr const char* kProgressCaption = "DNP Point Map - ";
constexpr const char* kModalTitle = "Progress";

// The library's progress window for a point-map transfer: made when the transfer knows its length, modal
// (the main window is disabled meanwhile), gone when the transfer ends.
class CPointMapWindow : public IPointMapProgress
{
public:
    CProgressSink& Begin(const std::string& status, int upper) override
    {
        m_pWnd = std::make_unique<CProgressWnd>(nullptr, kProgressCaption, true, &m_profile);
        m_pWnd->BeginModal(kModalTitle, true);
        m_pWnd->SetStatusText("%s", status.c_str());
        m_pWnd->SetProgressRange(0, upper, 1);
        return *m_pWnd;
    }
    void End() override { m_pWnd.reset(); }

private:
    CProfile m_profile{kProfileCompany, kProfileApplication};
    std::unique_ptr<CProgressWnd> m_pWnd;
};

// Runs a point-map transfer on the library's link object, tells its message and gives the export's 1/0.
template <class TTransfer> int RunPointMapTransfer(TTransfer transfer)
{
    CMessObj* link = CProtocolApp::MessObj();
    if (!link)
        return 0;
    try
    {
        CPointMapWindow window;
        const CPointMapOutcome outcome = transfer(*link, window);
        if (!outcome.m_strMessage.empty())
            MessageBox(outcome.m_strMessage, {}, MB_OK);
        return ExportResult(outcome.m_result);
    }
    catch (...)
    {
        // Out of memory for a buffer or a window: no exception may leave the library.
        return 0;
    }
}
} // namespace

int GetDNP_PointMap(const char* path)
{
    if (!path)
        return 0;
    return RunPointMapTransfer([path](CMessObj& link, IPointMapProgress& progress)
                               { return UploadPointMapFile(link, path, progress); });
}

int SendDNP_PointMap(const char* path, const char*)
{
    if (!path)
        return 0;
    return RunPointMapTransfer([path](CMessObj& link, IPointMapProgress& progress)
                               { return DownloadPointMapFile(link, path, progress); });
}
