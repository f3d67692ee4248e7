#pragma once

#include "SettingListener.h"
#include "vyrpad/controls/model/SettingCellRules.h"

#include "vyrpad/shell/SettingRangeTable.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <string>

class CDialog;
class QWidget;

namespace vyr
{
// A value cell: stands for one relay setting over the static control that shows it on a settings page or element
// dialog. It produces the text the host shows and, on a left click, opens the setting's editor: the choice dialog
// (195) for a choice, the numeric dialog (196) for a scaled number. When the user confirms, it writes the new raw
// value into the record, asks the host to show it and tells the host "modified" only when the value changed.
class CSettingValueCell : public QObject
{
public:
    // pTable: the mode object's scale table (the rows are the same in every table); nullptr uses one of its own,
    // which reports a row outside the table ("Code is out of range") in a message box.
    explicit CSettingValueCell(const CSettingRangeTable* pTable = nullptr);

    void SetSetting(SettingCellDescriptor* pDescriptor) { m_rules.SetSetting(pDescriptor); }
    SettingCellDescriptor* GetSetting() const { return m_rules.GetSetting(); }
    // Attaches the cell to the host's control nID: a left click on it opens the editor. False when the host has
    // no such control.
    bool SubclassDlgItem(int nID, CDialog& host);
    QWidget* GetWindow() const { return m_pWnd; }

    std::string GetValueText() const { return m_rules.GetValueText(); }
    std::string FormatValue(int32_t raw) const { return m_rules.FormatValue(raw); }
    std::string GetChoiceText(int nIndex) const { return m_rules.GetChoiceText(nIndex); }
    std::string GetSpecialText() const { return m_rules.GetSpecialText(); }
    int32_t GetRowMin() const { return m_rules.GetRowMin(); }
    int32_t GetRowMax() const { return m_rules.GetRowMax(); }
    int32_t GetRowStep() const { return m_rules.GetRowStep(); }
    int32_t GetRowScale() const { return m_rules.GetRowScale(); }
    double ToRaw(double shown) const { return m_rules.ToRaw(shown); }
    const CSettingCellRules& Rules() const { return m_rules; }

    // What a left click does: runs the editor and, after OK, stores, shows and reports the value.
    void OnLButtonDown();

    CSettingListener* m_pListener = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSettingRangeTable m_ownTable;
    CSettingCellRules m_rules;
    QPointer<QWidget> m_pWnd;
};
} // namespace vyr
