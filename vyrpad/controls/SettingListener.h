#pragma once

namespace vyr
{
class CSettingValueCell;

// The host of value cells (a settings page, an element dialog): told to show a cell's value again and that a
// value changed.
class CSettingListener
{
public:
    virtual ~CSettingListener() = default;
    // Puts the cell's value text (CSettingValueCell::GetValueText) into the host's control nControlId.
    virtual void ShowValue(CSettingValueCell& cell, int nControlId) = 0;
    // A cell's value changed (nFlag 1). The default keeps the flag and returns it; hosts that mark their property
    // page modified also do that.
    virtual int SetModified(int nFlag)
    {
        m_nModified = nFlag;
        return nFlag;
    }

    int m_nModified = 0;
};
} // namespace vyr
