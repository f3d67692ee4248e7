#pragma once

#include "resources/quorel/Resource.h"

#include <optional>
#include <string>
#include <vector>

class CDNPParameters;

// The point-map converter "dnpmapx": an outside program in the installed program folder that turns a point-map
// file into the binary point map the relay takes (download), and the relay's binary point map into the master
// point-list file (upload). It is started with an argument list (no shell, no batch file) in the data folder,
// where it finds its description file "mapxbin"; it is waited for, and a run counts only when it ended with exit
// code 0, left no log "logshow" in the data folder and wrote a non-empty output.

inline constexpr const char* kConverterProgram = "dnpmapx";
inline constexpr const char* kConverterLogName = "logshow";
inline constexpr unsigned kConverterFilter = IDS_DNP_FILE_FILTER; // the file dialogs' filter
inline constexpr const char* kConverterStartFailedText = "Could not execute Command to create a Map file for a BOX";
inline constexpr const char* kConverterLogQuestion = "Error in creating output File\n  Want to see a log file?";
inline constexpr const char* kConverterNoOutputText = "Error in creating output File";
inline constexpr const char* kConverterTimedOutText = "The point-map converter did not finish in time.";
inline constexpr const char* kLogReadErrorFormat = "Error during file read: %d";

// One start of the converter: the program's absolute path, its arguments, the folder it runs in.
struct CConverterCommand
{
    std::string m_strProgram;
    std::vector<std::string> m_args;
    std::string m_strWorkingFolder;
};

// How a started program ended.
struct CProcessEnd
{
    enum EEnd
    {
        kExited,     // it ended by itself with m_nExitCode
        kNotStarted, // it could not be started
        kCrashed,    // it was ended by a signal
        kTimedOut,   // it ran past the time limit and was stopped
        kCancelled,  // the user cancelled the wait and it was stopped
    };
    EEnd m_nEnd = kNotStarted;
    int m_nExitCode = -1;
};

// Starts a program and waits for its end, letting the user cancel the wait; the window layer shows the wait.
class IConverterProcess
{
public:
    virtual ~IConverterProcess() = default;
    virtual CProcessEnd Run(const CConverterCommand& command) = 0;
};

// What a converter run needs of its window: the file dialog, messages, the question and the log.
class IConverterSite
{
public:
    virtual ~IConverterSite() = default;
    // The file-open dialog (kConverterFilter, extension "dnp", name "Untitled", in strFolder); nothing: cancelled.
    virtual std::optional<std::string> ChooseFile(const std::string& strFolder) = 0;
    virtual void Tell(const std::string& strText) = 0;
    // OK and Cancel; true for OK.
    virtual bool AskOkCancel(const std::string& strText) = 0;
    // The "Logfile" dialog with the log's text (or the read error's message).
    virtual void ShowLog(const std::string& strText) = 0;
};

enum EConverterDirection
{
    kConvertForDownload, // the chosen point-map file to the binary point map m_strMapOutFile
    kConvertForUpload,   // the binary point map m_strMapOutFile to the master point-list file m_strMasterFile
};

// Why a data folder may not host a converter run; empty when it may: it must be an absolute path to an existing
// folder that no one but its owner and group can write, since the converter runs there and reads its files
// from there.
std::string DataFolderProblem(const std::string& strFolder);

// The converter's command of a run: strProgramFolder + "/dnpmapx", "-e logshow <source> mapxbin <output>", in the
// data folder.
CConverterCommand ConverterCommand(const std::string& strProgramFolder, const std::string& strDataFolder,
                                   const std::string& strSource, const std::string& strOutput);

// The log as the Logfile dialog shows it: each line followed by CR LF; text after the last line feed is left
// out.
std::string LogShowText(const std::string& bytes);

// A converter run (the page's RunDownloadConverter and RunUploadConverter): 1 when the converter ran and wrote its
// output, 0 when the user cancelled, a file was refused or the converter failed (the site was told why, except
// for a cancel). The chosen file becomes dnp.m_strPointMapFile; the upload direction uses it for nothing else.
int RunConverter(EConverterDirection nDirection, CDNPParameters& dnp, const std::string& strProgramFolder,
                 IConverterProcess& process, IConverterSite& site);
