#pragma once

#include "platform/Export.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

// What a file chooser asks the user for. Paths are UTF-8.
struct CFileChoice
{
    bool m_bOpen = true;       // true: an existing file to read; false: a file to save (asks before replacing)
    std::string m_strTitle;    // caption; empty: the chooser's own ("Open", "Save As")
    std::string m_strFilter;   // the system's filter text: "Settings Files (*.qrl)|*.qrl|All Files (*.*)|*.*||"
    std::string m_strDefExt;   // added to a typed name without extension when saving ("qrl"; a dot is allowed)
    std::string m_strFileName; // the name or path offered at first
    std::string m_strFolder;   // the folder shown at first; empty: see ChooserStart
};

// Where a chooser opens and the name it offers there.
struct CChooserStart
{
    std::string m_strFolder;   // an absolute folder that exists, unless not even the home folder does
    std::string m_strFileName; // without a folder, unless the choice offered a path in a folder that exists
};

// Every file chooser goes through this one service, so that tests can pick the file in advance and read back
// what was asked.
class QUOREL_EXPORT CFileChooser
{
public:
    virtual ~CFileChooser();

    // Lets the user pick a file; the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> ChooseFile(const CFileChoice& choice, QWidget* parent);

    // The service in force: the Qt one unless a test installed another.
    static CFileChooser& Instance();
    // Installs a service (not owned); nullptr puts the Qt one back.
    static void Install(CFileChooser* chooser);
};

// Lets the user pick a file through the chooser in force.
QUOREL_EXPORT std::optional<std::string> ChooseFile(const CFileChoice& choice, QWidget* parent = nullptr);

// Where the chooser of choice opens, so that the file it offers lies in a folder that exists: the choice's folder
// when it is one; otherwise strLastFolder (the folder of the file chosen last) when it is one; otherwise
// DocumentsFolder(). A path offered as the name keeps its folder when that exists (the chooser opens there) and
// is cut to its file name otherwise. A relative folder counts as none: a chooser never opens in the current
// directory.
QUOREL_EXPORT CChooserStart ChooserStart(const CFileChoice& choice, const std::string& strLastFolder);

// The system's filter text as the chooser's name filters, one a pair: "Settings Files (*.qrl)|*.qrl||" gives
// "Settings Files (*.qrl)"; patterns separated by ';' become blank-separated, and "*.*" (any file there)
// becomes "*". A pair without patterns is left out.
QUOREL_EXPORT std::vector<std::string> FileChooserFilters(const std::string& systemFilter);
