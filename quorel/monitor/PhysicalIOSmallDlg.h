#pragma once

#include "PhysicalIODlg.h"

// The "Physical I/O" monitor window of the KZR4300X family (dialog 288): six inputs after "52a", "52b" and
// "43a", six output contacts after "TRIP" and "CLOSE", no feedback signals.
class CPhysicalIOSmallDlg : public CPhysicalIODlg
{
public:
    explicit CPhysicalIOSmallDlg(CQuorelDoc& doc, CQuorelView* pView = nullptr, QWidget* pParentWnd = nullptr);
};
