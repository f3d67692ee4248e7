#pragma once

#include "platform/ui/TransferDlg.h"

namespace vyr
{
// The plug-in's small progress windows of long relay transfers (curve transfer, load profile): the program's
// transfer window, shown without a parent while the transfer runs inside the menu command.
class CVyrTransferDlg : public CTransferDlg
{
public:
    using CTransferDlg::CTransferDlg;
};
} // namespace vyr
