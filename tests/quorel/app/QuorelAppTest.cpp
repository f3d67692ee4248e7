#include "quorel/app/QuorelApp.h"
#include "platform/ui/Profile.h"
#include "quorel/app/AppDocumentShell.h"
#include "quorel/app/OleStandIn.h"
#include "quorel/app/ProfilePortDevices.h"
#include "quorel/app/RecentFileList.h"
#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/ConnectionDialogs.h"
#include "quorel/connect/ProgramConnectionDialogs.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/elements/ElementDialogs.h"
#include "quorel/frame/MainFrame.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/frame/model/MenuRules.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/RelayIdentification.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/settings/PgmMapEditors.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/DataState.h"
#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/shell/RelayModeTable.h"
#include "quorel/start/OffLineStartDlg.h"
#include "quorel/start/model/RelayTypeChoice.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include "platform/CmdUI.h"
#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/StatusBar.h"
#include "tests/quorel/reports/RecordingPrintSurface.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>

namespace
{
using namespace DialogDriver;
using Texts = std::vector<std::string>;

// The connection dialogs as a test answers them: each call is logged; Comm Port Setup does what the test gives.
class CScriptedConnections : public IConnectionDialogs
{
public:
    int RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress) override
    {
        m_log.push_back("comm port setup " + std::to_string(nUnitAddress));
        return m_commPortSetup ? m_commPortSetup(doc) : IDCANCEL;
    }
    int RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress) override
    {
        m_log.push_back("unit address");
        return m_unitAddress ? m_unitAddress(doc, nUnitAddress) : IDCANCEL;
    }
    int RunModemLocation(CQuorelDoc& doc) override
    {
        m_log.push_back("modem location");
        // A relay answered the call: the dialog offers what the user has for saving before it goes on line.
        if (m_nModemAnswer == IDOK && !doc.ClearForConnection())
            return IDCANCEL;
        return m_nModemAnswer;
    }

    std::function<int(CQuorelDoc&)> m_commPortSetup;
    std::function<int(CQuorelDoc&, int&)> m_unitAddress;
    int m_nModemAnswer = IDCANCEL;
    Texts m_log;
};

// Runs a check as each message box comes up, before the scripted answer: what the program looks like while the
// question waits.
class CBoxWatch : public CMessageBoxService
{
public:
    CBoxWatch(CScriptedMessageBoxes& boxes, std::function<void(const std::string&)> watch)
        : m_boxes(boxes), m_watch(std::move(watch))
    {
        Install(this);
    }
    ~CBoxWatch() override { Install(&m_boxes); }
    int Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent) override
    {
        m_watch(text);
        return m_boxes.Show(text, caption, nType, parent);
    }
    void Beep(unsigned nType) override { m_boxes.Beep(nType); }

private:
    CScriptedMessageBoxes& m_boxes;
    std::function<void(const std::string&)> m_watch;
};

class CFailingOle : public COleStandIn
{
public:
    bool Initialize() override { return false; }
};

class QuorelAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_app = std::make_unique<CQuorelApp>(m_ole, m_connections);
    }
    void TearDown() override
    {
        m_app->ExitInstance();
        m_app.reset();
        UnitprobeLibraryName() = "Unitprobe";
        AppLinkSlots() = {};
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    // Answers the next modal dialog: the action runs on it once it is up (a dialog still open then is cancelled);
    // its template id is recorded.
    void Answer(std::function<void(CDialog&)> action = {})
    {
        m_runner.Answer(IDCANCEL,
                        [this, action](QDialog& dialog)
                        {
                            auto& dlg = static_cast<CDialog&>(dialog);
                            m_templates.push_back(dlg.GetTemplateId());
                            if (action)
                                action(dlg);
                        });
    }
    // Answers the operating-mode dialog with a mode (1031 Off Line, 1032 Direct, 1033 Remote) and OK, or Exit.
    void ChooseMode(int nRadioId)
    {
        Answer(
            [nRadioId](CDialog& dlg)
            {
                dlg.CheckRadioButton(IDC_MODE_OFFLINE, IDC_MODE_REMOTE, nRadioId);
                Click(dlg, IDOK);
            });
    }
    void ChooseExit() { Answer(); }
    // Answers the off-line start dialog by browsing for path.
    void BrowseFor(const std::string& path)
    {
        m_chooser.Answer(path);
        Answer([](CDialog& dlg) { Click(dlg, IDC_OFFLINE_BROWSE); });
    }

    CQuorelDoc& Doc() { return *m_app->GetCurrentDocument(); }
    CMainFrame& Frame() { return *m_app->GetMainFrame(); }
    // The texts of panes 1 to 6 as the frame shows them now.
    Texts Panes()
    {
        Frame().UpdateStatusBar();
        Texts texts;
        for (int i = 1; i <= 6; ++i)
            texts.push_back(Frame().GetStatusBar()->GetPane(i)->text().toStdString());
        return texts;
    }
    bool CommandEnabled(int nID)
    {
        CCmdUI cmdUI(nID);
        UpdateCmdUI(Frame(), cmdUI);
        return cmdUI.IsEnabled();
    }
    // A KZR6100X settings file saved by the program.
    std::string WriteSettingsFile(const char* pszName = "feeder.qrl")
    {
        CQuorelDoc doc;
        doc.ResetToDefaults();
        doc.m_model.m_strCatalog = "830R0412-61110";
        doc.ParseCatalogNumber();
        std::string path = m_folder.filePath(pszName).toStdString();
        EXPECT_EQ(doc.DoSave(path), 1);
        return path;
    }
    // What each tab of the settings sheet names after "Data from a File: ", by tab title; a tab that shows no
    // file line, or that cannot be opened, is left out.
    std::map<std::string, std::string> PageFileNames()
    {
        CQuorelView& view = *m_app->GetView();
        EXPECT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
        auto* pWnd = dynamic_cast<CSettingsSheetWnd*>(view.GetSettingsSheet());
        std::map<std::string, std::string> names;
        EXPECT_NE(pWnd, nullptr) << "the settings sheet";
        if (!pWnd)
            return names;
        CSettingsSheet& sheet = pWnd->GetSheet();
        for (int nTab = 0; nTab < sheet.GetPageCount(); ++nTab)
        {
            if (!sheet.SetActivePage(nTab))
                continue; // a group this relay has not
            const CPropertyPage& page = *sheet.GetActivePage();
            if (Visible(page, IDC_PAGE_FILE_NAME))
                names[page.GetWindowText()] = page.GetDlgItemText(IDC_PAGE_FILE_NAME);
        }
        view.CloseSettingsSheet();
        return names;
    }

    CTempProfileFolder m_profileFolder;
    QTemporaryDir m_folder;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CScriptedFileChooser m_chooser;
    COleStandIn m_ole;
    CScriptedConnections m_connections;
    std::unique_ptr<CQuorelApp> m_app;
    std::unique_ptr<CRelaySim> m_sim;
    std::vector<int> m_templates; // the dialogs answered, in order
};

TEST_F(QuorelAppTest, StartUpNeedsOleAndTheProbeLibrary)
{
    // OLE failing ends the program with string 100; a missing probe library ends it without a word.
    {
        CFailingOle ole;
        CQuorelApp app(ole, m_connections);
        EXPECT_FALSE(app.InitInstance({}));
        EXPECT_EQ(m_boxes.Texts(), Texts{LoadString(IDS_OLE_INIT_FAILED)});
        EXPECT_EQ(app.GetMainFrame(), nullptr);
    }
    UnloadUnitprobe();
    UnitprobeLibraryName() = "NoSuchProbe";
    EXPECT_FALSE(m_app->InitInstance({}));
    EXPECT_EQ(m_boxes.Texts().size(), 1u) << "no message for the missing probe";
    EXPECT_TRUE(m_runner.Run().empty()) << "no dialog either";
    EXPECT_EQ(m_app->GetMainFrame(), nullptr);
}

TEST_F(QuorelAppTest, ExitInTheOperatingModeDialogClosesTheProgramThroughTheFrame)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({"settings.qrl"}));
    EXPECT_EQ(m_templates, std::vector<int>{IDD_OPERATING_MODE});
    ASSERT_NE(hUnitprobeDll, nullptr) << "the probe library is loaded";
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(m_app->GetPlacementFlag());
    EXPECT_EQ(Frame().GetMainMenuId(), IDR_MAINFRAME);
    EXPECT_EQ(Frame().centralWidget(), m_app->GetView()) << "the view is the window's central widget";
    EXPECT_EQ(Doc().m_astrPath[0], "") << "a file named on the command line is not opened";

    QApplication::processEvents(); // the posted close
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_FALSE(m_app->GetPlacementFlag());
}

TEST_F(QuorelAppTest, EmbeddingStartShowsNothing)
{
    ASSERT_TRUE(m_app->InitInstance({"-Embedding"}));
    EXPECT_TRUE(m_app->IsEmbedded());
    EXPECT_TRUE(m_runner.Run().empty());
    EXPECT_FALSE(Frame().isVisible());
}

TEST(OleStandIn, TheEmbeddingAndAutomationSwitchesAreRecognised)
{
    const COleStandIn ole;
    for (const char* arg : {"-Embedding", "/Embedding", "-AUTOMATION", "/automation"})
        EXPECT_TRUE(ole.IsEmbeddingRequest({"feeder.qrl", arg})) << arg;
    for (const char* arg : {"Embedding", "-Embed", "--embedding", "-", "/z"})
        EXPECT_FALSE(ole.IsEmbeddingRequest({arg})) << arg;
}

TEST_F(QuorelAppTest, AnAutomationStartEndsQuietly)
{
    ASSERT_TRUE(m_app->InitInstance({"/Automation"}));
    EXPECT_TRUE(m_app->IsEmbedded()) << "main leaves without running the program";
    EXPECT_TRUE(m_runner.Run().empty());
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(QuorelAppTest, NoObjectCanBeInsertedAndEscHasNothingToClose)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_TRUE(Frame().ExecuteCommand(ID_OLE_INSERT_NEW));
    EXPECT_EQ(m_boxes.Texts(),
              Texts{"Failed to create object.  Make sure the object is entered in the system registry."});
    EXPECT_FALSE(Frame().ExecuteCommand(ID_CANCEL_EDIT_CNTR));
    EXPECT_FALSE(Frame().ExecuteCommand(ID_CANCEL_EDIT_SRVR));
    EXPECT_EQ(m_boxes.Shown().size(), 1u);
}

TEST_F(QuorelAppTest, SettingsOpensOneSheetThatFillsTheViewAndFollowsItsSize)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    CQuorelView& view = *m_app->GetView();
    view.resize(640, 480);
    Doc().m_bGroupCopied = 1;
    ASSERT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    CHostedSheet* sheet = view.GetSettingsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(sheet->GetActivePage(), 0);
    EXPECT_EQ(Doc().m_bGroupCopied, 0) << "a new sheet forgets the copied group";

    sheet->SetActivePage(4);
    EXPECT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    EXPECT_EQ(view.GetSettingsSheet(), sheet) << "a second Settings does nothing";
    EXPECT_EQ(sheet->GetActivePage(), 4);
    EXPECT_EQ(view.findChildren<CHostedSheet*>().size(), 1);

    // The main window's new size reaches the view; the sheet is made again once that size has settled.
    Doc().m_bGroupCopied = 1;
    QPointer<CHostedSheet> old = view.GetSettingsSheet();
    Frame().showNormal();
    Frame().resize(1010, 655);
    ASSERT_TRUE(
        QTest::qWaitFor([&view, &old] { return old.isNull() && view.GetSettingsSheet()->geometry() == view.rect(); }));
    ASSERT_TRUE(view.HasSettingsSheet());
    EXPECT_EQ(view.findChildren<CHostedSheet*>().size(), 1) << "the old sheet is gone";
    EXPECT_EQ(Doc().m_bGroupCopied, 1);

    view.CloseSettingsSheet();
    EXPECT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    EXPECT_EQ(view.GetSettingsSheet()->GetActivePage(), 0);
}

TEST_F(QuorelAppTest, CopyAndPasteMoveTheGroupOfTheActivePage)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    CQuorelView& view = *m_app->GetView();
    EXPECT_FALSE(CommandEnabled(ID_EDIT_COPY)) << "no sheet";
    ASSERT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    EXPECT_TRUE(CommandEnabled(ID_EDIT_COPY));
    EXPECT_FALSE(CommandEnabled(ID_EDIT_PASTE)) << "nothing copied";

    for (int v = 0; v < 4; ++v)
        Doc().m_aGroups[2].m_alValue[v] = 3000 + v;
    Doc().m_model.m_anTabState[kTabPrimary] = kDataFromFile;
    view.GetSettingsSheet()->SetActivePage(2);
    ASSERT_TRUE(Frame().ExecuteCommand(ID_EDIT_COPY));
    view.GetSettingsSheet()->SetActivePage(0);
    ASSERT_TRUE(Frame().ExecuteCommand(ID_EDIT_PASTE));
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Doc().m_aGroups[0].m_alValue[v], 3000 + v) << v;
    EXPECT_EQ(Doc().m_model.m_anTabState[kTabPrimary], kDataEdited);

    view.GetSettingsSheet()->SetActivePage(5);
    EXPECT_FALSE(CommandEnabled(ID_EDIT_COPY)) << "not a group page";
    EXPECT_FALSE(Frame().ExecuteCommand(ID_EDIT_PASTE));
}

TEST_F(QuorelAppTest, AMonitorCommandGivenTwiceOpensOneWindow)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    CQuorelView& view = *m_app->GetView();
    std::vector<int> made;
    view.SetMonitorFactory(
        [&made](CQuorelView& parent, int nDialogId)
        {
            made.push_back(nDialogId);
            return new QWidget(&parent, Qt::Window);
        });
    // The monitor windows are not part of the program yet: their items stay disabled, so the handler is reached
    // directly.
    auto monitor = [this](int nID) { return Frame().OnCmdMsg(nID, CN_COMMAND); };
    struct CRow
    {
        int m_nRelayType;
        int m_nID;
        int m_nDialogId;
    };
    const CRow rows[] = {
        {2, ID_MONITORING_LOAD, 249},
        {2, ID_MONITORING_PHYSICAL_IO, 252},
        {7, ID_MONITORING_PHYSICAL_IO, 288},
        {6, ID_MONITORING_LOGICAL_OUTPUTS, 264},
        {8, ID_MONITORING_OSC_ACQUISITION, 267},
    };
    for (const CRow& row : rows)
    {
        Doc().m_model.m_nRelayType = row.m_nRelayType;
        made.clear();
        ASSERT_TRUE(monitor(row.m_nID));
        ASSERT_TRUE(monitor(row.m_nID));
        EXPECT_EQ(made, std::vector<int>{row.m_nDialogId}) << row.m_nID << " type " << row.m_nRelayType;
        EXPECT_NE(view.FindMonitor(row.m_nDialogId), nullptr);
    }
    EXPECT_EQ(view.GetMonitorCount(), 5);
    view.CloseAllMonitors();
    EXPECT_EQ(view.GetMonitorCount(), 0);
}

TEST_F(QuorelAppTest, EachOperatingModeLeadsToItsDialogAndACancelledOneAsksAgain)
{
    // Off Line cancelled, Direct Access cancelled, then Remote Access connects.
    m_connections.m_nModemAnswer = IDOK;
    Answer(
        [](CDialog& dlg)
        {
            EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_MODE_OFFLINE, IDC_MODE_REMOTE), IDC_MODE_DIRECT)
                << "Direct Access is preset";
            EXPECT_EQ(dlg.GetDlgItemText(IDC_MODE_VERSION), "4.35");
            dlg.CheckRadioButton(IDC_MODE_OFFLINE, IDC_MODE_REMOTE, IDC_MODE_OFFLINE);
            Click(dlg, IDOK);
        });
    Answer(); // the off-line start dialog
    ChooseMode(IDC_MODE_DIRECT);
    ChooseMode(IDC_MODE_REMOTE);
    ASSERT_TRUE(m_app->InitInstance({}));

    EXPECT_EQ(m_templates,
              (std::vector<int>{IDD_OPERATING_MODE, IDD_OFFLINE_START, IDD_OPERATING_MODE, IDD_OPERATING_MODE}));
    EXPECT_EQ(m_connections.m_log, (Texts{"comm port setup 1", "modem location"}));
    EXPECT_EQ(Doc().m_model.m_bOnLine, 1);
    EXPECT_EQ(Doc().m_bRemote, 1);
    EXPECT_EQ(m_runner.Unused(), 0u);
}

TEST_F(QuorelAppTest, OffLineOpensASettingsFileAndTheStatusBarShowsIt)
{
    const std::string path = WriteSettingsFile();
    ChooseMode(IDC_MODE_OFFLINE);
    BrowseFor(path);
    ASSERT_TRUE(m_app->InitInstance({}));

    ASSERT_EQ(m_chooser.Asked().size(), 1u);
    const CFileChoice& asked = m_chooser.Asked()[0];
    EXPECT_TRUE(asked.m_bOpen);
    EXPECT_EQ(asked.m_strTitle, "Select Relay File");
    EXPECT_EQ(asked.m_strFilter, LoadString(IDS_RELAY_FILE_FILTER));
    EXPECT_EQ(asked.m_strDefExt, "qrl");

    EXPECT_EQ(Panes(), (Texts{"Offline", "Cat #   830R0412-61110", "S/N   ------", "Unit #   ---", "Name   --------",
                              "CPU   -----"}));
    EXPECT_EQ(Doc().m_bOpenedFromFile, 1);
    EXPECT_FALSE(Doc().IsModified()) << "a file opened is not a change";
    EXPECT_EQ(Doc().m_astrPath[0], path);
    EXPECT_EQ(Doc().m_model.m_nRelayType, kKzr6100X);
    EXPECT_EQ(m_app->GetRecentFiles().Files(), Texts{path});
    EXPECT_TRUE(m_boxes.Texts().empty());

    // The main window with its status bar, for a person to look at.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    Frame().showNormal();
    Frame().resize(1000, 640);
    QApplication::processEvents();
    Panes();
    const QString shot = QString(QUOREL_TEST_ARTIFACTS) + "/quorel-main-window.png";
    EXPECT_TRUE(Frame().grab().save(shot));
}

// Mended: after New Session every page of the settings file opened next named the file of the session before.
TEST_F(QuorelAppTest, EveryPageNamesTheSettingsFileItsDataCameFrom)
{
    const std::string online1 = WriteSettingsFile("online1.qrl");
    const std::string feeder = WriteSettingsFile("feeder.qrl");
    m_app->SetSettingsSheetFactory(MakeSettingsSheet);
    ChooseMode(IDC_MODE_OFFLINE);
    BrowseFor(online1);
    ASSERT_TRUE(m_app->InitInstance({}));
    const std::map<std::string, std::string> first = PageFileNames();
    ASSERT_GT(first.size(), 10u) << "the first page and every page read from the file";
    for (const auto& [tab, name] : first)
        EXPECT_EQ(name, online1) << tab;

    BrowseFor(feeder);
    ASSERT_TRUE(Frame().ExecuteCommand(ID_FILE_NEW_SESSION));
    ASSERT_EQ(Doc().m_astrPath[0], feeder);
    const std::map<std::string, std::string> second = PageFileNames();
    EXPECT_EQ(second.size(), first.size());
    for (const auto& [tab, name] : second)
        EXPECT_EQ(name, feeder) << tab;
}

TEST_F(QuorelAppTest, AFileThatCannotBeReadKeepsTheOffLineStartDialogOpen)
{
    const std::string path = m_folder.filePath("damaged.qrl").toStdString();
    std::ofstream(path) << "not a settings file";
    ChooseMode(IDC_MODE_OFFLINE);
    m_chooser.Answer(path);
    bool bStillOpen = false;
    Answer(
        [&bStillOpen](CDialog& dlg)
        {
            Click(dlg, IDC_OFFLINE_BROWSE);
            bStillOpen = dlg.isVisible();
        });
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));

    EXPECT_TRUE(bStillOpen);
    ASSERT_FALSE(m_boxes.Shown().empty());
    const auto& last = m_boxes.Shown().back();
    EXPECT_EQ(last.m_strText, COffLineStartDlg::kOpenFailedText);
    EXPECT_EQ(last.m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_FALSE(m_boxes.Beeps().empty()) << "a warning beep first";
    EXPECT_EQ(Doc().m_model.m_strCatalog, "--------------");
}

TEST_F(QuorelAppTest, NewFilesFromTheCatalogNumberBuildersAndAMissingPlugIn)
{
    // The VYR plug-in is not installed beside the tests: it is reported missing by name, the document stays a KZR
    // one and the off-line start stays open; the KZR6100 builder then makes the new file's number.
    struct CVyrpadNotInstalled
    {
        // A file no build makes, named after the plug-in.
        CVyrpadNotInstalled() { PlugInLibraries().SetLibraryName("Vyrpad.dll", "Vyrpad.so.uninstalled"); }
        ~CVyrpadNotInstalled() { PlugInLibraries().SetLibraryName("Vyrpad.dll", "Vyrpad"); }
    } notInstalled;
    ChooseMode(IDC_MODE_OFFLINE);
    Answer(
        [](CDialog& dlg)
        {
            Choose(dlg, IDC_OFFLINE_RELAY_TYPE, "VYR6100");
            Click(dlg, IDC_OFFLINE_CREATE_CATALOG);
            Choose(dlg, IDC_OFFLINE_RELAY_TYPE, "KZR6100");
            Click(dlg, IDC_OFFLINE_CREATE_CATALOG);
        });
    Answer(
        [](CDialog& builder)
        {
            EXPECT_EQ(builder.GetDlgItemText(IDC_KZR6100_CATALOG), "730V0412-61110");
            builder.GetDlgItem(IDOK)->setFocus();
            Click(builder, IDOK);
        });
    ASSERT_TRUE(m_app->InitInstance({}));
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_THAT(m_boxes.Texts()[0], testing::HasSubstr("libVyrpad.so"));
    // Mended: the missing plug-in was reported without the warning icon.
    EXPECT_EQ(m_boxes.Shown()[0].m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    EXPECT_EQ(m_templates, (std::vector<int>{IDD_OPERATING_MODE, IDD_OFFLINE_START, IDD_KZR6100_CATALOG}));
    EXPECT_EQ(Frame().GetMainMenuId(), IDR_MAINFRAME);
    EXPECT_EQ(Doc().GetModeObject(), nullptr);
    EXPECT_EQ(Doc().m_model.m_strCatalog, "730V0412-61110");
    EXPECT_FLOAT_EQ(Doc().m_model.m_fFirmware, 1.61f);
    EXPECT_EQ(Doc().m_strFirmware, "V1.61");
}

TEST_F(QuorelAppTest, CatalogNumberBuildersOpenOverTheOffLineStartDialog)
{
    // Mended: the builders were made without an owner and floated free of the off-line start dialog.
    QWidget* pOffLineStart = nullptr;
    QWidget* pOffLineStartOwner = nullptr;
    QWidget* pBuilderOwner = nullptr;
    ChooseMode(IDC_MODE_OFFLINE);
    Answer(
        [&pOffLineStart, &pOffLineStartOwner](CDialog& dlg)
        {
            pOffLineStart = &dlg;
            pOffLineStartOwner = dlg.parentWidget();
            Choose(dlg, IDC_OFFLINE_RELAY_TYPE, "KZR6100X");
            Click(dlg, IDC_OFFLINE_CREATE_CATALOG);
        });
    Answer([&pBuilderOwner](CDialog& builder) { pBuilderOwner = builder.parentWidget(); });
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_EQ(m_templates,
              (std::vector<int>{IDD_OPERATING_MODE, IDD_OFFLINE_START, IDD_KZR6100X_CATALOG, IDD_OPERATING_MODE}));
    ASSERT_NE(pOffLineStart, nullptr);
    EXPECT_EQ(pBuilderOwner, pOffLineStart);
    EXPECT_EQ(pOffLineStartOwner, &Frame()) << "the off-line start opens over the main window";
}

TEST_F(QuorelAppTest, WindowIsPlacedFromTheProfile)
{
    CProfile::App().Write(ProfileKeys::kMinMax, 3);
    CProfile::App().Write(ProfileKeys::kLeft, 40);
    CProfile::App().Write(ProfileKeys::kTop, 30);
    CProfile::App().Write(ProfileKeys::kRight, 940);
    CProfile::App().Write(ProfileKeys::kBottom, 650);
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    EXPECT_FALSE(Frame().isMaximized());
    EXPECT_EQ(Frame().geometry(), QRect(40, 30, 900, 620));
    EXPECT_EQ(CProfile::App().Get(ProfileKeys::kSettingsPage), 0);

    // Now placed, the window keeps what the user does with it.
    Frame().showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(CProfile::App().Get(ProfileKeys::kMinMax), 1);
}

TEST_F(QuorelAppTest, FrameRefusesToCloseWhileATransferRuns)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    Doc().m_bTransferBusy = 1;
    QApplication::processEvents(); // the posted close of Exit
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(Frame().close());

    Doc().m_bTransferBusy = 0;
    EXPECT_TRUE(Frame().close());
}

TEST_F(QuorelAppTest, KzrMenuCommandsWithoutTheirWindowsArePresentAndDisabled)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    for (const CMenuRuleRow& row : MenuRules())
    {
        if (row.m_bBuilt)
            continue;
        EXPECT_FALSE(CommandEnabled(row.m_nID)) << row.m_nID;
        EXPECT_FALSE(Frame().ExecuteCommand(row.m_nID)) << row.m_nID;
    }
    // The application's commands off line.
    EXPECT_TRUE(CommandEnabled(ID_COMM_DIRECT));
    EXPECT_TRUE(CommandEnabled(ID_COMM_SET_PORT));
    EXPECT_TRUE(CommandEnabled(ID_COMM_REMOTE));
    EXPECT_FALSE(CommandEnabled(ID_COMM_OFFLINE));
    EXPECT_FALSE(CommandEnabled(ID_COMM_SET_UNIT_ADDRESS));
    EXPECT_TRUE(CommandEnabled(ID_FILE_NEW_SESSION));
    EXPECT_TRUE(CommandEnabled(ID_APP_ABOUT));

    // The view's settings display choice, with no menu item.
    CQuorelView& view = *m_app->GetView();
    EXPECT_TRUE(Frame().ExecuteCommand(ID_VIEW_COMPARE));
    EXPECT_EQ(view.m_bNormalView, 0);
    CCmdUI normal(ID_VIEW_NORMAL);
    UpdateCmdUI(Frame(), normal);
    EXPECT_EQ(normal.GetCheck(), 0);
}

TEST_F(QuorelAppTest, EveryMenuRuleReachesItsItemThroughTheCommandRoute)
{
    // A row whose handler does not bind it would leave its item to the framework, which disables it.
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    for (bool bOnLine : {false, true})
    {
        Doc().m_model.m_bOnLine = bOnLine ? 1 : 0;
        for (const CMenuRuleRow& row : MenuRules())
        {
            CCmdUI expected(row.m_nID);
            ApplyMenuRule(expected, CMenuState{Doc(), m_app->GetView()->m_bNormalView});
            CCmdUI routed(row.m_nID);
            UpdateCmdUI(Frame(), routed);
            EXPECT_EQ(routed.IsEnabled(), expected.IsEnabled()) << row.m_nID << " on line " << bOnLine;
            EXPECT_EQ(routed.GetCheck(), expected.GetCheck()) << row.m_nID;
        }
    }
}

TEST_F(QuorelAppTest, HistoryIsOfferedInASaveDialogThatTakesANewName)
{
    // Mended: the history files were offered in a dialog that accepted existing files only.
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    Doc().m_anHistoryState[kHistoryFaultSummary] = kDataFromRelay;
    Doc().SetTitle("feeder");
    m_boxes.Answer(IDOK);
    Doc().SaveHistoryFiles();

    ASSERT_EQ(m_chooser.Asked().size(), 1u);
    const CFileChoice& asked = m_chooser.Asked()[0];
    EXPECT_FALSE(asked.m_bOpen) << "a save dialog, which asks before replacing a file";
    EXPECT_EQ(asked.m_strTitle, "Save Fault Summary As");
    EXPECT_EQ(asked.m_strDefExt, "sum");
    EXPECT_EQ(asked.m_strFilter, "Fault Summary Files (*.sum)|*.sum|All Files (*.*)|*.*||");
    EXPECT_EQ(asked.m_strFileName, "feeder");
    EXPECT_EQ(m_boxes.Texts(), Texts{"Do You want to save History Files?"});
}

TEST_F(QuorelAppTest, TheSaveKeySavesTheDocumentAskingANewSettingsSetForAName)
{
    // Mended: Ctrl+S reached no handler on the command route.
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    const std::string path = m_folder.filePath("new.qrl").toStdString();
    m_chooser.Answer(path);
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE));
    ASSERT_EQ(m_chooser.Asked().size(), 1u);
    EXPECT_FALSE(m_chooser.Asked()[0].m_bOpen);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).size() > 0);

    // Saved again under its own name, without a question.
    const auto backdated = std::filesystem::last_write_time(path) - std::chrono::hours(1);
    std::filesystem::last_write_time(path, backdated);
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(m_chooser.Asked().size(), 1u);
    EXPECT_GT(std::filesystem::last_write_time(path), backdated);
}

TEST_F(QuorelAppTest, TheViewPrintsAsOneEmptySheet)
{
    // The view draws nothing of its own: Print and Print Direct print the document as one empty sheet on the
    // printer the user picks, nothing after a cancelled choice; Print Preview shows that sheet.
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    Doc().SetTitle("feeder");
    CScriptedPrintService printers;
    for (int nID : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT})
    {
        printers.m_log = {};
        EXPECT_TRUE(Frame().ExecuteCommand(nID)) << nID;
        EXPECT_EQ(printers.m_log.m_strDocName, "feeder") << nID;
        ASSERT_EQ(printers.m_log.m_sheets.size(), 1u) << nID;
        EXPECT_TRUE(printers.m_log.m_sheets[0].empty()) << nID;
        EXPECT_EQ(printers.m_log.m_nSheetsEnded, 1) << nID;
        EXPECT_TRUE(printers.m_log.m_bDocEnded) << nID;
    }
    printers.m_log = {};
    printers.m_bCancel = true;
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT));
    EXPECT_TRUE(printers.m_log.m_sheets.empty());
    EXPECT_FALSE(printers.m_log.m_bDocEnded);
    EXPECT_EQ(printers.m_nAsked, 3);

    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(printers.m_nPreviews, 1);
}

TEST_F(QuorelAppTest, UcaAuthenticationComesFromTheProfileWhenConfigured)
{
    CAppDocumentShell shell(*m_app);
    EXPECT_EQ(shell.GetUcaAuthentication(), std::nullopt);
    CProfile::App().WriteProfileString("Quorel", "UCA Authentication", "");
    EXPECT_EQ(shell.GetUcaAuthentication(), std::string());
    CProfile::App().WriteProfileString("Quorel", "UCA Authentication", "S3CR3T");
    EXPECT_EQ(shell.GetUcaAuthentication(), std::string("S3CR3T"));
}

// Direct Access to a simulated KZR relay on a pseudo-terminal, through a Comm Port Setup stand-in that connects as
// the dialog does.
class QuorelAppOnLineTest : public QuorelAppTest
{
protected:
    static constexpr int kUnitAddress = 0x2A;

    void SetUp() override
    {
        QuorelAppTest::SetUp();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr, kUnitAddress);
        m_unit = CUnitDataSets::Install(*m_sim); // a KZR6100X: "830R0412-61110", firmware 5.40, serial 123456
        auto settings = CSettingsDataSets::Install(*m_sim);
        CRelaySim::Bytes config = settings->Block(CSettingsDataSets::kConfigBlock);
        const std::string name = "FEEDER 7       "; // 15 characters on the wire
        std::copy(name.begin(), name.end(), config.begin() + 34);
        settings->SetBlock(CSettingsDataSets::kConfigBlock, config);
        std::string error;
        ASSERT_TRUE(m_sim->Start(&error)) << error;

        m_connections.m_commPortSetup = [this](CQuorelDoc& doc)
        {
            CConnectSequence sequence(doc);
            if (!sequence.OpenCommPort(m_sim->SlavePath(), "19200", "None, 8, 1", kUnitAddress))
                return IDCANCEL;
            const CConnectSequence::CResult result = sequence.Identify(true);
            EXPECT_EQ(result.m_nCode, kKzrRelay) << result.m_strMessage;
            return result.m_eEnd == CConnectSequence::kCloseOk ? IDOK : IDCANCEL;
        };
    }

    // The settings sheet and the element dialogs as the program connects them.
    void UseTheProgramsSheet()
    {
        m_app->SetSettingsSheetFactory(MakeSettingsSheet);
        ConnectElementDialogs();
    }

    // The relay becomes a DNP relay (its catalog number with the DNP option, firmware 5.99), reached through the real
    // Comm Port Setup at unit address 02A on COM1, which the profile names for the simulated relay; the installation's
    // programs folder ("Quorel" below it) holds an empty data folder. Returns the programs folder.
    QString UseADnpRelayThroughCommPortSetup()
    {
        CUnitDataSets::CIdentity identity = m_unit->Identity();
        identity.m_strCatalog = "830R041261111";
        CUnitDataSets::SetFirmware(identity, *CUnitDataSets::FirmwareHundredths("5.99"));
        m_unit->SetIdentity(identity);
        const QString programs = m_folder.filePath("programs");
        EXPECT_TRUE(QDir().mkpath(programs + "/Quorel/Data"));
        CProfile install(ProfileKeys::kInstallCompany, ProfileKeys::kInstallApplication, CProfile::kSystemScope);
        install.WriteProfileString(ProfileKeys::kNewUserDir, ProfileKeys::kNewUserDir, programs.toStdString());
        install.WriteProfileString(ProfileKeys::kProgramFolderName, ProfileKeys::kProgramFolderName, "Quorel");
        InstallPortDeviceMap(&m_devices);
        CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM1", m_sim->SlavePath());
        m_connections.m_commPortSetup = [this](CQuorelDoc& doc)
        {
            AnswerModal<CCommPortSetupDlg>(m_runner, IDCANCEL,
                                           [](CCommPortSetupDlg& dlg)
                                           {
                                               EnterText(dlg, IDC_COMM_UNIT_ADDRESS, "02A");
                                               Click(dlg, IDC_COMM_CONNECT);
                                           });
            return CProgramConnectionDialogs().RunCommPortSetup(doc, 1);
        };
        return programs;
    }

    CFakeTimeService m_time;
    std::shared_ptr<CUnitDataSets> m_unit;
    CProfilePortDevices m_devices;
};

TEST_F(QuorelAppOnLineTest, DirectAccessOfflineAndNewSession)
{
    ChooseMode(IDC_MODE_DIRECT);
    ASSERT_TRUE(m_app->InitInstance({}));
    ASSERT_EQ(m_connections.m_log, Texts{"comm port setup 1"});
    EXPECT_TRUE(m_boxes.Texts().empty()) << ::testing::PrintToString(m_boxes.Texts());
    // The unit name comes from the configuration read after the start-up choice.
    EXPECT_EQ(Panes(), (Texts{"OnLine", "Cat #   830R0412-61110", "S/N   123456", "Unit #   02A", "Name   FEEDER 7",
                              "CPU   V5.40"}));
    EXPECT_FLOAT_EQ(Doc().m_model.m_fFirmware, 5.40f);
    EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the link is closed again";
    EXPECT_FALSE(CommandEnabled(ID_COMM_DIRECT));
    EXPECT_TRUE(CommandEnabled(ID_COMM_OFFLINE));
    EXPECT_TRUE(CommandEnabled(ID_COMM_SET_UNIT_ADDRESS));

    // Offline: the relay's own texts go, its catalog number and firmware stay.
    EXPECT_TRUE(Frame().ExecuteCommand(ID_COMM_OFFLINE));
    EXPECT_EQ(Panes(), (Texts{"Offline", "Cat #   830R0412-61110", "S/N   ------", "Unit #   ---", "Name   --------",
                              "CPU   V5.40"}));
    EXPECT_EQ(Doc().m_model.m_bOnLine, 0);
    EXPECT_TRUE(CommandEnabled(ID_COMM_DIRECT));

    // New Session: a fresh document, then the choice again (the off-line start cancelled, then Exit).
    Doc().m_model.m_anTabState[kTabAlarms] = kDataEdited;
    Answer(); // off-line start
    ChooseExit();
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_NEW_SESSION));
    EXPECT_EQ(Panes(), (Texts{"Offline", "Cat #   --------------", "S/N   ------", "Unit #   ---", "Name   --------",
                              "CPU   -----"}));
    EXPECT_EQ(Doc().m_model.m_anTabState[kTabAlarms], kDataDefault);
    EXPECT_EQ(Doc().m_bOpenedFromFile, 0);
    EXPECT_EQ(Doc().m_bRemote, 0);
    EXPECT_FLOAT_EQ(Doc().m_model.m_fFirmware, 5.41f);
    EXPECT_EQ(Frame().GetMainMenuId(), IDR_MAINFRAME);
    EXPECT_EQ(m_templates.back(), IDD_OPERATING_MODE);
}

TEST_F(QuorelAppOnLineTest, SetCommPortRebuildsTheDocumentAroundTheConnectedRelay)
{
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    QApplication::processEvents();
    Doc().m_model.m_anTabState[kTabAlarms] = kDataEdited;
    m_app->OnSetCommPort();
    EXPECT_EQ(Panes(), (Texts{"OnLine", "Cat #   830R0412-61110", "S/N   123456", "Unit #   02A", "Name   FEEDER 7",
                              "CPU   V5.40"}));
    EXPECT_EQ(Doc().m_model.m_anTabState[kTabAlarms], kDataDefault) << "the document was reset";
    EXPECT_EQ(Doc().m_commPort.m_nUnitAddress, kUnitAddress) << "the connected port record was put back";
}

// Mended: Set Unit Address with unsaved changes, answered No at the save question, aborted the program. Going on
// line put a new menu bar on the window while the command chosen from the old bar still ran, and the save
// question's event loop deleted the old bar under it; the document was rebuilt under the open settings sheet.
// Driven as a user does it: the item chosen in the real menu with the keyboard, the real Unit Address dialog.
TEST_F(QuorelAppOnLineTest, SetUnitAddressWithUnsavedChangesKeepsTheMenuItCameFromUntilItEnds)
{
    UseTheProgramsSheet();
    ChooseMode(IDC_MODE_DIRECT);
    ASSERT_TRUE(m_app->InitInstance({}));
    Frame().show();
    QApplication::processEvents();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    ASSERT_TRUE(m_app->GetView()->HasSettingsSheet());
    Doc().m_counter.m_alCounter[0] = 77; // a counter changed on the sheet
    Doc().m_model.m_anTabState[kTabCounters] = kDataEdited;
    Doc().SetModifiedFlag(true);

    m_connections.m_unitAddress = [this](CQuorelDoc& doc, int& nUnitAddress)
    {
        AnswerModal<CUnitAddressDlg>(m_runner, IDCANCEL,
                                     [](CUnitAddressDlg& dlg)
                                     {
                                         EnterText(dlg, IDC_UNIT_ADDRESS, "02A");
                                         Click(dlg, IDC_UNIT_ADDRESS_CONNECT);
                                     });
        return CProgramConnectionDialogs().RunUnitAddress(doc, nUnitAddress);
    };

    CMenuBar* pChosenFrom = Frame().GetMenu();
    QPointer<QMenu> popup = pChosenFrom->FindPopup({"&Comm"});
    ASSERT_FALSE(popup.isNull());
    QAction* item = pChosenFrom->FindAction(ID_COMM_SET_UNIT_ADDRESS);
    ASSERT_NE(item, nullptr);
    pChosenFrom->UpdatePopup(popup);
    ASSERT_TRUE(item->isEnabled());

    bool bAsked = false, bSheetOpenAtQuestion = true, bMenuAliveAtQuestion = false, bReplaced = false;
    CBoxWatch watch(m_boxes,
                    [&](const std::string& text)
                    {
                        if (text != "Save changes to Untitled?")
                            return;
                        bAsked = true;
                        bSheetOpenAtQuestion = m_app->GetView()->HasSettingsSheet();
                        bReplaced = Frame().GetMenu() != pChosenFrom;
                        // The question's own event loop, as a message box runs one.
                        QEventLoop loop;
                        QTimer::singleShot(0, &loop, &QEventLoop::quit);
                        loop.exec();
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        bMenuAliveAtQuestion = !popup.isNull();
                    });
    m_boxes.Answer(IDNO);
    popup->popup(QPoint(10, 10));
    popup->setActiveAction(item);
    QTest::keyClick(popup, Qt::Key_Return);

    EXPECT_TRUE(bAsked) << ::testing::PrintToString(m_boxes.Texts());
    // The question comes before anything of the relay that answered enters the document, its menu included.
    EXPECT_FALSE(bReplaced) << "the menu was replaced before the save question";
    EXPECT_NE(Frame().GetMenu(), pChosenFrom) << "going on line put a new menu bar on the window";
    EXPECT_FALSE(popup.isNull()) << "the bar the command was chosen from outlives the command";
    EXPECT_TRUE(bMenuAliveAtQuestion);
    EXPECT_FALSE(bSheetOpenAtQuestion) << "the sheet closes before its document is replaced";
    EXPECT_FALSE(m_app->GetView()->HasSettingsSheet());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().m_model.m_anTabState[kTabCounters], kDataDefault) << "the document was rebuilt";
    EXPECT_EQ(Doc().m_commPort.m_nUnitAddress, kUnitAddress);
    EXPECT_EQ(Panes()[0], "OnLine");

    // Once control is back in the event loop the old bar goes; the new one works.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull()) << "the retired bar is deleted after its command";
    ASSERT_NE(Frame().GetMenu(), nullptr);
    EXPECT_TRUE(Frame().GetMenu()->isVisible());
    EXPECT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    EXPECT_TRUE(m_app->GetView()->HasSettingsSheet());
}

// Mended: Alt+F on a group page moved the focus instead of opening Frequency, as the menu bar's "&File" took
// the key too. While the sheet has the focus its own mnemonics win; elsewhere the menu bar keeps them.
TEST_F(QuorelAppOnLineTest, AltLetterOnAGroupPageOpensItsDialogBeforeTheMenuBar)
{
    UseTheProgramsSheet();
    ChooseMode(IDC_MODE_DIRECT);
    ASSERT_TRUE(m_app->InitInstance({}));
    Frame().show();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    ASSERT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    CQuorelView& view = *m_app->GetView();
    auto shownButton = [&view](const QString& text) -> QAbstractButton*
    {
        for (QAbstractButton* button : view.findChildren<QAbstractButton*>())
            if (button->text() == text && button->isVisible())
                return button;
        return nullptr;
    };
    QAbstractButton* frequency = nullptr;
    for (int nPage = 0; nPage < 24 && !frequency; ++nPage)
    {
        view.GetSettingsSheet()->SetActivePage(nPage);
        QApplication::processEvents();
        frequency = shownButton("&Frequency");
    }
    ASSERT_NE(frequency, nullptr) << "a group page is shown";
    ASSERT_TRUE(frequency->isEnabled());
    QAbstractButton* overcurrent = shownButton("&Overcurrent");
    ASSERT_NE(overcurrent, nullptr);
    overcurrent->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), overcurrent);

    std::vector<std::string> opened;
    m_runner.Answer(IDCANCEL, [&opened](QDialog& dlg) { opened.push_back(dlg.windowTitle().toStdString()); });
    QTest::keyClick(overcurrent, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(opened.size(), 1u) << "Frequency opened";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    EXPECT_EQ(Frame().focusWidget(), frequency) << "the focus goes back to the button clicked";
    EXPECT_EQ(m_runner.Unused(), 0u);
}

// The DNP 3.0 windows need relay and rear communication software of 5.99 or later and a DNP catalog number. The
// simulated relay given that firmware is taken on line as a user does it (the real Comm Port Setup, COM1 named in
// the profile, the probe library asking the relay) and the settings sheet shows the DNP page.
TEST_F(QuorelAppOnLineTest, ARelayWithDnpFirmwareGoesOnLineWithTheDnpPage)
{
    // The installation's data folder with the master point list the DNP option loads.
    const QString programs = UseADnpRelayThroughCommPortSetup();
    for (const QString& folder : {programs, programs + "/Quorel", programs + "/Quorel/Data"})
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    std::ofstream(programs.toStdString() + "/Quorel/Data/dnpMaster.txt")
        << "# kzr6100x dnp v4.4 point list\n12 MAP Type Point Class Col4\nConv 2.10 Offset Description Extra\n"
           "Rec Num Cls Var Off\nBI 0 1 X 12 # Breaker Open,52a contact\nAI 7 2 Y # Phase A Current\n";
    std::ofstream(programs.toStdString() + "/Quorel/Data/mapxbin") << "converter description\nV3.07\n";
    UseTheProgramsSheet();
    ChooseMode(IDC_MODE_DIRECT);
    ASSERT_TRUE(m_app->InitInstance({}));
    InstallPortDeviceMap(nullptr);
    EXPECT_TRUE(m_boxes.Texts().empty()) << ::testing::PrintToString(m_boxes.Texts());
    EXPECT_EQ(Panes(), (Texts{"OnLine", "Cat #   830R0412-61111", "S/N   123456", "Unit #   02A", "Name   FEEDER 7",
                              "CPU   V5.99"}));
    EXPECT_EQ(Doc().m_model.m_flags.m_bDnpLevel2, 1);

    Frame().resize(1150, 800);
    Frame().show();
    QApplication::processEvents();
    ASSERT_TRUE(Frame().ExecuteCommand(ID_SETTINGS_SETTINGS));
    CSettingsSheet& sheet = static_cast<CSettingsSheetWnd*>(m_app->GetView()->GetSettingsSheet())->GetSheet();
    ASSERT_NE(sheet.FindPage(kPageDnpParameters), nullptr) << "the DNP page is in the sheet";
    sheet.SetActivePage(sheet.TabOf(kPageDnpParameters));
    EXPECT_EQ(sheet.GetActivePage(), sheet.FindPage(kPageDnpParameters));
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    Frame().grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/quorel-dnp-page-on-line.png");
}

// Mended: Comm, Direct Access to a DNP relay decoded its catalog number twice, in the dialog and again after it,
// so a missing master point list was reported twice over (four boxes). One decoding per connection.
TEST_F(QuorelAppOnLineTest, AConnectionDecodesTheCatalogNumberOnce)
{
    // An installation whose data folder holds no master point list and no converter description.
    UseADnpRelayThroughCommPortSetup();
    ChooseExit();
    ASSERT_TRUE(m_app->InitInstance({}));
    QApplication::processEvents();
    m_app->OnSetCommPort();
    InstallPortDeviceMap(nullptr);
    EXPECT_EQ(Doc().m_strConnection, "OnLine");
    EXPECT_EQ(Doc().m_model.m_flags.m_bDnpLevel2, 1);
    const Texts texts = m_boxes.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text)
                            { return text.find("Open file failed!") != std::string::npos; }),
              2)
        << ::testing::PrintToString(texts);
}

TEST_F(QuorelAppTest, PortNamesLeadToTheDevicesTheProfileNames)
{
    CProfilePortDevices devices;
    InstallPortDeviceMap(&devices);
    CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM3", "/dev/ttyUSB0");
    CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM4", "ttyUSB1"); // not a device path
    EXPECT_EQ(PortDevicePath("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(PortDevicePath("COM4"), "/dev/ttyS3") << "a relative entry is not followed";
    EXPECT_EQ(PortDevicePath("COM1"), "/dev/ttyS0") << "a port without an entry opens its serial device";
    InstallPortDeviceMap(nullptr);
}
} // namespace
