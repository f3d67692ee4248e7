/*
 * Records a dialog description as a tree: blocks hold rows, rows hold items, and an item can own a
 * nested block. The chained calls work on two cursors, the stack of open blocks and the last item
 * added. Control calls append to the last row of the innermost open block, and the size, place and
 * state calls then change that last item, so they must follow the control they belong to. Mistakes
 * in the order of calls are reported on stderr and the description carries on.
 */
#include "DialogTemplate.h"

#include "ControlMakers.h"
#include "DialogTemplateItems.h"

#include <cstdio>

using namespace DialogTemplateItems;

namespace
{
CDialogTemplate::CItem NewItem(int nKind, int nID = IDC_STATIC, const std::string& text = {}, unsigned nStyle = 0)
{
    CDialogTemplate::CItem item;
    item.m_nKind = nKind;
    item.m_nID = nID;
    item.m_strText = text;
    item.m_nStyle = nStyle;
    return item;
}

// The kind is kept as a string, the key that Control() also looks up with FindControlKind; the
// fixed kinds here are not looked up.
CDialogTemplate::CItem NewControl(const char* pszKind, int nID, const std::string& text = {}, unsigned nStyle = 0)
{
    CDialogTemplate::CItem item = NewItem(kControl, nID, text, nStyle);
    item.m_strControlKind = pszKind;
    return item;
}
} // namespace

CDialogTemplate::CDialogTemplate() : m_pRoot(std::make_unique<CBlock>())
{
    // The root stays at the bottom of the stack for good, since End() refuses to pop it, so
    // m_open.back() always has a block to give.
    m_open.push_back(m_pRoot.get());
}

// These are defaulted here rather than in the header because unique_ptr needs the complete CBlock
// to destroy it. Blocks and items live on the heap, so the raw pointers in m_open and m_pLast
// still point at them after a move.
CDialogTemplate::~CDialogTemplate() = default;
CDialogTemplate::CDialogTemplate(CDialogTemplate&&) noexcept = default;
CDialogTemplate& CDialogTemplate::operator=(CDialogTemplate&&) noexcept = default;

CDialogTemplate& CDialogTemplate::Caption(const std::string& text)
{
    m_strCaption = text;
    return *this;
}

CDialogTemplate& CDialogTemplate::DialogSize(int cx, int cy)
{
    m_cx = cx;
    m_cy = cy;
    return *this;
}

CDialogTemplate& CDialogTemplate::Margin(int nMargin)
{
    // Goes to the root whichever block is open at the time.
    m_pRoot->m_nMargin = nMargin;
    return *this;
}

const std::string& CDialogTemplate::GetCaption() const
{
    return m_strCaption;
}

CDialogTemplate& CDialogTemplate::Row()
{
    // Appends even when the last row is still empty, so two calls in succession leave an empty row
    // behind.
    m_open.back()->m_rows.emplace_back();
    return *this;
}

CDialogTemplate::CItem& CDialogTemplate::Add(CItem item)
{
    CBlock* block = m_open.back();
    // The first control of a block needs no Row() before it.
    if (block->m_rows.empty())
        block->m_rows.emplace_back();
    // Each item has its own allocation, so m_pLast and the returned reference stay valid while the
    // rows grow.
    block->m_rows.back().push_back(std::make_unique<CItem>(std::move(item)));
    m_pLast = block->m_rows.back().back().get();
    return *m_pLast;
}

CDialogTemplate::CItem* CDialogTemplate::Last()
{
    // Null before the first control and again after Stretch() or Space(); callers must test the
    // result and then change nothing.
    if (!m_pLast)
        std::fprintf(stderr, "dialog template: a size or state given before any control\n");
    return m_pLast;
}

CDialogTemplate& CDialogTemplate::Text(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewControl("static", nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Edit(int nID, unsigned nStyle)
{
    Add(NewControl("edit", nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Button(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewControl("button", nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Check(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewControl("check", nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Radio(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewControl("radio", nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Combo(int nID, unsigned nStyle, std::vector<std::string> items)
{
    // Add() returns the stored item, so the strings are moved straight into the tree.
    Add(NewControl("combo", nID, {}, nStyle)).m_items = std::move(items);
    return *this;
}

CDialogTemplate& CDialogTemplate::List(int nID, unsigned nStyle)
{
    Add(NewControl("list", nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Spin(int nID, unsigned nStyle)
{
    Add(NewControl("spin", nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Progress(int nID, unsigned nStyle)
{
    Add(NewControl("progress", nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Picture(int nID, int nImage)
{
    CItem item = NewControl("picture", nID);
    item.m_nImage = nImage;
    Add(std::move(item));
    return *this;
}

CDialogTemplate& CDialogTemplate::GroupBox(int nID, const std::string& text)
{
    Add(NewControl("groupbox", nID, text));
    return *this;
}

CDialogTemplate& CDialogTemplate::Custom(int nID, CFactory factory, unsigned nStyle)
{
    CItem item = NewControl("custom", nID, {}, nStyle);
    item.m_factory = std::move(factory);
    Add(std::move(item));
    return *this;
}

CDialogTemplate& CDialogTemplate::Control(const std::string& kind, int nID, const std::string& text, unsigned nStyle)
{
    // An unknown kind is only reported; the item is still added under that name.
    if (!FindControlKind(kind))
        std::fprintf(stderr, "dialog template: no control kind \"%s\"\n", kind.c_str());
    CItem item = NewItem(kControl, nID, text, nStyle);
    item.m_strControlKind = kind;
    Add(std::move(item));
    return *this;
}

CDialogTemplate& CDialogTemplate::Begin(int nKind, int nID, const std::string& text)
{
    // A block starts a row of its own, unless it is a group or frame that follows another (side by side).
    CBlock* block = m_open.back();
    // An empty last row is reused, so Row().BeginGroup() leaves no blank row above the group.
    if (!block->m_rows.empty() && !block->m_rows.back().empty())
    {
        const CItem& previous = *block->m_rows.back().back();
        // A group right after EndGroup() finds that group as the row's last item and joins its
        // row. With Row() in between, the last row is empty and the new group lands there, below
        // the first. A grid on either side forces a new row.
        bool bBoxes = nKind != kGrid && previous.m_nKind == kBlock && previous.m_pBlock->m_nKind != kGrid;
        if (!bBoxes)
            block->m_rows.emplace_back();
    }
    CItem& item = Add(NewItem(kBlock, nID, text));
    item.m_pBlock = std::make_unique<CBlock>();
    item.m_pBlock->m_nKind = nKind;
    item.m_pBlock->m_nID = nID;
    item.m_pBlock->m_strText = text;
    // From here on Row() and the control calls fill the new block, until End() pops it.
    m_open.push_back(item.m_pBlock.get());
    // Size(), Disabled() or Hidden() directly after the beginning apply to the block itself; once
    // a control is added inside, they apply to that control, even after the block has ended.
    m_pLast = &item;
    return *this;
}

CDialogTemplate& CDialogTemplate::End(int nKind)
{
    if (m_open.size() <= 1)
    {
        std::fprintf(stderr, "dialog template: an end without its beginning\n");
        return *this;
    }
    // The innermost block is closed even when the kinds differ, so the nesting depth still follows
    // the number of begin and end calls.
    if (m_open.back()->m_nKind != nKind)
        std::fprintf(stderr, "dialog template: a block ended with the wrong kind of end\n");
    m_open.pop_back();
    return *this;
}

CDialogTemplate& CDialogTemplate::BeginGroup(int nID, const std::string& text)
{
    return Begin(kGroup, nID, text);
}

CDialogTemplate& CDialogTemplate::EndGroup()
{
    return End(kGroup);
}

CDialogTemplate& CDialogTemplate::BeginFrame(int nID)
{
    return Begin(kFrame, nID, {});
}

CDialogTemplate& CDialogTemplate::EndFrame()
{
    return End(kFrame);
}

CDialogTemplate& CDialogTemplate::BeginGrid()
{
    return Begin(kGrid, IDC_STATIC, {});
}

CDialogTemplate& CDialogTemplate::EndGrid()
{
    return End(kGrid);
}

CDialogTemplate& CDialogTemplate::Stretch()
{
    Add(NewItem(kStretch));
    // Add() made the stretch the last item; clearing it makes a following Size() or Hidden()
    // report instead of altering the space.
    m_pLast = nullptr;
    return *this;
}

CDialogTemplate& CDialogTemplate::Space(int cx)
{
    CItem& item = Add(NewItem(kSpace));
    // A fixed space keeps its width in the same field as a control's width.
    item.m_cx = cx;
    m_pLast = nullptr;
    return *this;
}

CDialogTemplate& CDialogTemplate::Size(int cx, int cy)
{
    if (CItem* item = Last())
    {
        item->m_cx = cx;
        item->m_cy = cy;
    }
    return *this;
}

CDialogTemplate& CDialogTemplate::At(int x, int y, int cx, int cy)
{
    // A block ignores the call without a message and stays in its row; only plain controls can
    // leave the rows.
    if (CItem* item = Last(); item && item->m_nKind != kBlock)
    {
        item->m_bPlaced = true;
        item->m_x = x;
        item->m_y = y;
        item->m_cx = cx;
        item->m_cy = cy;
    }
    return *this;
}

CDialogTemplate& CDialogTemplate::Disabled()
{
    if (CItem* item = Last())
        item->m_bDisabled = true;
    return *this;
}

CDialogTemplate& CDialogTemplate::Hidden()
{
    if (CItem* item = Last())
        item->m_bHidden = true;
    return *this;
}
