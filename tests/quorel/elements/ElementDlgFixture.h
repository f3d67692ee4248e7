#pragma once

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/SpinButton.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

// An element dialog opened on the document's Primary group, as a user drives it: a click on a value label, the
// value editor answered in advance.
class ElementDlgFixture : public testing::Test
{
protected:
    ElementDlgFixture()
    {
        QuorelResources();
        doc.ResetToDefaults();
    }

    CSettings& Primary() { return doc.m_aGroups[0]; }

    // A click on a value label.
    static void ClickLabel(CDialog& dlg, int nID)
    {
        QWidget* label = dlg.GetDlgItem(nID);
        ASSERT_NE(label, nullptr) << "no label " << nID;
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // The next value editor is answered: typed text (number) or a chosen text (list), then OK. The editor's
    // caption and label are kept for the test to look at.
    void AnswerEditor(const std::string& answer, bool bList = false)
    {
        DialogDriver::AnswerModal<CSettingValueDlg>(runner, IDCANCEL,
                                                    [this, answer, bList](CSettingValueDlg& editor)
                                                    {
                                                        m_strEditorCaption = editor.GetWindowText();
                                                        m_strEditorLabel = editor.GetDlgItemText(IDC_VALUE_LABEL);
                                                        if (bList)
                                                            DialogDriver::Choose(editor, IDC_VALUE_LIST, answer);
                                                        else
                                                            DialogDriver::EnterText(editor, IDC_VALUE_EDIT, answer);
                                                        DialogDriver::Click(editor, IDOK);
                                                    });
    }

    // The next value editor is stepped once with its spin (beyond the maximum: "Disable"), then OK.
    void AnswerEditorSpin(int nDelta)
    {
        DialogDriver::AnswerModal<CSettingValueDlg>(runner, IDCANCEL,
                                                    [nDelta](CSettingValueDlg& editor)
                                                    {
                                                        editor.GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN)->Step(nDelta);
                                                        DialogDriver::Click(editor, IDOK);
                                                    });
    }

    static void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        EXPECT_TRUE(widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name));
    }

    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CQuorelDoc doc;
    std::string m_strEditorCaption;
    std::string m_strEditorLabel;
};
