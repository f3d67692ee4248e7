/*
 * Drives one sample dialog through the CDialog services: access to controls by id, data exchange
 * with validation, modal showing, keys and notifications. On opening, the members of CPortDlg go
 * to the controls; on OK they are read back and checked, and a refused value keeps the dialog
 * open. Modal tests queue a script with CScriptedModalRunner before DoModal(), and the script acts
 * as the user while the dialog is up. The handlers append to m_events, so the tests can compare
 * what was reported and in which order.
 */
#include "platform/ui/Dialog.h"
#include "platform/CommandMap.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SpinButton.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{
// The three mode ids are consecutive because the radio button calls take the group as a range from
// the first id to the last.
enum
{
    IDC_NAME = 1001,
    IDC_ADDRESS = 1002,
    IDC_MODEM = 1003,
    IDC_BAUD = 1004,
    IDC_MODE_FIRST = 1010,
    IDC_MODE_SECOND = 1011,
    IDC_MODE_THIRD = 1012,
    IDC_VALUE = 1020,
    IDC_SPIN = 1021,
    IDC_TEST = 1030,
    IDC_BUSY = 1031,
    IDC_TITLE = 1040,
    IDC_RATIO = 1041,
};

// A dialog of the kind the program has: a name of up to 8 characters, a unit address from 1 to 255, a check
// box, a group of three modes, a baud-rate list, a clickable value field with a spin, a ratio.
class CPortDlg : public CDialog
{
public:
    CPortDlg() : CDialog(149) {}

    std::string m_strName = "FEEDER";
    int m_nAddress = 1;
    int m_bModem = 0;
    // Counts from zero within the group, so 1 stands for IDC_MODE_SECOND.
    int m_nMode = 1;
    // Counts from zero in the list, so 2 selects "9600".
    int m_nBaud = 2;
    double m_fRatio = 1.5;
    // Starts in the third state, which needs the BS_AUTO3STATE style given to the box in the
    // template.
    int m_nBusy = BST_INDETERMINATE;

    // Set before DoModal() to have OnInitDialog() end the dialog before the user sees any of it.
    bool m_bEndAtInit = false;
    // The log of everything the handlers heard. It is not cleared between showings, so a second
    // DoModal() adds to it.
    std::vector<std::string> m_events;

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Comm Port Setup");
        t.Row().Text(IDC_TITLE, "Relay &Name:").Edit(IDC_NAME, ES_LEFT | ES_AUTOHSCROLL | ES_UPPERCASE);
        t.Row().Text(IDC_STATIC, "Unit Address:").Edit(IDC_ADDRESS, ES_NUMBER);
        t.Row().Check(IDC_MODEM, "Through a &modem").Check(IDC_BUSY, "Busy", BS_AUTO3STATE);
        t.BeginGroup(IDC_STATIC, "Mode");
        // Opens the radio group; the two buttons of the next row join it, as they carry no
        // WS_GROUP.
        t.Row().Radio(IDC_MODE_FIRST, "&First", BS_AUTORADIOBUTTON | WS_GROUP);
        t.Row().Radio(IDC_MODE_SECOND, "&Second").Radio(IDC_MODE_THIRD, "&Third");
        t.EndGroup();
        t.Row().Combo(IDC_BAUD, CBS_DROPDOWNLIST, {"2400", "4800", "9600", "19200"});
        t.Row().Text(IDC_VALUE, "", SS_SUNKEN | SS_NOTIFY).Size(45, 10).Spin(IDC_SPIN);
        t.Row().Text(IDC_STATIC, "Ratio").Edit(IDC_RATIO);
        t.Row().Stretch().Button(IDC_TEST, "&Test").Button(IDOK, "OK", BS_DEFPUSHBUTTON).Button(IDCANCEL, "Cancel");
    }

    bool OnInitDialog() override
    {
        // Logged before the base class runs, so that "init" comes ahead of the "name changed"
        // caused by filling the name box.
        m_events.push_back("init");
        CDialog::OnInitDialog();
        if (m_bEndAtInit)
            EndDialog(IDRETRY);
        return true;
    }

    // Runs in both directions, from members to controls and back. Each DDV check directly follows
    // the DDX call for its value, so that a refusal concerns the control just exchanged and puts
    // the focus there.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 8);
        DDX_Text(pDX, IDC_ADDRESS, m_nAddress);
        DDV_MinMaxInt(pDX, m_nAddress, 1, 255);
        DDX_Check(pDX, IDC_MODEM, m_bModem);
        DDX_Check(pDX, IDC_BUSY, m_nBusy);
        DDX_Radio(pDX, IDC_MODE_FIRST, m_nMode);
        DDX_CBIndex(pDX, IDC_BAUD, m_nBaud);
        DDX_Text(pDX, IDC_RATIO, m_fRatio);
        DDV_MinMaxDouble(pDX, m_fRatio, 0.5, 2.5);
    }

    void OnTest() { m_events.push_back("test"); }
    void OnValueClicked() { m_events.push_back("value clicked"); }
    void OnNameChanged() { m_events.push_back("name changed"); }
    void OnBaudChanged() { m_events.push_back("baud changed"); }
    // The spin asks before it moves, and a result other than zero refuses the step. From 2 a delta
    // of 1 gives 3 and the result 0; from 3 it gives 4 and the result 1, so the position stays at
    // 3. The delta is logged first, which puts refused steps in m_events as well.
    void OnSpinDelta(CNotify& notify)
    {
        m_events.push_back("delta " + std::to_string(notify.m_nDelta));
        notify.m_nResult = notify.m_nPos + notify.m_nDelta > 3; // steps beyond 3 are refused
    }

    const CCommandMapBase* GetCommandMap() const override
    {
        using Map = CCommandMap<CPortDlg>;
        // Built on the first call and shared by all dialogs of this class, so the pointer returned
        // stays valid. The base class's map is passed in so that commands not listed here can
        // still be looked up there.
        static const Map map(CDialog::GetCommandMap(),
                             {
                                 Map::Command(IDC_TEST, &CPortDlg::OnTest),
                                 Map::Control(STN_CLICKED, IDC_VALUE, &CPortDlg::OnValueClicked),
                                 Map::Control(EN_CHANGE, IDC_NAME, &CPortDlg::OnNameChanged),
                                 Map::Control(CBN_SELCHANGE, IDC_BAUD, &CPortDlg::OnBaudChanged),
                                 Map::Notify(UDN_DELTAPOS, IDC_SPIN, &CPortDlg::OnSpinDelta),
                             });
        return &map;
    }
};

// The cast is not checked at run time. It holds because the scripts in these tests are run only on
// CPortDlg dialogs.
CPortDlg& Port(QDialog& dialog)
{
    return static_cast<CPortDlg&>(dialog);
}

// Gives the Qt widget itself, which the tests need for sending keys and reading the selection.
QLineEdit* Edit(CDialog& dlg, int nID)
{
    return dlg.GetDlgItemAs<QLineEdit>(nID);
}

TEST(Dialog, ControlsAreReachedByTheirIds)
{
    // The dialog is not shown in this test, so its controls have to be reachable without a
    // showing.
    CPortDlg dlg;
    dlg.SetDlgItemText(IDC_ADDRESS, "42");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ADDRESS), "42");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_TEST), "&Test");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_TITLE), "Relay &Name:");
    EXPECT_EQ(dlg.GetDlgItemAs<QLabel>(IDC_TITLE)->text(), "Relay Name:") << "shown without the mnemonic mark";
    // In a value field the ampersand and the percent sign are plain text and have to come back
    // unchanged.
    dlg.SetDlgItemText(IDC_VALUE, "R&D 100%");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE), "R&D 100%");
    // No control has the id 4711: the lookup gives null, reading gives an empty text and writing
    // is ignored.
    EXPECT_EQ(dlg.GetDlgItem(4711), nullptr);
    EXPECT_EQ(dlg.GetDlgItemText(4711), "");
    dlg.SetDlgItemText(4711, "nothing happens");

    dlg.CheckDlgButton(IDC_MODEM, BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MODEM), BST_CHECKED);
    dlg.CheckDlgButton(IDC_BUSY, BST_INDETERMINATE);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BUSY), BST_INDETERMINATE);
    dlg.CheckDlgButton(IDC_MODEM, BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MODEM), BST_UNCHECKED);

    dlg.CheckRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD, IDC_MODE_THIRD);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD), IDC_MODE_THIRD);
    // Moving the check to the first button has to clear the third, which the line before last had
    // checked.
    dlg.CheckRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD, IDC_MODE_FIRST);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MODE_THIRD), BST_UNCHECKED);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD), IDC_MODE_FIRST);
    dlg.CheckRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD, 0);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD), 0) << "an exclusive group can be cleared";

    dlg.EnableDlgItem(IDC_TEST, false);
    EXPECT_FALSE(dlg.IsDlgItemEnabled(IDC_TEST));
    // The dialog itself is not on screen, yet the control counts as visible again after
    // ShowDlgItem(true). The answer therefore concerns the control's own state and not whether it
    // can be seen.
    dlg.ShowDlgItem(IDC_BAUD, false);
    EXPECT_FALSE(dlg.IsDlgItemVisible(IDC_BAUD));
    dlg.ShowDlgItem(IDC_BAUD, true);
    EXPECT_TRUE(dlg.IsDlgItemVisible(IDC_BAUD));
}

TEST(Dialog, WholeNumbersAreReadAsTheSystemReadsThem)
{
    CPortDlg dlg;
    struct CRow
    {
        const char* m_pszText;
        bool m_bSigned;
        int m_nValue;
        bool m_bTranslated;
    };
    // Blanks around a number are accepted, while trailing letters, an empty text and overflow give
    // 0 and no translation. 4294967295 is the largest unsigned 32-bit value and comes back as -1
    // in an int; 2147483648 is one more than a signed int holds and is refused. A minus sign is
    // refused when reading unsigned.
    const CRow rows[] = {
        {" 42 ", true, 42, true},        {"-5", true, -5, true},         {"-5", false, 0, false},
        {"4x", true, 0, false},          {"", true, 0, false},           {"99999999999", true, 0, false},
        {"4294967295", false, -1, true}, {"2147483648", true, 0, false},
    };
    for (const auto& row : rows)
    {
        dlg.SetDlgItemText(IDC_ADDRESS, row.m_pszText);
        // Starts as the opposite of what is expected, so the test fails if the call leaves the
        // flag untouched.
        bool bTranslated = !row.m_bTranslated;
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_ADDRESS, &bTranslated, row.m_bSigned), row.m_nValue) << row.m_pszText;
        EXPECT_EQ(bTranslated, row.m_bTranslated) << row.m_pszText;
    }
    dlg.SetDlgItemInt(IDC_ADDRESS, -7);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ADDRESS), "-7");
}

TEST(Dialog, DataExchangeMovesMembersToControlsAndBackOnOk)
{
    CScriptedModalRunner runner;
    CPortDlg dlg;
    // IDCANCEL is what DoModal() returns if the script leaves the dialog open. This script clicks
    // OK, so the IDOK expected below can only come from that button.
    runner.Answer(IDCANCEL,
                  [](QDialog& dialog)
                  {
                      CPortDlg& port = Port(dialog);
                      // What the dialog shows on opening.
                      EXPECT_EQ(port.GetDlgItemText(IDC_NAME), "FEEDER");
                      EXPECT_EQ(port.GetDlgItemText(IDC_ADDRESS), "1");
                      EXPECT_EQ(port.GetCheckedRadioButton(IDC_MODE_FIRST, IDC_MODE_THIRD), IDC_MODE_SECOND);
                      EXPECT_EQ(port.GetDlgItemAs<QComboBox>(IDC_BAUD)->currentText(), "9600");
                      EXPECT_EQ(port.IsDlgButtonChecked(IDC_BUSY), BST_INDETERMINATE);
                      EXPECT_EQ(port.GetDlgItemText(IDC_RATIO), "1.5");
                      // The user's changes.
                      QTest::keyClick(Edit(port, IDC_NAME), Qt::Key_End);
                      // Typed behind the existing text, where the End key put the caret. FEEDERX
                      // has 7 characters and stays within the limit of 8.
                      QTest::keyClicks(Edit(port, IDC_NAME), "x");
                      // The blanks are dropped on reading, and 254 lies within 1 to 255.
                      port.SetDlgItemText(IDC_ADDRESS, " 254 ");
                      port.GetDlgItemAs<QCheckBox>(IDC_MODEM)->click();
                      // The box starts in the third state, and one click takes it from there to
                      // checked.
                      port.GetDlgItemAs<QCheckBox>(IDC_BUSY)->click();
                      port.GetDlgItemAs<QAbstractButton>(IDC_MODE_THIRD)->click();
                      port.GetDlgItemAs<QComboBox>(IDC_BAUD)->setCurrentIndex(3);
                      port.SetDlgItemText(IDC_RATIO, "2.25");
                      port.GetDlgItemAs<QPushButton>(IDOK)->click();
                  });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "FEEDERX") << "ES_UPPERCASE turns typed letters to capitals";
    EXPECT_EQ(dlg.m_nAddress, 254);
    EXPECT_EQ(dlg.m_bModem, 1);
    EXPECT_EQ(dlg.m_nBusy, BST_CHECKED);
    EXPECT_EQ(dlg.m_nMode, 2);
    EXPECT_EQ(dlg.m_nBaud, 3);
    EXPECT_DOUBLE_EQ(dlg.m_fRatio, 2.25);
}

TEST(Dialog, RefusedValueKeepsTheDialogOpenWithTheFocusOnIt)
{
    struct CRow
    {
        int m_nID;
        const char* m_pszText;
        const char* m_pszMessage;
    };
    // One unacceptable text per row, while the other controls keep valid values, so exactly one
    // message is due. Text that is no number gets a different message from a number out of range:
    // "0x10" is not read as hexadecimal and "1,5" not as a decimal, whereas 300 and 3 are read and
    // then found too large. FEEDER123 has 9 characters.
    const CRow rows[] = {
        {IDC_ADDRESS, "300", "Please enter an integer between 1 and 255."},
        {IDC_ADDRESS, "", "Please enter an integer."},
        {IDC_ADDRESS, "0x10", "Please enter an integer."},
        {IDC_NAME, "FEEDER123", "Please enter no more than 8 characters."},
        {IDC_RATIO, "1,5", "Please enter a number."},
        {IDC_RATIO, "3", "Please enter a number between 0.5 and 2.5."},
    };
    for (const auto& row : rows)
    {
        CScriptedModalRunner runner;
        CScriptedMessageBoxes boxes;
        CPortDlg dlg;
        bool bStillOpen = false;
        QWidget* focus = nullptr;
        QString selected;
        // The script leaves the dialog open after the refused OK, so the answer IDCANCEL is what
        // ends it.
        runner.Answer(IDCANCEL,
                      [&](QDialog& dialog)
                      {
                          CPortDlg& port = Port(dialog);
                          port.SetDlgItemText(row.m_nID, row.m_pszText);
                          port.GetDlgItemAs<QPushButton>(IDOK)->click();
                          // Visibility, focus and selection are noted inside the script, because
                          // the dialog is closed by the time DoModal() returns.
                          bStillOpen = port.isVisible();
                          focus = port.focusWidget();
                          selected = Edit(port, row.m_nID)->selectedText();
                      });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << row.m_pszText;
        EXPECT_TRUE(bStillOpen) << row.m_pszText;
        EXPECT_EQ(focus, dlg.GetDlgItem(row.m_nID)) << row.m_pszText;
        EXPECT_EQ(selected, row.m_pszText) << "the refused text is selected";
        ASSERT_EQ(boxes.Shown().size(), 1u) << row.m_pszText;
        EXPECT_EQ(boxes.Shown()[0].m_strText, row.m_pszMessage);
        // The type holds button and icon flags together; the mask leaves the icon alone to
        // compare.
        EXPECT_EQ(boxes.Shown()[0].m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
    }
}

TEST(Dialog, EnterPressesTheFocusedOrDefaultButtonAndEscCancels)
{
    CScriptedModalRunner runner;
    CPortDlg enter;
    // The focus is in an edit box, so Enter goes to the default button, OK.
    runner.Answer(IDCANCEL, [](QDialog& dialog) { QTest::keyClick(Edit(Port(dialog), IDC_NAME), Qt::Key_Return); });
    EXPECT_EQ(enter.DoModal(), IDOK);

    CPortDlg onButton;
    runner.Answer(IDCANCEL,
                  [](QDialog& dialog)
                  {
                      QWidget* test = Port(dialog).GetDlgItem(IDC_TEST);
                      // With the focus on the Test button, Enter has to press that one and not OK.
                      // The dialog then stays open and DoModal() returns the runner's IDCANCEL.
                      test->setFocus();
                      QTest::keyClick(test, Qt::Key_Return);
                  });
    EXPECT_EQ(onButton.DoModal(), IDCANCEL);
    // The edit box reports the text the data exchange put in, as the system's do.
    EXPECT_EQ(onButton.m_events, (std::vector<std::string>{"init", "name changed", "test"}));

    CPortDlg escape;
    escape.m_nAddress = 4;
    // The answer is IDOK here, so that the IDCANCEL expected below can only come from the Esc key.
    runner.Answer(IDOK,
                  [](QDialog& dialog)
                  {
                      Port(dialog).SetDlgItemText(IDC_ADDRESS, "77");
                      QTest::keyClick(&dialog, Qt::Key_Escape);
                  });
    EXPECT_EQ(escape.DoModal(), IDCANCEL);
    EXPECT_EQ(escape.m_nAddress, 4) << "Cancel takes nothing from the controls";
}

TEST(Dialog, EachShowingRunsOnInitDialogAndMayEndTheDialogAtOnce)
{
    CScriptedModalRunner runner;
    CPortDlg dlg;
    // Nothing is scripted for this showing, and the runner then ends it with IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Changed between the showings: the edit box can show SECOND only if the members are moved to
    // the controls again.
    dlg.m_strName = "SECOND";
    runner.Answer(IDCANCEL, [](QDialog& dialog) { EXPECT_EQ(Port(dialog).GetDlgItemText(IDC_NAME), "SECOND"); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"init", "name changed", "init", "name changed"}));

    CPortDlg ending;
    ending.m_bEndAtInit = true;
    // The answer differs from IDRETRY, so the result expected has to come from the EndDialog()
    // call in OnInitDialog().
    runner.Answer(IDCANCEL);
    EXPECT_EQ(ending.DoModal(), IDRETRY);
}

TEST(Dialog, ControlsTellTheDialogWhatTheUserDid)
{
    CPortDlg dlg;
    dlg.show();
    // Drops whatever the showing itself logged, leaving only the user's actions below.
    dlg.m_events.clear();

    QTest::mouseClick(dlg.GetDlgItem(IDC_VALUE), Qt::LeftButton);
    QTest::keyClicks(Edit(dlg, IDC_NAME), "A");
    // A choice made by the program is no notification; the user's is.
    auto* baud = dlg.GetDlgItemAs<QComboBox>(IDC_BAUD);
    // Changing the index from code has to stay silent. Qt emits activated() only for a user's
    // choice, so the test emits it by hand, and one "baud changed" is due for the two lines.
    baud->setCurrentIndex(1);
    emit baud->activated(2);

    auto* spin = dlg.GetDlgItemAs<CSpinButton>(IDC_SPIN);
    spin->SetRange(0, 10);
    spin->SetPos(2);
    // From 2 the first step reaches 3, the second would reach 4 and is refused, and the step down
    // returns to 2.
    spin->UpArrow()->click();
    spin->UpArrow()->click();
    spin->DownArrow()->click();
    EXPECT_EQ(spin->GetPos(), 2) << "the step to 4 was refused";
    // Three deltas are logged although only two steps took effect, since the handler hears of a
    // step before it is decided.
    EXPECT_EQ(dlg.m_events, (std::vector<std::string>{"value clicked", "name changed", "baud changed", "delta 1",
                                                      "delta 1", "delta -1"}));
}
} // namespace
