#pragma once

#include "RecordPage.h"

#include "quorel/records/Config.h"

// The "Configuration" page (template 169): the document's CConfig as value fields: ratios, impedances and
// failure times through the value editor, the modes and choices as lists, the unit name and a new test password
// through the Enter String dialog, and the front-panel buttons through the OCI Front Panel dialog. Which fields
// the relay has follows its type, firmware and catalog options (model/ConfigRules).
class CConfigPage : public CRecordPage<CConfig>
{
public:
    explicit CConfigPage(CQuorelDoc& doc);

    void UpdateDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnCommand(int nID, int nCode) override;

private:
    // A choice field's list; true when the user changed it.
    bool EditChoice(int nID);
    void EditUnitName();
    void ChangeTestPassword();
    void OpenFrontPanel();
    // The page's copy into the document after an edit, then the edit report.
    void Store();
};
