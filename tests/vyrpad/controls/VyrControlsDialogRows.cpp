// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "quorel/records/UserReg.h"
#include "resources/vyrpad/Resource.h"
#include "vyrpad/controls/SettingChoiceDlg.h"
#include "vyrpad/controls/SettingNumberDlg.h"
#include "vyrpad/controls/SettingValueCell.h"
#include "vyrpad/controls/VyrRegisterConfigDlg.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/controls/model/VyrControlsIds.h"
#include "vyrpad/records/CommonRecordRows.h"

namespace
{
// A value cell over one setting of a small record: a choice of two or a number of scale row 1.
struct CCellState
{
    vyr::SettingCellDescriptor m_descriptor;
    int32_t m_lValue = 150;
    std::string m_choices[2] = {"Disable  ", "Enable  "};
    vyr::CSettingValueCell m_cell;

    explicit CCellState(bool bNumeric)
    {
        // The descriptor points at this object's own m_lValue and m_choices, so a copy of the
        // state would still refer to the members of the first one. Build it in place and keep it
        // there while the cell is in use.
        m_descriptor.m_plValue = &m_lValue;
        m_descriptor.m_bNumeric = bNumeric;
        m_descriptor.m_nRow = 1;
        m_descriptor.m_strCaption = bNumeric ? "Select Pickup" : "Select Curve";
        m_descriptor.m_strLabel = bNumeric ? "51P Pickup" : "150P Enable";
        if (!bNumeric)
        {
            // The default of 150 suits the number cell; a cell with two choices needs a small
            // value instead.
            m_lValue = 1;
            m_descriptor.m_nChoiceCount = 2;
            m_descriptor.m_pChoiceTexts = m_choices;
        }
        m_cell.SetSetting(&m_descriptor);
    }
};
// PluginFactory is given only the state's type and no arguments for it, so the kind of cell has to
// be fixed by a default constructor.
struct CChoiceCellState : CCellState
{
    CChoiceCellState() : CCellState(false) {}
};
struct CNumberCellState : CCellState
{
    CNumberCellState() : CCellState(true) {}
};

struct CRegisterState
{
    CUserReg m_record;
    vyr::CSettingRangeTable m_table;
    CRegisterState()
    {
        // Initialize runs first, so that it cannot undo what SetVyrIndex puts into the record.
        m_record.Initialize();
        vyr::SetVyrIndex(m_record);
    }
};
} // namespace

// Each lambda gets its state by reference from the factory. Whatever a dialog needs beyond its own
// fields belongs in that state, not in a local of the lambda, which is gone before the dialog is
// shown.
std::vector<CDialogRow> VyrControlsDialogRows()
{
    return {
        {vyr::IDD_VYR_SETTING_VALUE, "VYR value entry", true, true,
         PluginFactory<vyr::CVyrSettingValueDlg, CNoState>(
             [](CNoState&)
             {
                 auto dlg = std::make_unique<vyr::CVyrSettingValueDlg>();
                 dlg->m_strCaption = "Enter";
                 dlg->m_strLabel = "Trip Failure Time";
                 // The range table is a temporary that ends with this statement, so the entry has
                 // to find its range in m_row afterwards.
                 vyr::CSettingRangeTable().GetSettingRange(dlg->m_entry.m_row, 24);
                 dlg->m_entry.m_lValue = 26;
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_SETTING_CHOICE, "VYR value cell choice", true, true,
         PluginFactory<vyr::CSettingChoiceDlg, CChoiceCellState>(
             [](CChoiceCellState& state) { return std::make_unique<vyr::CSettingChoiceDlg>(&state.m_cell); }),
         kPluginModule},
        {vyr::IDD_SETTING_NUMBER, "VYR value cell number", true, true,
         PluginFactory<vyr::CSettingNumberDlg, CNumberCellState>(
             [](CNumberCellState& state) { return std::make_unique<vyr::CSettingNumberDlg>(&state.m_cell); }),
         kPluginModule},
        {vyr::IDD_VYR_REGISTER, "VYR User Definable Register", true, true,
         PluginFactory<vyr::CVyrRegisterConfigDlg, CRegisterState>(
             [](CRegisterState& state)
             {
                 // The record and the table come from the state, so both are still there after the
                 // lambda has returned.
                 auto dlg = std::make_unique<vyr::CVyrRegisterConfigDlg>(state.m_record, state.m_table);
                 dlg->m_strTitle = "Register 1";
                 dlg->m_strCaption = "Register Configuration";
                 return dlg;
             }),
         kPluginModule},
    };
}
