#pragma once

// What an update handler may do to the menu that holds its item, beyond the item itself: change an item of
// that menu by command id, as the system's handlers gray an item directly in the menu.
class IMenuControl
{
public:
    virtual ~IMenuControl() = default;

    virtual void EnableMenuItem(int nID, bool bEnable) = 0;
    virtual void CheckMenuItem(int nID, bool bCheck) = 0;
};
