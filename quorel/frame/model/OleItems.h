#pragma once

#include <optional>

// Where embedded objects would sit. The program holds no embedded objects and is never embedded itself (there is
// no object linking on this platform), but the numbers of the document's place in a container are kept here.
struct COleExtent
{
    int m_cx;
    int m_cy;
};

struct COleRect
{
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
};

// Draw aspects as containers ask for them.
inline constexpr int kAspectContent = 1;

// The document's extent inside a container for aspect: 3000 x 3000 for its content; no answer of its own for the
// other aspects.
constexpr std::optional<COleExtent> ServerItemExtent(int nAspect)
{
    if (nAspect == kAspectContent)
        return COleExtent{3000, 3000};
    return std::nullopt;
}

// An embedded object's rectangle in the view, and in the document's own drawing inside a container.
constexpr COleRect ItemRectInView()
{
    return {10, 10, 210, 210};
}
constexpr COleRect ItemRectInServerDrawing()
{
    return {10, 10, 1010, 1010};
}
