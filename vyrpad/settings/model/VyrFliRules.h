#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
class CUserLogicalIO;
class CVyrFli;
class IVyrSettingsLink;

// The rules of the "FLI Index && User Names" page and of the settings report's section of the same record: which
// logical input element each of the 32 forced logical inputs stands for (the record keeps the program's numbers:
// the index of the element name table of the relay's winding count, 255 for none), its user name, and how the
// user logical input names ride along with the FLI entries that force a ULI.

inline constexpr int kFliRows = 32;
// The relay keeps 8 characters of a name; the record holds up to 20.
inline constexpr int kFliTypedNameLength = 8;
// The settings report's placeholder of an entry without an element, and its column titles.
inline constexpr const char* kFliReportNoElement = "--------";
inline constexpr const char* kFliReportElementTitle = "Logical Inputs";
inline constexpr const char* kFliReportNameTitle = "User Name";

// The page's text of the element an index forces: "----" for 255, the element's name in the table of the relay's
// winding count, "?" for a number outside that table (kept as it is until the user chooses another element).
std::string FliElementText(int relayType, int32_t nIndex);
// The settings report's name of the element an index forces: the element's name, or "--------" for 255 and for any
// number outside the table of the relay's winding count (the stored number is never used unchecked).
std::string FliReportElementName(int relayType, int32_t nIndex);
// The index a chosen short name (the chooser's entry up to its colon) is stored as: 255 for a name that begins
// with '-' and for a name the table does not hold, else its position in the table.
int32_t FliIndexOfChoice(int relayType, const std::string& shortName);

// The name edit's text of a row (0 to 31): the record's user name without its trailing blanks, never read past its
// slot.
std::string FliUserNameText(const CVyrFli& fli, int nRow);
// The record's user name of a row as stored (up to its zero byte, never past its slot): the settings report's value.
std::string FliStoredUserName(const CVyrFli& fli, int nRow);
// A typed name into the record: its first 20 characters, any characters taken.
void StoreFliUserName(CVyrFli& fli, int nRow, const std::string& typed);

// The user logical input (0 for ULI1 to 8 for ULI9) an index forces, or -1: the elements 24 to 32 are ULI1 to ULI9
// in both tables.
int UliOfFliIndex(int32_t nIndex);
// Every FLI entry that forces a ULI gives that ULI its user name, in row order (a later entry forcing the same ULI
// wins).
void CopyFliNamesToUlis(const CVyrFli& fli, CUserLogicalIO& io);
// Every FLI entry that forces a ULI takes that ULI's name as its user name.
void CopyUliNamesToFlis(CVyrFli& fli, const CUserLogicalIO& io);

// The page's Download: the indexes in the relay's numbering (the program's put back whatever the outcome), then
// the user names, then the ULI names the FLI entries give (see CopyFliNamesToUlis), each with the password. Stops
// at the first refusal; true when all three were taken.
bool SendFliPage(IVyrSettingsLink& link, CVyrFli& fli, CUserLogicalIO& io, const std::string& password);
// The page's Upload: the indexes (renumbered to the program's numbers), the user names and the ULI names, into
// copies; the FLI entries that force a ULI then take its name. Both records change only when all three reads
// succeeded.
bool ReceiveFliPage(IVyrSettingsLink& link, CVyrFli& fli, CUserLogicalIO& io);
} // namespace vyr
