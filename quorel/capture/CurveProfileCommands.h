#pragma once

#include "quorel/frame/AreaCommands.h"

// The File menu's programmable curve and load-profile commands of the KZR menu: Export and Import Program
// Curves run one curve transfer each in its progress window, Export Load Profile and Load Profile All one
// retrieval of the latest or of all records. Each runs to its end inside the command; each item takes its
// menu rule.
class CCurveProfileCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnExportLoadProfile();
    void OnExportLoadProfileAll();
    void OnExportProgramCurves();
    void OnImportProgramCurves();

    void RunLoadProfile(int nMode);
    void RunCurveTransfer(int nDirection);
};
