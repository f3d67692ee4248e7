#pragma once

#include "quorel/frame/AreaCommands.h"

// The capture windows' commands of the File menu: Export, Oscillographics (32772) runs the fault recorder's
// records dialog when the relay records with its digital fault recorder, else the waveform capture records
// dialog. Their items take the File menu's rules (CFileCommands).
class CCaptureCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

    // Which dialog Oscillographics runs for the document's relay: true for "Digital Fault Records".
    static bool UsesFaultRecords(const CQuorelDoc& doc);

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnExportOscillographics();
};
