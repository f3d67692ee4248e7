#pragma once

// The description a CDialogTemplate holds, shared by the template's builder calls and its layout (not for use
// outside this folder).

#include "DialogTemplate.h"

#include <memory>
#include <string>
#include <vector>

namespace DialogTemplateItems
{
// What an item of a row is: a control of the kinds table, elastic or fixed space, or a nested block.
enum EItemKind
{
    kControl,
    kStretch,
    kSpace,
    kBlock,
};

enum EBlockKind
{
    kRoot,
    kGroup,
    kFrame,
    kGrid,
};

// Margins and gaps of the system's dialogs, in dialog units.
constexpr int kMargin = 7;
constexpr int kGapX = 4;
constexpr int kGapY = 3;
} // namespace DialogTemplateItems

struct CDialogTemplate::CItem
{
    int m_nKind = DialogTemplateItems::kControl;
    std::string m_strControlKind; // the row of the kinds table, for a control
    int m_nID = IDC_STATIC;
    std::string m_strText;
    unsigned m_nStyle = 0;
    std::vector<std::string> m_items;
    int m_nImage = 0;
    CFactory m_factory;
    int m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
    bool m_bPlaced = false;
    bool m_bDisabled = false;
    bool m_bHidden = false;
    std::unique_ptr<CBlock> m_pBlock;
};

struct CDialogTemplate::CBlock
{
    int m_nKind = DialogTemplateItems::kRoot;
    int m_nID = IDC_STATIC;
    std::string m_strText;
    std::vector<std::vector<std::unique_ptr<CItem>>> m_rows;
    int m_nMargin = DialogTemplateItems::kMargin; // the root's, around every row
};
