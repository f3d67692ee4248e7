/*
 * Turns a CFileChoice into a modal file dialog and gives back the path the user picked. The free
 * ChooseFile hands the request to the chooser in force; the Qt one gets its starting folder and
 * name from ChooserStart and its name filters from FileChooserFilters before it runs the dialog.
 * An accepted choice leaves its folder in g_strLastFolder, which a later request without a usable
 * folder falls back on. ChooserStart takes that folder as an argument, so it can be called without
 * touching the shared state.
 */
#include "FileChooser.h"

#include "DataFolder.h"
#include "MainWindow.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QShowEvent>

#include <atomic>
#include <filesystem>
#include <sstream>

namespace
{
CFileChooser g_qtChooser;
// Starts at the Qt chooser and never holds null, because Install swaps nullptr for g_qtChooser;
// Instance relies on this when it dereferences the pointer.
std::atomic<CFileChooser*> g_chooser{&g_qtChooser};
// The folder of the file the user chose last, where a chooser without a folder of its own opens.
std::string g_strLastFolder;

bool IsFolder(const std::filesystem::path& path)
{
    // With an error_code, a missing or unreadable path counts as no folder instead of throwing. An
    // empty path is not absolute, so it fails too.
    std::error_code error;
    return path.is_absolute() && std::filesystem::is_directory(path, error);
}

std::string TrimChooserText(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
} // namespace

namespace
{
// A chooser that opens in the middle of the window it was asked over.
class CCentredFileDialog : public QFileDialog
{
public:
    CCentredFileDialog(QWidget* owner, const QString& caption, const QString& folder)
        : QFileDialog(owner, caption, folder), m_pOwner(owner)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        // A spontaneous show comes from the window system, for example when the window is
        // restored; centring then would undo a move the user made.
        if (!event->spontaneous())
            CentreOnOwner(*this, m_pOwner);
    }

private:
    QPointer<QWidget> m_pOwner;
};
} // namespace

CFileChooser::~CFileChooser() = default;

std::optional<std::string> CFileChooser::ChooseFile(const CFileChoice& choice, QWidget* parent)
{
    // Widgets need a QApplication. With none, or only a QCoreApplication, the caller gets the same
    // answer as for a cancel.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    // Qt's dialog opens a folder that is not there (or none) at the current directory, where the file offered
    // often cannot be written.
    const CChooserStart start = ChooserStart(choice, g_strLastFolder);
    CCentredFileDialog dialog(GetOwnerWindow(parent), QString::fromStdString(choice.m_strTitle),
                              QString::fromStdString(start.m_strFolder));
    dialog.setAcceptMode(choice.m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(choice.m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const std::string& filter : FileChooserFilters(choice.m_strFilter))
        filters << QString::fromStdString(filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    std::string defExt = choice.m_strDefExt;
    if (!defExt.empty() && defExt[0] == '.')
        defExt.erase(0, 1);
    dialog.setDefaultSuffix(QString::fromStdString(defExt));
    if (!start.m_strFileName.empty())
        dialog.selectFile(QString::fromStdString(start.m_strFileName));

    // Cancelling returns before g_strLastFolder is written, so the remembered folder stays that of
    // the last accepted file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const std::string chosen = dialog.selectedFiles().first().toStdString();
    g_strLastFolder = std::filesystem::path(chosen).parent_path().string();
    return chosen;
}

CChooserStart ChooserStart(const CFileChoice& choice, const std::string& strLastFolder)
{
    CChooserStart start;
    const std::filesystem::path offered(choice.m_strFileName);
    if (offered.has_parent_path())
    {
        // A full path wins over m_strFolder: "/data/a.qrl" opens /data with "a.qrl" if /data
        // exists. If it does not, or the path is relative as in "sub/a.qrl", only "a.qrl" is kept
        // and the folder is looked for below.
        if (IsFolder(offered.parent_path()))
            return {offered.parent_path().string(), offered.filename().string()};
        start.m_strFileName = offered.filename().string();
    }
    else
        start.m_strFileName = choice.m_strFileName;

    if (IsFolder(choice.m_strFolder))
        start.m_strFolder = choice.m_strFolder;
    else if (IsFolder(strLastFolder))
        start.m_strFolder = strLastFolder;
    else
        start.m_strFolder = DocumentsFolder();
    return start;
}

CFileChooser& CFileChooser::Instance()
{
    return *g_chooser.load();
}

void CFileChooser::Install(CFileChooser* chooser)
{
    g_chooser.store(chooser ? chooser : &g_qtChooser);
}

std::optional<std::string> ChooseFile(const CFileChoice& choice, QWidget* parent)
{
    const CNormalCursor normal;
    return CFileChooser::Instance().ChooseFile(choice, parent);
}

std::vector<std::string> FileChooserFilters(const std::string& systemFilter)
{
    std::vector<std::string> parts;
    std::stringstream in(systemFilter);
    for (std::string part; std::getline(in, part, '|');)
        parts.push_back(part);

    std::vector<std::string> filters;
    // Parts are read as label and patterns in turn. "A|*.a||" splits into "A", "*.a" and an empty
    // part; i + 1 < size drops that last one, which has no partner.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
    {
        std::string patterns;
        std::stringstream list(parts[i + 1]);
        for (std::string pattern; std::getline(list, pattern, ';');)
        {
            pattern = TrimChooserText(pattern);
            if (pattern.empty())
                continue;
            if (!patterns.empty())
                patterns += ' ';
            patterns += pattern == "*.*" ? std::string_view("*") : std::string_view(pattern);
        }
        if (patterns.empty())
            continue;
        // The label usually names its patterns already ("Settings Files (*.qrl)"): replace that part, so that
        // the chooser, which reads the patterns from the last parentheses, shows them once.
        std::string label = TrimChooserText(parts[i]);
        if (!label.empty() && label.back() == ')')
        {
            // Only the last parentheses go: "Data (old) (*.a)" keeps "Data (old)". A label that is
            // nothing but parentheses ends up empty, and the patterns then stand alone as the
            // filter.
            size_t open = label.rfind('(');
            if (open != std::string::npos)
                label = TrimChooserText(label.substr(0, open));
        }
        filters.push_back(label.empty() ? patterns : label + " (" + patterns + ")");
    }
    return filters;
}
