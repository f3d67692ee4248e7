#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

// The column of logical output names at the left of the output feedback and target maps (child dialog 193): row
// i, label 10 + i, shows the name of map row i as the programmable outputs editor's pane shows it at the moment
// the map opens, unsaved choices included. The pane has 31 or 32 rows; the slots beyond them stay hidden.
class COutputNamesColumn : public CDialog
{
public:
    static constexpr int kSlots = 32;

    explicit COutputNamesColumn(QWidget* pParentWnd = nullptr);

    // Creates the window as a child of parent and shows the names.
    void Create(QWidget* parent, const std::vector<std::string>& names);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
