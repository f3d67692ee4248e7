#pragma once

#include "ScriptedModalRunner.h"

#include "platform/ui/Dialog.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

// Drives a dialog's controls by id as a user does, for widget tests. A control that is missing or of another
// kind fails the test.
namespace DialogDriver
{
// Clicks a button, check box or radio button; the click takes the focus to it first, as the mouse does.
void Click(CDialog& dlg, int nID);
// Chooses the first item of a drop-down list or list box that starts with text; the dialog hears of the change.
void Choose(CDialog& dlg, int nID, const std::string& text);
// Puts text into an edit box (its change notifications follow), the focus staying where it is.
void EnterText(CDialog& dlg, int nID, const std::string& text);
// Types text into an edit box and leaves it (the dialog sees the focus go).
void Type(CDialog& dlg, int nID, const std::string& text);
// The items of a drop-down list or list box, in their order.
std::vector<std::string> Items(CDialog& dlg, int nID);
// The current choice of a drop-down list or list box, or the text of any other control.
std::string Current(CDialog& dlg, int nID);
// Whether the user can reach the control, and whether it is shown (when its dialog is).
bool Enabled(const CDialog& dlg, int nID);
bool Visible(const CDialog& dlg, int nID);
// Whether a text control shows its whole text on one line: the text is no wider than the room inside its frame.
bool ShowsOnOneLine(const CDialog& dlg, int nID);

// Answers the next modal dialog, which must be a T: action drives it once it is up; a dialog still open
// afterwards ends with nResult.
template <class T, class F> void AnswerModal(CScriptedModalRunner& runner, int nResult, F action)
{
    runner.Answer(nResult,
                  [action = std::move(action)](QDialog& dialog) mutable
                  {
                      auto* typed = dynamic_cast<T*>(&dialog);
                      if (!typed)
                      {
                          ADD_FAILURE() << "another dialog came up: " << dialog.windowTitle().toStdString();
                          return;
                      }
                      action(*typed);
                  });
}

template <class T> void AnswerModal(CScriptedModalRunner& runner, int nResult)
{
    AnswerModal<T>(runner, nResult, [](T&) {});
}

// Runs dlg modally through the scripted runner: action drives it once it is up; a dialog still open afterwards
// ends with nResult. The code it ended with.
template <class T, class F> int RunModal(CScriptedModalRunner& runner, T& dlg, F action, int nResult = IDCANCEL)
{
    AnswerModal<T>(runner, nResult, std::move(action));
    return dlg.DoModal();
}
} // namespace DialogDriver
