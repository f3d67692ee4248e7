#include "quorel/app/OleStandIn.h"
#include "quorel/app/ProfilePortDevices.h"
#include "quorel/app/QuorelApp.h"
#include "quorel/connect/CommPortSetupDlg.h"
#include "quorel/connect/ConnectionDialogs.h"
#include "quorel/connect/ProgramConnectionDialogs.h"
#include "quorel/connect/RemoteAccess.h"
#include "quorel/connect/Terminal.h"
#include "quorel/connect/UnitAddressDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/frame/MainFrame.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/records/RelayMode.h"
#include "quorel/shell/DataState.h"
#include "quorel/shell/PlugInLibraries.h"
#include "quorel/shell/ProfileKeys.h"
#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"
#include "tools/relaysim/ModemFront.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include "platform/CmdUI.h"
#include "platform/CompoundFile.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/Profile.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/StatusBar.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

// Every path of the program that asks to save what the user has before it replaces the document (a connection
// through Comm Port Setup, Unit Address or Remote Access, New Session, opening a file from the new session, Exit),
// for a KZR and a VYR document that is new, read from a file, saved once or new after one saved, changed and
// unchanged. The real program with the real VYR plug-in, the real connect dialogs and the simulated relay on a
// pseudo-terminal; the user answers Yes to every save question and names "answer" in the save dialog.

namespace
{
using namespace DialogDriver;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

constexpr const char* kKzrQuestionStart = "Save changes to ";
constexpr const char* kVyrQuestion = "Do you want to save the current VYR settings?";
constexpr const char* kChangedName = "CHANGED NAME";
constexpr int32_t kChangedValue = 4321;
// The VYR settings command and the configuration page of the plug-in's sheet; the unit name's value field.
constexpr int kVyrSettingsCommand = 32816;
constexpr int kVyrConfigurationTab = 2;
constexpr int kVyrUnitNameValue = 1370;
constexpr int kVyrEnterFirst = 2758;
constexpr int kVyrPrimaryTab = 1;
constexpr int kVyrUpload = 101;
constexpr int kUnitAddress = 1;

enum class EPath
{
    CommPortSetup, // Comm, Direct Access: the real Comm Port Setup connects to the relay
    UnitAddress,   // Comm, Set Unit Address on line: another relay answers at the address
    RemoteAccess,  // Comm, Remote Access: the relay answers once the call is up
    NewSession,    // File, New Session, then a new KZR6100 settings set
    Open,          // File, New Session, then a KZR settings file opened
    Exit,          // File, Exit
};

enum class EOrigin
{
    New,             // a new settings set from the catalog number builder, never saved
    ReadFromFile,    // opened from a settings file in the off-line start
    SavedOnce,       // new, then saved with the Save key under a name chosen
    NewAfterSaved,   // saved once, then New Session and a new settings set
    OnLine,          // taken on line from the relay, never saved
    OnLineSavedOnce, // taken on line, then saved under a name chosen
};

const char* Name(EPath e)
{
    switch (e)
    {
    case EPath::CommPortSetup:
        return "Comm Port Setup";
    case EPath::UnitAddress:
        return "Unit Address";
    case EPath::RemoteAccess:
        return "Remote Access";
    case EPath::NewSession:
        return "New Session";
    case EPath::Open:
        return "Open";
    case EPath::Exit:
        return "Exit";
    }
    return "";
}

const char* Name(EOrigin e)
{
    switch (e)
    {
    case EOrigin::New:
        return "new";
    case EOrigin::ReadFromFile:
        return "read from a file";
    case EOrigin::SavedOnce:
        return "saved once";
    case EOrigin::NewAfterSaved:
        return "new after one saved";
    case EOrigin::OnLine:
        return "on line";
    case EOrigin::OnLineSavedOnce:
        return "on line, saved once";
    }
    return "";
}

// What the user is asked and what is written, for a document of one origin once it holds a change.
struct COriginRow
{
    bool m_bVyr;
    EOrigin m_eOrigin;
    bool m_bAskedUnchanged;       // a new settings set counts as a change of its own
    const char* m_pszQuestion;    // the save question
    const char* m_pszProposed;    // the name the save dialog proposes ("" no dialog; "<read>" the file read)
    const char* m_pszWritten;     // the file the Yes writes
    std::vector<EPath> m_aePaths; // the paths this document can take
};

const std::vector<EPath> kOffLinePaths = {EPath::CommPortSetup, EPath::RemoteAccess, EPath::NewSession, EPath::Open,
                                          EPath::Exit};

const COriginRow kOrigins[] = {
    {false, EOrigin::New, true, "Save changes to Untitled?", "Untitled", "answer.qrl", kOffLinePaths},
    {false, EOrigin::ReadFromFile, false, "Save changes to feeder?", "<read>", "answer.qrl", kOffLinePaths},
    {false, EOrigin::SavedOnce, false, "Save changes to saved?", "", "saved.qrl", kOffLinePaths},
    {false, EOrigin::NewAfterSaved, true, "Save changes to Untitled?", "Untitled", "answer.qrl", kOffLinePaths},
    {false,
     EOrigin::OnLine,
     false,
     "Save changes to Untitled?",
     "Untitled",
     "answer.qrl",
     {EPath::UnitAddress, EPath::NewSession, EPath::Exit}},
    {false,
     EOrigin::OnLineSavedOnce,
     false,
     "Save changes to online?",
     "",
     "online.qrl",
     {EPath::UnitAddress, EPath::NewSession, EPath::Exit}},
    {true, EOrigin::New, false, kVyrQuestion, "Untitled", "answer.vyr", kOffLinePaths},
    {true, EOrigin::ReadFromFile, false, kVyrQuestion, "<read>", "answer.vyr", kOffLinePaths},
};

// How the user leaves the code-operated switch's Unit Address dialog.
enum class ESwitchEnd
{
    NoSwitch,            // the relay is reached without a switch
    CancelAtTheQuestion, // Connect, the relay answers, Cancel at the save question, then Cancel in Unit Address
    CloseUnitAddress,    // Unit Address closed without connecting
};

// The Terminal closed and the Unit Address dialog left as end says, on the code-operated-switch path.
void AnswerSwitch(CScriptedModalRunner& runner, ESwitchEnd end)
{
    AnswerModal<CTerminal>(runner, IDCANCEL, [](CTerminal& terminal) { Click(terminal, IDCANCEL); });
    AnswerModal<CUnitAddressDlg>(runner, IDCANCEL,
                                 [end](CUnitAddressDlg& dlg)
                                 {
                                     if (end != ESwitchEnd::CancelAtTheQuestion)
                                         return;
                                     EnterText(dlg, IDC_UNIT_ADDRESS, "001");
                                     Click(dlg, IDC_UNIT_ADDRESS_CONNECT);
                                     EXPECT_TRUE(dlg.isVisible()) << "Unit Address stays open after the Cancel";
                                 });
}

// The connection dialogs of the program, with Remote Access standing in for the modem: once the call is up the
// modem dialog identifies the relay as the Unit Address dialog does. With a switch the real dialogs run: Comm
// Port Setup, or Modem Location dialing the modem in front of the relay, then the Terminal and Unit Address.
class CConnections : public IConnectionDialogs
{
public:
    explicit CConnections(CScriptedModalRunner& runner) : m_runner(runner) {}
    int RunCommPortSetup(CQuorelDoc& doc, int nUnitAddress) override
    {
        const ESwitchEnd end = m_eSwitch;
        AnswerModal<CCommPortSetupDlg>(m_runner, IDCANCEL,
                                       [end](CCommPortSetupDlg& dlg)
                                       {
                                           EnterText(dlg, IDC_COMM_UNIT_ADDRESS, "001");
                                           if (end != ESwitchEnd::NoSwitch)
                                               Click(dlg, IDC_COMM_COS);
                                           Click(dlg, IDC_COMM_CONNECT);
                                       });
        if (end != ESwitchEnd::NoSwitch)
            AnswerSwitch(m_runner, end);
        return CProgramConnectionDialogs().RunCommPortSetup(doc, nUnitAddress);
    }
    int RunUnitAddress(CQuorelDoc& doc, int& nUnitAddress) override
    {
        AnswerModal<CUnitAddressDlg>(m_runner, IDCANCEL,
                                     [](CUnitAddressDlg& dlg)
                                     {
                                         EnterText(dlg, IDC_UNIT_ADDRESS, "001");
                                         Click(dlg, IDC_UNIT_ADDRESS_CONNECT);
                                     });
        return CProgramConnectionDialogs().RunUnitAddress(doc, nUnitAddress);
    }
    int RunModemLocation(CQuorelDoc& doc) override
    {
        if (m_eSwitch != ESwitchEnd::NoSwitch)
            return DialTheSwitch(doc);
        doc.m_commPort.m_strPortName = "COM1";
        doc.m_commPort.m_nUnitAddress = kUnitAddress;
        doc.m_bRemote = 1;
        doc.m_model.m_bOnLine = 1;
        if (OpenRelayLink(doc.m_commPort, true) != kPortInfoOpened)
            return IDCANCEL;
        const CConnectSequence::CResult result = CConnectSequence(doc).Identify(false);
        if (result.m_eEnd == CConnectSequence::kCloseOk)
            return IDOK;
        HangUpModem();
        doc.m_model.m_bOnLine = 0;
        doc.m_bRemote = 0;
        return IDCANCEL;
    }

    ESwitchEnd m_eSwitch = ESwitchEnd::NoSwitch;

private:
    // Modem Location as the program shows it: the site's fields, the switch ticked, Dial; the call is answered
    // and the dialog ends as the switch's dialogs decide.
    int DialTheSwitch(CQuorelDoc& doc)
    {
        AnswerModal<CRemoteAccess>(m_runner, IDCANCEL,
                                   [](CRemoteAccess& dlg)
                                   {
                                       dlg.SetDlgItemText(IDC_REMOTE_DIAL_STRING, "5551234");
                                       dlg.SetDlgItemText(IDC_REMOTE_BAUD, "9600");
                                       dlg.SetDlgItemText(IDC_REMOTE_FRAME, "None, 8, 1");
                                       dlg.SetDlgItemText(IDC_REMOTE_UNIT_ADDRESS, "1");
                                       Choose(dlg, IDC_REMOTE_PORT, "COM1");
                                       if (!dlg.IsDlgButtonChecked(IDC_REMOTE_COS))
                                           Click(dlg, IDC_REMOTE_COS);
                                       Click(dlg, IDC_REMOTE_DIAL);
                                       const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                                       // Until the dialog closes, or the dial ends without a call.
                                       while (dlg.isVisible() &&
                                              !(Enabled(dlg, IDC_REMOTE_DIAL) && !dlg.GetDial().IsWaiting()) &&
                                              std::chrono::steady_clock::now() < end)
                                           QTest::qWait(10);
                                       EXPECT_FALSE(dlg.isVisible()) << "the call was answered";
                                   });
        AnswerSwitch(m_runner, m_eSwitch);
        return CProgramConnectionDialogs().RunModemLocation(doc);
    }

    CScriptedModalRunner& m_runner;
};

// Answers Yes to every save question and notes each box; before a question is answered it notes what the
// window's status bar says of the document then.
class CSaveAnswers : public CMessageBoxService
{
public:
    explicit CSaveAnswers(CScriptedMessageBoxes& boxes) : m_boxes(boxes) { Install(this); }
    ~CSaveAnswers() override { Install(&m_boxes); }
    int Show(const std::string& text, const std::string&, unsigned nType, QWidget*) override
    {
        m_texts.push_back(text);
        if ((nType & MB_TYPEMASK) != MB_YESNOCANCEL && (nType & MB_TYPEMASK) != MB_YESNO)
            return IDOK;
        if (m_answers.empty())
            return m_nAnswer;
        const int nAnswer = m_answers.front();
        m_answers.pop_front();
        return nAnswer;
    }
    void Beep(unsigned) override {}

    Texts m_texts;
    std::deque<int> m_answers; // the answers to the first questions, in order; then m_nAnswer
    int m_nAnswer = IDYES;

private:
    CScriptedMessageBoxes& m_boxes;
};

using CFiles = std::map<std::string, std::vector<char>>;

CFiles FilesIn(const std::string& folder)
{
    CFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

std::string StreamText(const std::string& path, const std::string& stream)
{
    CCompoundFile file;
    std::vector<uint8_t> bytes;
    if (!file.Open(path, CCompoundFile::EOpenMode::Read) || !file.ReadStream(stream, bytes))
        return {};
    return std::string(bytes.begin(), bytes.end());
}

class SaveQuestionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        PlugInLibraries().SetLibraryName("Vyrpad.dll", "Vyrpad");
        ASSERT_TRUE(m_folder.isValid());
        m_strFolder = m_folder.path().toStdString();
        InstallPortDeviceMap(&m_devices);
    }
    void TearDown() override
    {
        InstallPortDeviceMap(nullptr);
        AppLinkSlots() = {};
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    std::string PathOf(const std::string& name) const { return m_strFolder + "/" + name; }

    // A KZR relay on COM1 that says what it is: catalog number (as the relay keeps it) and firmware.
    void StartRelay(const std::string& catalog, const char* pszFirmware)
    {
        m_sim.reset();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr, kUnitAddress);
        m_unit = CUnitDataSets::Install(*m_sim);
        CSettingsDataSets::Install(*m_sim);
        SetRelay(catalog, pszFirmware);
        std::string error;
        ASSERT_TRUE(m_sim->Start(&error)) << error;
        CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM1", m_sim->SlavePath());
    }
    // Another relay of the same address takes the place of the one there.
    void SetRelay(const std::string& catalog, const char* pszFirmware)
    {
        CUnitDataSets::CIdentity identity = m_unit->Identity();
        identity.m_strCatalog = catalog;
        CUnitDataSets::SetFirmware(identity, *CUnitDataSets::FirmwareHundredths(pszFirmware));
        m_unit->SetIdentity(identity);
    }

    // The settings files the folder holds before the program starts: a KZR6100 file "feeder.qrl", another
    // "other.qrl" and a VYR6100X file "relay.vyr".
    void WriteStartFiles()
    {
        for (const char* name : {"feeder.qrl", "other.qrl"})
        {
            CQuorelDoc doc;
            doc.ResetToDefaults();
            doc.m_model.m_strCatalog = "730V0412-61110";
            doc.SetFirmware(1.61f);
            doc.ParseCatalogNumber();
            doc.ApplyConnectedUnit();
            ASSERT_EQ(doc.DoSave(PathOf(name)), 1);
        }
        CCompoundFile file;
        ASSERT_TRUE(file.Create(PathOf("relay.vyr")));
        std::vector<uint8_t> header;
        auto text = [&header](const std::string& s)
        {
            header.push_back(static_cast<uint8_t>(s.size()));
            header.insert(header.end(), s.begin(), s.end());
        };
        for (const char* s : {"831RC402-61110", "4711", "001", "V2.30"})
            text(s);
        const int32_t nModel = 2;
        const float fFirmware = 2.3f;
        const auto* pModel = reinterpret_cast<const uint8_t*>(&nModel);
        const auto* pFirmware = reinterpret_cast<const uint8_t*>(&fFirmware);
        header.insert(header.end(), pModel, pModel + 4);
        header.insert(header.end(), pFirmware, pFirmware + 4);
        ASSERT_TRUE(file.WriteStream("Vyrpad Doc", header));
        ASSERT_TRUE(file.Commit());
    }

    void Answer(std::function<void(CDialog&)> action)
    {
        m_pRow->m_runner.Answer(IDCANCEL, [action](QDialog& dialog) { action(static_cast<CDialog&>(dialog)); });
    }
    void ChooseMode(int nRadioId)
    {
        Answer(
            [nRadioId](CDialog& dlg)
            {
                dlg.CheckRadioButton(IDC_MODE_OFFLINE, IDC_MODE_REMOTE, nRadioId);
                Click(dlg, IDOK);
            });
    }
    // The off-line start: a new settings set of the relay type from its catalog number builder (OK).
    void CreateNew(const char* pszRelayType)
    {
        Answer(
            [pszRelayType](CDialog& dlg)
            {
                Choose(dlg, IDC_OFFLINE_RELAY_TYPE, pszRelayType);
                Click(dlg, IDC_OFFLINE_CREATE_CATALOG);
            });
        Answer([](CDialog& builder) { Click(builder, IDOK); });
    }
    void Open(const std::string& path)
    {
        m_pRow->m_chooser.Answer(path);
        Answer([](CDialog& dlg) { Click(dlg, IDC_OFFLINE_BROWSE); });
    }

    // The program started with a document of the origin.
    void Start(const COriginRow& origin)
    {
        m_app = std::make_unique<CQuorelApp>(m_ole, m_pRow->m_connections);
        switch (origin.m_eOrigin)
        {
        case EOrigin::New:
        case EOrigin::SavedOnce:
        case EOrigin::NewAfterSaved:
            ChooseMode(IDC_MODE_OFFLINE);
            CreateNew(origin.m_bVyr ? "VYR6100X" : "KZR6100");
            break;
        case EOrigin::ReadFromFile:
            ChooseMode(IDC_MODE_OFFLINE);
            Open(PathOf(origin.m_bVyr ? "relay.vyr" : "feeder.qrl"));
            break;
        case EOrigin::OnLine:
        case EOrigin::OnLineSavedOnce:
            ChooseMode(IDC_MODE_DIRECT);
            break;
        }
        ASSERT_TRUE(m_app->InitInstance({}));
        if (origin.m_eOrigin == EOrigin::SavedOnce || origin.m_eOrigin == EOrigin::NewAfterSaved ||
            origin.m_eOrigin == EOrigin::OnLineSavedOnce)
        {
            m_pRow->m_chooser.Answer(PathOf(origin.m_eOrigin == EOrigin::OnLineSavedOnce ? "online.qrl" : "saved.qrl"));
            ASSERT_TRUE(m_app->GetMainFrame()->ExecuteCommand(ID_FILE_SAVE));
            ASSERT_FALSE(Doc().IsModified());
        }
        if (origin.m_eOrigin == EOrigin::NewAfterSaved)
        {
            CreateNew("KZR6100");
            ASSERT_TRUE(m_app->GetMainFrame()->ExecuteCommand(ID_FILE_NEW_SESSION));
        }
    }

    CQuorelDoc& Doc() { return *m_app->GetCurrentDocument(); }
    bool CommandEnabled(int nID)
    {
        CCmdUI cmdUI(nID);
        UpdateCmdUI(*m_app->GetMainFrame(), cmdUI);
        return cmdUI.IsEnabled();
    }
    // The texts of the status panes as the window shows them now.
    Texts Panes()
    {
        m_app->GetMainFrame()->UpdateStatusBar();
        Texts texts;
        for (int i = 1; i <= 6; ++i)
            texts.push_back(m_app->GetMainFrame()->GetStatusBar()->GetPaneText(i));
        return texts;
    }

    // A change the user makes: a setting of the primary group (KZR), the unit name (VYR, on the plug-in's
    // Configuration page).
    void Change(bool bVyr)
    {
        if (!bVyr)
        {
            Doc().m_aGroups[0].m_alValue[0] = kChangedValue;
            Doc().m_model.m_anTabState[kTabPrimary] = kDataEdited;
            Doc().SetModifiedFlag(true);
            return;
        }
        CPropertySheet* pSheet = VyrSettings();
        ASSERT_NE(pSheet, nullptr) << "the VYR settings sheet";
        ASSERT_TRUE(pSheet->SetActivePage(kVyrConfigurationTab));
        AnswerModal<CDialog>(m_pRow->m_runner, IDCANCEL,
                             [](CDialog& dlg)
                             {
                                 EnterText(dlg, kVyrEnterFirst, kChangedName);
                                 Click(dlg, IDOK);
                             });
        ASSERT_NE(pSheet->GetActivePage(), nullptr);
        pSheet->GetActivePage()->SendCommand(kVyrUnitNameValue, STN_CLICKED);
    }

    // The plug-in's settings sheet, opened with its menu command.
    CPropertySheet* VyrSettings()
    {
        if (!m_app->GetMainFrame()->ExecuteCommand(kVyrSettingsCommand))
            return nullptr;
        CPropertySheet* pSheet = nullptr;
        for (QWidget* pWidget : m_app->GetView()->findChildren<QWidget*>())
            if (auto* p = dynamic_cast<CPropertySheet*>(pWidget))
                pSheet = p;
        return pSheet;
    }

    // Takes the path; the relay that answers then is another than the one the document came from.
    void Take(EPath ePath)
    {
        SetRelay("830R041261111", "5.10");
        CMainFrame& frame = *m_app->GetMainFrame();
        const bool bVyr = Doc().HasModeObject();
        switch (ePath)
        {
        case EPath::CommPortSetup:
            EXPECT_TRUE(frame.ExecuteCommand(bVyr ? ID_VYR_COMM_DIRECT : ID_COMM_DIRECT));
            break;
        case EPath::UnitAddress:
            EXPECT_TRUE(frame.ExecuteCommand(ID_COMM_SET_UNIT_ADDRESS));
            break;
        case EPath::RemoteAccess:
            EXPECT_TRUE(frame.ExecuteCommand(bVyr ? ID_VYR_COMM_REMOTE : ID_COMM_REMOTE));
            break;
        case EPath::NewSession:
            CreateNew("KZR6100");
            EXPECT_TRUE(frame.ExecuteCommand(ID_FILE_NEW_SESSION));
            break;
        case EPath::Open:
            Open(PathOf("other.qrl"));
            EXPECT_TRUE(frame.ExecuteCommand(ID_FILE_NEW_SESSION));
            break;
        case EPath::Exit:
            EXPECT_TRUE(frame.ExecuteCommand(ID_APP_EXIT));
            QApplication::processEvents();
            break;
        }
    }

    // The seams a row's user answers through, fresh for every row.
    struct CRowServices
    {
        CScriptedModalRunner m_runner;
        CScriptedMessageBoxes m_boxes;
        CScriptedFileChooser m_chooser;
        CConnections m_connections{m_runner};
    };
    void NewRow()
    {
        m_app.reset();
        m_pRow.reset();
        m_pRow = std::make_unique<CRowServices>();
    }

    QTemporaryDir m_folder;
    std::string m_strFolder;
    CTempProfileFolder m_profileFolder;
    CProfilePortDevices m_devices;
    CFakeTimeService m_time;
    COleStandIn m_ole;
    std::unique_ptr<CRowServices> m_pRow;
    std::unique_ptr<CQuorelApp> m_app;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CUnitDataSets> m_unit;
};

// Mended: the document kept the name of the file saved last across New Session, so the save question of the
// next settings set wrote over that file without Save As; on Connect the file saved held the relay being
// connected (its catalog number, firmware and "OnLine") instead of the settings the user left; File, Exit in VYR
// mode asked the KZR question first and wrote a KZR file of defaults.
TEST_F(SaveQuestionTest, EveryPathAsksForWhatTheUserHasAndWritesItToTheFileChosen)
{
    int nRows = 0;
    for (const COriginRow& origin : kOrigins)
    {
        for (EPath ePath : origin.m_aePaths)
        {
            for (bool bChanged : {true, false})
            {
                SCOPED_TRACE(std::string(origin.m_bVyr ? "VYR " : "KZR ") + Name(origin.m_eOrigin) + ", " +
                             (bChanged ? "changed" : "unchanged") + ", " + Name(ePath));
                for (const auto& entry : fs::directory_iterator(m_strFolder))
                    fs::remove_all(entry.path());
                NewRow();
                WriteStartFiles();
                StartRelay("830R041261110", "5.40");
                Start(origin);
                if (HasFatalFailure())
                    return;
                if (bChanged)
                    Change(origin.m_bVyr);
                if (HasFatalFailure())
                    return;

                // The document as the user left it.
                const std::string catalog =
                    origin.m_bVyr ? Doc().GetModeObject()->GetCatalogNumber() : Doc().m_model.m_strCatalog;
                const std::string connection = Doc().m_strConnection;
                const std::string firmware = Doc().m_strFirmware;
                const CFiles before = FilesIn(m_strFolder);
                const size_t nChoicesBefore = m_pRow->m_chooser.Asked().size();
                m_pRow->m_chooser.Answer(PathOf(origin.m_bVyr ? "answer.vyr" : "answer.qrl"));

                CSaveAnswers answers(m_pRow->m_boxes);
                Take(ePath);

                const bool bAsked = bChanged || origin.m_bAskedUnchanged;
                Texts questions;
                for (const std::string& text : answers.m_texts)
                {
                    if (text.rfind(kKzrQuestionStart, 0) == 0 || text == kVyrQuestion)
                        questions.push_back(text);
                }
                EXPECT_EQ(questions, bAsked ? Texts{origin.m_pszQuestion} : Texts{})
                    << ::testing::PrintToString(answers.m_texts);

                // The save dialog and the name it proposed.
                std::vector<std::string> proposed;
                for (size_t n = nChoicesBefore; n < m_pRow->m_chooser.Asked().size(); ++n)
                {
                    if (!m_pRow->m_chooser.Asked()[n].m_bOpen)
                        proposed.push_back(m_pRow->m_chooser.Asked()[n].m_strFileName);
                }
                const std::string expectProposed = std::string(origin.m_pszProposed) == "<read>"
                                                       ? PathOf(origin.m_bVyr ? "relay.vyr" : "feeder.qrl")
                                                       : std::string(origin.m_pszProposed);
                EXPECT_EQ(proposed, bAsked && !expectProposed.empty() ? Texts{expectProposed} : Texts{});

                // The file written holds the document as the user left it; every other file is as it was.
                const CFiles after = FilesIn(m_strFolder);
                const std::string written = bAsked ? origin.m_pszWritten : "";
                for (const auto& [name, bytes] : before)
                {
                    if (name == written)
                        continue;
                    EXPECT_TRUE(after.count(name) && after.at(name) == bytes) << name << " was written or removed";
                }
                for (const auto& [name, bytes] : after)
                {
                    EXPECT_TRUE(before.count(name) || name == written) << name << " was made";
                }
                EXPECT_TRUE(written.empty() || after.count(written)) << written << " was not written";
                if (!written.empty() && after.count(written))
                {
                    if (origin.m_bVyr)
                    {
                        EXPECT_THAT(StreamText(PathOf(written), "Vyrpad Doc"), ::testing::HasSubstr(catalog));
                        if (bChanged)
                        {
                            EXPECT_THAT(StreamText(PathOf(written), "Config Settings"),
                                        ::testing::HasSubstr(kChangedName));
                        }
                    }
                    else
                    {
                        CQuorelDoc file;
                        file.ResetToDefaults();
                        EXPECT_EQ(file.ReadStreamFromFile(PathOf(written), {}, nullptr), 1);
                        EXPECT_EQ(file.m_strConnection, connection);
                        EXPECT_EQ(file.m_model.m_strCatalog, catalog);
                        EXPECT_EQ(file.m_strFirmware, firmware);
                        if (bChanged)
                        {
                            EXPECT_EQ(file.m_aGroups[0].m_alValue[0], kChangedValue);
                        }
                    }
                }

                // A connection went ahead with the relay that answered.
                if (ePath == EPath::CommPortSetup || ePath == EPath::UnitAddress || ePath == EPath::RemoteAccess)
                {
                    EXPECT_EQ(Doc().m_strConnection, "OnLine");
                    EXPECT_EQ(Doc().m_model.m_strCatalog, "830R0412-61111");
                    EXPECT_EQ(Doc().m_strFirmware, "V5.10");
                    EXPECT_FALSE(Doc().IsModified());
                }
                m_app->ExitInstance();
                m_app.reset();
                ++nRows;
            }
        }
    }
    EXPECT_EQ(nRows, 72) << "every row ran";
    NewRow();
    PlugInLibraries().FreeAll();
}
// Mended: a VYR settings file opened through the start dialog's Browse left the plug-in's settings document without
// a path, so that the save question's Save As offered the file's name in the folder the program was started from
// and Yes wrote a second copy there, the file opened keeping its old values. In both families Save As offers the
// file itself, in its own folder, and the file then holds the changes.
TEST_F(SaveQuestionTest, AFileOpenedThroughBrowseIsOfferedAndSavedBackToItself)
{
    for (bool bVyr : {false, true})
    {
        SCOPED_TRACE(bVyr ? "VYR" : "KZR");
        NewRow();
        for (const auto& entry : fs::directory_iterator(m_strFolder))
            fs::remove_all(entry.path());
        WriteStartFiles();
        const std::string name = bVyr ? "relay.vyr" : "feeder.qrl";
        const std::string elsewhere = PathOf("elsewhere");
        const std::string path = elsewhere + "/" + name;
        fs::create_directory(elsewhere);
        fs::rename(PathOf(name), path);
        StartRelay("830R041261110", "5.40");
        m_app = std::make_unique<CQuorelApp>(m_ole, m_pRow->m_connections);
        ChooseMode(IDC_MODE_OFFLINE);
        Open(path);
        ASSERT_TRUE(m_app->InitInstance({}));
        Change(bVyr);
        ASSERT_FALSE(HasFatalFailure());
        const CFiles before = FilesIn(m_strFolder);
        const size_t nChoicesBefore = m_pRow->m_chooser.Asked().size();
        m_pRow->m_chooser.Answer(path);

        CSaveAnswers answers(m_pRow->m_boxes);
        Take(EPath::NewSession);
        EXPECT_EQ(answers.m_texts, Texts{bVyr ? kVyrQuestion : "Save changes to feeder?"});
        ASSERT_EQ(m_pRow->m_chooser.Asked().size(), nChoicesBefore + 1) << "Save As";
        EXPECT_FALSE(m_pRow->m_chooser.Asked()[nChoicesBefore].m_bOpen);
        EXPECT_EQ(m_pRow->m_chooser.Asked()[nChoicesBefore].m_strFileName, path) << "the file's own folder and name";

        if (bVyr)
        {
            EXPECT_THAT(StreamText(path, "Config Settings"), ::testing::HasSubstr(kChangedName));
        }
        else
        {
            CQuorelDoc file;
            file.ResetToDefaults();
            EXPECT_EQ(file.ReadStreamFromFile(path, {}, nullptr), 1);
            EXPECT_EQ(file.m_aGroups[0].m_alValue[0], kChangedValue);
        }
        EXPECT_EQ(FilesIn(elsewhere).size(), 1u) << "no other file beside it";
        EXPECT_TRUE(FilesIn(m_strFolder) == before) << "nothing written in the other folder";
        m_app->ExitInstance();
        m_app.reset();
    }
    NewRow();
    PlugInLibraries().FreeAll();
}
// Mended: on line with a VYR relay, settings uploaded from the relay and not changed were offered for saving on
// New Session. Only a change of the user's is.
TEST_F(SaveQuestionTest, OnLineWithAVyrRelayOnlyAChangeIsOfferedForSaving)
{
    m_sim = std::make_unique<CRelaySim>(ELinkFamily::Vyr, kUnitAddress);
    CUnitDataSets::Install(*m_sim);
    CVyrBlockDataSets::Install(*m_sim);
    std::string error;
    ASSERT_TRUE(m_sim->Start(&error)) << error;
    CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM1", m_sim->SlavePath());
    for (bool bChanged : {false, true})
    {
        SCOPED_TRACE(bChanged ? "changed" : "uploaded only");
        NewRow();
        m_app = std::make_unique<CQuorelApp>(m_ole, m_pRow->m_connections);
        ChooseMode(IDC_MODE_DIRECT);
        ASSERT_TRUE(m_app->InitInstance({}));
        ASSERT_TRUE(Doc().HasModeObject());
        ASSERT_EQ(Doc().m_strConnection, "OnLine");
        CPropertySheet* pSheet = VyrSettings();
        ASSERT_NE(pSheet, nullptr);
        ASSERT_TRUE(pSheet->SetActivePage(kVyrPrimaryTab));
        Click(*pSheet, kVyrUpload);
        EXPECT_THAT(m_pRow->m_boxes.Texts(), ::testing::Contains("Upload from the relay was successful."));
        if (bChanged)
            Change(true);

        m_pRow->m_chooser.Answer(PathOf("answer.vyr"));
        CreateNew("KZR6100");
        CSaveAnswers answers(m_pRow->m_boxes);
        EXPECT_TRUE(m_app->GetMainFrame()->ExecuteCommand(ID_FILE_NEW_SESSION));
        EXPECT_EQ(answers.m_texts, bChanged ? Texts{kVyrQuestion} : Texts{});
        EXPECT_EQ(fs::exists(PathOf("answer.vyr")), bChanged);
        m_app->ExitInstance();
        m_app.reset();
    }
    NewRow();
    PlugInLibraries().FreeAll();
}
// The save question of a connection cancelled: the user keeps the document as it was, off line, and the
// connection does not go on; nothing is written.
TEST_F(SaveQuestionTest, CancelAtTheQuestionOfAConnectionKeepsTheDocument)
{
    for (EPath ePath : {EPath::CommPortSetup, EPath::RemoteAccess})
    {
        SCOPED_TRACE(Name(ePath));
        NewRow();
        for (const auto& entry : fs::directory_iterator(m_strFolder))
            fs::remove_all(entry.path());
        StartRelay("830R041261110", "5.40");
        Start(kOrigins[0]);
        ASSERT_FALSE(HasFatalFailure());
        Change(false);
        CSaveAnswers answers(m_pRow->m_boxes);
        answers.m_nAnswer = IDCANCEL;
        Take(ePath);
        EXPECT_EQ(answers.m_texts, Texts{"Save changes to Untitled?"});
        EXPECT_EQ(Doc().m_strConnection, "Offline");
        EXPECT_EQ(Doc().m_model.m_bOnLine, 0);
        EXPECT_EQ(Doc().m_model.m_strCatalog, "730V0412-61110");
        EXPECT_EQ(Doc().m_aGroups[0].m_alValue[0], kChangedValue);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the link is closed";
        EXPECT_TRUE(FilesIn(m_strFolder).empty());
        m_app->ExitInstance();
        m_app.reset();
    }
    NewRow();
    PlugInLibraries().FreeAll();
}
// Mended: on the code-operated-switch path of Remote Access a Cancel at the save question, or Unit Address closed
// without connecting, still ended Modem Location with OK: the program went on line (the Comm menu's on-line
// state under an "Offline" status bar) and the relay's model was applied to the document the user kept, without
// its question; the call stayed up. Comm Port Setup's switch path left the port record of the attempt. Now both
// hang up and leave the document, the menus, the status bar and the port record as they were.
TEST_F(SaveQuestionTest, TheSwitchLeftWithoutARelayKeepsTheDocumentOffLineAndHangsUp)
{
    struct CRow
    {
        EPath m_ePath;
        ESwitchEnd m_eEnd;
        Texts m_questions;
    };
    const CRow rows[] = {
        {EPath::RemoteAccess, ESwitchEnd::CancelAtTheQuestion, {"Save changes to Untitled?"}},
        {EPath::RemoteAccess, ESwitchEnd::CloseUnitAddress, {}},
        {EPath::CommPortSetup, ESwitchEnd::CancelAtTheQuestion, {"Save changes to Untitled?"}},
        {EPath::CommPortSetup, ESwitchEnd::CloseUnitAddress, {}},
    };
    for (const CRow& row : rows)
    {
        const bool bModem = row.m_ePath == EPath::RemoteAccess;
        SCOPED_TRACE(std::string(Name(row.m_ePath)) + (row.m_eEnd == ESwitchEnd::CancelAtTheQuestion
                                                           ? ", Cancel at the question"
                                                           : ", Unit Address closed"));
        NewRow();
        for (const auto& entry : fs::directory_iterator(m_strFolder))
            fs::remove_all(entry.path());
        StartRelay("830R041261110", "5.40");
        std::unique_ptr<CModemFront> modem;
        if (bModem)
        {
            modem = std::make_unique<CModemFront>(m_sim->SlavePath());
            std::string error;
            ASSERT_TRUE(modem->Start(&error)) << error;
            CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM1", modem->SlavePath());
        }
        Start(kOrigins[0]); // a new KZR6100 settings set, 730V0412-61110 at V1.61
        ASSERT_FALSE(HasFatalFailure());
        Change(false);
        Doc().m_pgmInputs.m_adwInputMaskB[0] = 77; // a programmable input the user set up
        Doc().m_commPort.m_strBaud = "4800";       // the port record as the last connection left it
        const Texts panes = Panes();
        m_pRow->m_connections.m_eSwitch = row.m_eEnd;
        CSaveAnswers answers(m_pRow->m_boxes);
        answers.m_nAnswer = IDCANCEL;
        Take(row.m_ePath);

        EXPECT_EQ(answers.m_texts, row.m_questions);
        EXPECT_EQ(m_pRow->m_runner.Unused(), 0u) << "the Terminal and Unit Address came up";
        // The document, as the user left it.
        EXPECT_EQ(Doc().m_strConnection, "Offline");
        EXPECT_EQ(Doc().m_model.m_strCatalog, "730V0412-61110");
        EXPECT_EQ(Doc().m_aGroups[0].m_alValue[0], kChangedValue);
        EXPECT_EQ(Doc().m_model.m_anTabState[kTabPrimary], kDataEdited);
        EXPECT_EQ(Doc().m_pgmInputs.m_adwInputMaskB[0], 77u) << "no relay's model was applied";
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().m_commPort.m_strBaud, "4800") << "the port record is as it was";
        // The program, off line as it was.
        EXPECT_EQ(Doc().m_model.m_bOnLine, 0);
        EXPECT_EQ(Doc().m_bRemote, 0);
        EXPECT_TRUE(CommandEnabled(ID_COMM_DIRECT));
        EXPECT_TRUE(CommandEnabled(ID_COMM_REMOTE));
        EXPECT_FALSE(CommandEnabled(ID_COMM_OFFLINE));
        EXPECT_FALSE(CommandEnabled(ID_COMM_SET_UNIT_ADDRESS));
        EXPECT_EQ(Panes(), panes);
        // The call, or the switch, hung up.
        EXPECT_EQ(AppLinkSlots().m_hCommPort, kInvalidPortHandle) << "the port is closed";
        if (bModem)
        {
            EXPECT_FALSE(modem->IsConnected()) << "the call ended";
            ASSERT_FALSE(modem->Commands().empty());
            EXPECT_EQ(modem->Commands().back(), "ATH\r");
        }
        else
        {
            EXPECT_TRUE(m_sim->WaitForText(7, 2000));
            const CRelaySim::Bytes text = m_sim->TextReceived();
            EXPECT_THAT(std::string(text.begin(), text.end()), ::testing::EndsWith("+++ATH\r"));
        }
        EXPECT_TRUE(FilesIn(m_strFolder).empty()) << "nothing written";
        m_app->ExitInstance();
        m_app.reset();
        modem.reset();
    }
    NewRow();
    PlugInLibraries().FreeAll();
}
// Mended: a Yes at the VYR question whose save did not happen (Save As cancelled, or the file not written) let the
// changes go without a word, on Exit, New Session and connecting a relay. The question comes again: the changes
// go only on the user's No.
TEST_F(SaveQuestionTest, AVyrYesWhoseSaveDidNotHappenAsksAgain)
{
    struct CAnswers
    {
        const char* m_pszName;
        std::deque<int> m_answers;
        std::vector<std::optional<std::string>> m_chosen; // nullopt: Save As cancelled
        const char* m_pszWritten;                         // the file that holds the change, "" none
        size_t m_nOtherBoxes;                             // boxes besides the questions: a failed save's
    };
    const CAnswers scripts[] = {
        {"Yes, Save As cancelled, No", {IDYES, IDNO}, {std::nullopt}, "", 0},
        {"Yes, Save As cancelled, Yes, saved", {IDYES, IDYES}, {std::nullopt, "answer.vyr"}, "answer.vyr", 0},
        {"Yes, not written, No", {IDYES, IDNO}, {"missing/answer.vyr"}, "", 1},
    };
    for (EPath ePath : {EPath::Exit, EPath::NewSession, EPath::CommPortSetup})
    {
        for (const CAnswers& script : scripts)
        {
            SCOPED_TRACE(std::string(Name(ePath)) + ": " + script.m_pszName);
            NewRow();
            for (const auto& entry : fs::directory_iterator(m_strFolder))
                fs::remove_all(entry.path());
            StartRelay("830R041261110", "5.40");
            Start(kOrigins[6]); // a new VYR6100X settings set
            ASSERT_FALSE(HasFatalFailure());
            Change(true);
            ASSERT_FALSE(HasFatalFailure());
            for (const std::optional<std::string>& chosen : script.m_chosen)
                m_pRow->m_chooser.Answer(chosen ? std::optional(PathOf(*chosen)) : std::nullopt);
            const size_t nChoicesBefore = m_pRow->m_chooser.Asked().size();
            CSaveAnswers answers(m_pRow->m_boxes);
            answers.m_answers = script.m_answers;
            answers.m_nAnswer = IDCANCEL; // a third question would be cancelled, and seen
            Take(ePath);

            Texts questions;
            for (const std::string& text : answers.m_texts)
            {
                if (text == kVyrQuestion || text.rfind(kKzrQuestionStart, 0) == 0)
                    questions.push_back(text);
            }
            EXPECT_EQ(questions, (Texts{kVyrQuestion, kVyrQuestion})) << ::testing::PrintToString(answers.m_texts);
            EXPECT_EQ(answers.m_texts.size() - questions.size(), script.m_nOtherBoxes)
                << ::testing::PrintToString(answers.m_texts);
            EXPECT_EQ(m_pRow->m_chooser.Asked().size() - nChoicesBefore, script.m_chosen.size());
            const std::string written = script.m_pszWritten;
            const CFiles files = FilesIn(m_strFolder);
            EXPECT_EQ(files.size(), written.empty() ? 0u : 1u) << ::testing::PrintToString(answers.m_texts);
            if (!written.empty())
            {
                EXPECT_THAT(StreamText(PathOf(written), "Config Settings"), ::testing::HasSubstr(kChangedName));
            }
            // The plug-in went with its settings, and the path went on.
            EXPECT_FALSE(Doc().HasModeObject());
            if (ePath == EPath::CommPortSetup)
            {
                EXPECT_EQ(Doc().m_strConnection, "OnLine");
            }
            m_app->ExitInstance();
            m_app.reset();
        }
    }
    NewRow();
    PlugInLibraries().FreeAll();
}
// Mended: a changed KZR document taken to a VYR relay was replaced without a question (the plug-in's mode cleared
// the modified flag on its way in).
TEST_F(SaveQuestionTest, AChangedKzrDocumentIsOfferedBeforeAVyrRelayTakesItsPlace)
{
    m_sim = std::make_unique<CRelaySim>(ELinkFamily::Vyr, kUnitAddress);
    CUnitDataSets::Install(*m_sim);
    CVyrBlockDataSets::Install(*m_sim);
    std::string error;
    ASSERT_TRUE(m_sim->Start(&error)) << error;
    CProfile::App().WriteProfileString(ProfileKeys::kPortDeviceSection, "COM1", m_sim->SlavePath());
    NewRow();
    Start(kOrigins[0]);
    ASSERT_FALSE(HasFatalFailure());
    Change(false);
    m_pRow->m_chooser.Answer(PathOf("answer.qrl"));
    CSaveAnswers answers(m_pRow->m_boxes);
    EXPECT_TRUE(m_app->GetMainFrame()->ExecuteCommand(ID_COMM_DIRECT));
    EXPECT_EQ(answers.m_texts, Texts{"Save changes to Untitled?"});
    EXPECT_TRUE(Doc().HasModeObject()) << "on line with the VYR relay";
    CQuorelDoc file;
    file.ResetToDefaults();
    ASSERT_EQ(file.ReadStreamFromFile(PathOf("answer.qrl"), {}, nullptr), 1);
    EXPECT_EQ(file.m_strConnection, "Offline");
    EXPECT_EQ(file.m_model.m_strCatalog, "730V0412-61110");
    EXPECT_EQ(file.m_aGroups[0].m_alValue[0], kChangedValue);
    m_app->ExitInstance();
    m_app.reset();
    NewRow();
    PlugInLibraries().FreeAll();
}

// What the user sees of the cursor when a question is asked: whether a wait cursor is up, whether it shows, and the
// place in the recording service's list of answered questions that tells whether it showed again after the answer.
struct CCursorAtQuestion
{
    bool m_bWaitUp;
    bool m_bWaitShown;
    size_t m_nAnswered;
};

CCursorAtQuestion CursorAt(const CRecordingWaitCursor& cursor)
{
    return {cursor.Depth() > 0, cursor.WaitCursorShown(), cursor.ShownAfterQuestion().size()};
}

// The save answers, noting the cursor of each box.
class CCursorNotingAnswers : public CSaveAnswers
{
public:
    CCursorNotingAnswers(CScriptedMessageBoxes& boxes, const CRecordingWaitCursor& cursor)
        : CSaveAnswers(boxes), m_cursor(cursor)
    {
    }
    int Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent) override
    {
        m_atBoxes.push_back(CursorAt(m_cursor));
        return CSaveAnswers::Show(text, caption, nType, parent);
    }

    std::vector<CCursorAtQuestion> m_atBoxes;

private:
    const CRecordingWaitCursor& m_cursor;
};

// The row's file chooser, noting the cursor of each file dialog.
class CCursorNotingChooser : public CFileChooser
{
public:
    CCursorNotingChooser(CScriptedFileChooser& chooser, const CRecordingWaitCursor& cursor)
        : m_chooser(chooser), m_cursor(cursor)
    {
        Install(this);
    }
    ~CCursorNotingChooser() override { Install(&m_chooser); }
    std::optional<std::string> ChooseFile(const CFileChoice& choice, QWidget* parent) override
    {
        m_atChoices.push_back(CursorAt(m_cursor));
        return m_chooser.ChooseFile(choice, parent);
    }

    std::vector<CCursorAtQuestion> m_atChoices;

private:
    CScriptedFileChooser& m_chooser;
    const CRecordingWaitCursor& m_cursor;
};

// Mended: the save question of a connection and its Save As showed the connect's wait cursor while they waited for
// the user. They show the normal cursor, and the wait cursor is back once they are answered, while the connection
// goes on.
TEST_F(SaveQuestionTest, TheQuestionOfAConnectionAndItsSaveAsShowTheNormalCursor)
{
    for (const COriginRow* pOrigin : {&kOrigins[0], &kOrigins[4]})
    {
        const EPath ePath = pOrigin->m_eOrigin == EOrigin::OnLine ? EPath::UnitAddress : EPath::CommPortSetup;
        SCOPED_TRACE(Name(ePath));
        NewRow();
        for (const auto& entry : fs::directory_iterator(m_strFolder))
            fs::remove_all(entry.path());
        StartRelay("830R041261110", "5.40");
        Start(*pOrigin);
        ASSERT_FALSE(HasFatalFailure());
        Change(false);
        m_pRow->m_chooser.Answer(PathOf("answer.qrl"));
        CRecordingWaitCursor cursor;
        CCursorNotingAnswers answers(m_pRow->m_boxes, cursor);
        CCursorNotingChooser chooser(m_pRow->m_chooser, cursor);
        Take(ePath);
        ASSERT_EQ(answers.m_texts, Texts{pOrigin->m_pszQuestion});
        ASSERT_EQ(chooser.m_atChoices.size(), 1u) << "Save As";
        for (const CCursorAtQuestion& at : {answers.m_atBoxes[0], chooser.m_atChoices[0]})
        {
            EXPECT_TRUE(at.m_bWaitUp) << "asked inside the connect's wait cursor";
            EXPECT_FALSE(at.m_bWaitShown) << "the wait cursor over a question";
            ASSERT_LT(at.m_nAnswered, cursor.ShownAfterQuestion().size());
            EXPECT_TRUE(cursor.ShownAfterQuestion()[at.m_nAnswered]) << "the wait cursor is back after the answer";
        }
        EXPECT_EQ(Doc().m_strConnection, "OnLine");
        EXPECT_EQ(cursor.Depth(), 0);
        m_app->ExitInstance();
        m_app.reset();
    }
    NewRow();
    PlugInLibraries().FreeAll();
}
} // namespace
