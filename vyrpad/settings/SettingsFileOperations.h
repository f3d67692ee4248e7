#pragma once

#include <string>

namespace vyr
{
class CSettingsManager;

// The VYR settings sheet's file operations over its settings document (".vyr"). Before a read the file's catalog
// number is compared with the relay's and the user is told, in "Incompatible Read File and Online Relay Data",
// what will not be read; before a save into an existing file, the same comparison decides whether the file is
// written, replaced after a question, or refused. A file is replaced only by a complete new one; a refused or
// failed read changes no record and no page state.

// "Save File": the version stream and the ticked pages' streams (every stream after Select All), or the active
// page's, into a file the user chooses; then offers the settings report as a text file.
void SaveSheetToFile(CSettingsManager& sheet);
// "Read File": the ticked pages' streams, or the active page's, that the read check permits; each page read shows
// that it came from the file (state 22).
void ReadSheetFromFile(CSettingsManager& sheet);
// Before the plug-in unloads: when some page holds changes not saved to a file, asks "Do you want to save the
// current VYR settings?" and on Yes saves the whole sheet into a file the user chooses. A Yes whose save did not
// happen (the file dialog cancelled, the file refused, the write failed) asks again: the changes go only on No.
void PromptSaveSheetOnClose(CSettingsManager& sheet);

// Texts of the file operations.
namespace VyrFileTexts
{
constexpr const char* kSaveAsText = "Do you want to save as a text file?";
constexpr const char* kSaveOnClose = "Do you want to save the current VYR settings?";
} // namespace VyrFileTexts
} // namespace vyr
