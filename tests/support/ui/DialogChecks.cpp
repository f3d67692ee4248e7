/*
 * Turns a measured dialog into a list of fault lines, an empty list meaning that it passed.
 * CheckDialogLayout looks at the controls singly and in pairs, then at the Tab order and the
 * default button, and goes on after a fault. MayWrap and its table excuse texts that may break
 * over lines. CheckDialogSize compares the whole window with its template or, without one, with a
 * small screen. Both work on the description alone and touch no live widget.
 */
#include "DialogChecks.h"

#include "DialogRegistry.h"
#include "TemplateSizes.h"

#include "platform/ui/ControlStyles.h"

#include <map>

namespace
{
std::string Name(const CControlDescription& c)
{
    return "control " + std::to_string(c.m_nID) + " (" + c.m_strKind +
           (c.m_strText.empty() ? "" : " \"" + c.m_strText + "\"") + ")";
}
} // namespace

// A name (a title, a caption, a label beside a value) is shown on one line; only a sentence, which ends with a full
// stop, breaks over the lines its control gives it. Beside them, the texts a template breaks over lines on purpose.
struct CWrappedText
{
    const char* m_pszModule;
    int m_nTemplate;
    const char* m_pszText;
};
constexpr CWrappedText kWrappedTexts[] = {
    // The Clock's "Change Relay System" goes on below it, in a control the template makes two lines high.
    {kProgramModule, 171, "Date/Time to Computer Date/Time"},
};

bool MayWrap(const CDialogDescription& d, const CControlDescription& c)
{
    if (!c.m_strText.empty() && c.m_strText.back() == '.')
        return true;
    // All three must match, so the same words in another template or module are still reported.
    for (const CWrappedText& wrapped : kWrappedTexts)
        if (d.m_strModule == wrapped.m_pszModule && d.m_nTemplate == wrapped.m_nTemplate &&
            c.m_strText == wrapped.m_pszText)
            return true;
    return false;
}

std::vector<std::string> CheckDialogLayout(const CDialogDescription& d)
{
    std::vector<std::string> faults;
    if (d.m_bCaptionExpected && d.m_strCaption.empty())
        faults.push_back("no caption");

    // Testing the count for exactly 2 reports an id once even if three controls use it. IDC_STATIC
    // is left out because controls may share it.
    std::map<int, int> seen;
    for (const CControlDescription& c : d.m_controls)
        if (c.m_nID != IDC_STATIC && ++seen[c.m_nID] == 2)
            faults.push_back("id " + std::to_string(c.m_nID) + " used twice");

    for (size_t i = 0; i < d.m_controls.size(); ++i)
    {
        const CControlDescription& a = d.m_controls[i];
        if (a.m_bHidden)
            continue;
        // For a word-wrapped label MeasureText gives heights here, for other texts widths, so one
        // test finds both lines cut below and text cut at the side.
        if (a.m_nTextNeeded > a.m_nTextRoom)
            faults.push_back(Name(a) + ": text clipped (" + std::to_string(a.m_nTextNeeded) + " pixels in " +
                             std::to_string(a.m_nTextRoom) + ")");
        // Word wrap does not break inside a word, so this is a fault even where MayWrap would
        // allow several lines; the else keeps such a text to one fault.
        if (a.m_nWordWidth > a.m_nWrapRoom)
            faults.push_back(Name(a) + ": a word wider than the control (" + std::to_string(a.m_nWordWidth) +
                             " pixels in " + std::to_string(a.m_nWrapRoom) + ")");
        else if (a.m_nLineWidth > a.m_nWrapRoom && !MayWrap(d, a))
            faults.push_back(Name(a) + ": text wider than the control, broken over lines (" +
                             std::to_string(a.m_nLineWidth) + " pixels in " + std::to_string(a.m_nWrapRoom) + ")");
        if (a.m_bOutside)
            faults.push_back(Name(a) + ": reaches past the window or the frame that holds it");
        for (size_t j = i + 1; j < d.m_controls.size(); ++j)
        {
            const CControlDescription& b = d.m_controls[j];
            if (b.m_bHidden || !a.m_rect.intersects(b.m_rect))
                continue;
            // A container excuses only what lies wholly inside it; a control across a group box's
            // edge still counts as an overlap.
            if ((a.m_bContainer && a.m_rect.contains(b.m_rect)) || (b.m_bContainer && b.m_rect.contains(a.m_rect)))
                continue;
            faults.push_back(Name(a) + " and " + Name(b) + " overlap");
        }
    }

    // Both lists hold positions in m_controls, which stay distinct when ids repeat; the ids are
    // looked up for the message only.
    if (d.m_tabChain != d.m_tabTemplate)
    {
        std::string chain, listed;
        for (size_t n : d.m_tabChain)
            chain.append(" ").append(std::to_string(d.m_controls[n].m_nID));
        for (size_t n : d.m_tabTemplate)
            listed.append(" ").append(std::to_string(d.m_controls[n].m_nID));
        faults.push_back("Tab goes" + chain + "; the template lists" + listed);
    }

    std::vector<const CControlDescription*> templateDefaults;
    for (const CControlDescription& c : d.m_controls)
        if (c.m_bTemplateDefault)
            templateDefaults.push_back(&c);
    // Two template defaults leave no single button to expect, so the comparison below is skipped.
    // There, a default moved from one button to another gives two faults, one for each.
    if (templateDefaults.size() > 1)
        faults.push_back(Name(*templateDefaults[0]) + " and " + Name(*templateDefaults[1]) +
                         " are both the template's default button");
    else
        for (const CControlDescription& c : d.m_controls)
            if (c.m_bDefault != c.m_bTemplateDefault)
                faults.push_back(Name(c) + (c.m_bDefault ? " is the default button; the template's is another"
                                                         : " is the template's default button but not the default"));
    return faults;
}

std::vector<std::string> CheckDialogSize(const CDialogDescription& d, std::optional<QSize> templateUnits)
{
    std::vector<std::string> faults;
    // For the message only: m_cx and m_cy are rounded to whole units, so the comparison is made in
    // pixels.
    const std::string shown = std::to_string(d.m_cx) + " x " + std::to_string(d.m_cy) + " dialog units";
    if (templateUnits)
    {
        // A layout adds up margins and controls each rounded to whole pixels: one pixel over the template is that
        // rounding, not a larger dialog.
        const int nMostX = (templateUnits->width() * d.m_nBaseUnitX + 3) / 4 + 1;
        // Adding 7 makes the division by 8 round up: 101 units at a base of 13 pixels are 164.125,
        // so 165, and 166 with the spare pixel.
        const int nMostY = (templateUnits->height() * d.m_nBaseUnitY + 7) / 8 + 1;
        if (d.m_pixels.width() > nMostX || d.m_pixels.height() > nMostY)
            faults.push_back(shown + ", larger than its template's " + std::to_string(templateUnits->width()) + " x " +
                             std::to_string(templateUnits->height()));
    }
    else if (d.m_pixels.width() > kSmallScreenWidth || d.m_pixels.height() > kSmallScreenHeight)
        faults.push_back(std::to_string(d.m_pixels.width()) + " x " + std::to_string(d.m_pixels.height()) +
                         " pixels, larger than a screen of " + std::to_string(kSmallScreenWidth) + " x " +
                         std::to_string(kSmallScreenHeight));
    return faults;
}
