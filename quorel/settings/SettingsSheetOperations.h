#pragma once

#include <functional>

class CSettingsSheet;

// What the settings sheet's transfer and file buttons do: each button runs the operation connected to it, with
// the sheet (its active page, the first page's ticks, the report-to-file flag). A button whose operation is not
// connected stays disabled. The sheet sets the document's busy flag around every operation.
enum ESheetOperation : int
{
    kSheetDownload, // "DOWNLOAD To Relay" (1100)
    kSheetUpload,   // "Upload From Relay" (1101)
    kSheetPrint,    // "Print" (1102): the settings report
    kSheetSaveFile, // "Save File" (1103)
    kSheetReadFile, // "Read File" (1104)
    kSheetOperationCount,
};

using CSheetOperation = std::function<void(CSettingsSheet& sheet)>;

// Connects an operation (an empty one disconnects it); sheets opened afterwards offer the button.
void SetSheetOperation(ESheetOperation nOperation, CSheetOperation operation);
const CSheetOperation& GetSheetOperation(ESheetOperation nOperation);
