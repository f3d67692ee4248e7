#pragma once

// The widths of a status lamp list's two columns, given as the windows have always sized them: a value in
// 500ths of a reference width in horizontal dialog units, so that a list keeps its proportions whatever the font.
struct CStatusColumns
{
    int m_nReferenceWidth = 500; // horizontal dialog units
    int m_nNameWidth = 0;        // 500ths of the reference width
    int m_nStatusWidth = 0;

    // The pixel width of value w when the reference width measures nReferencePixels: w x pixels / 500, truncated.
    static int Pixels(int nValue, int nReferencePixels) { return nValue * nReferencePixels / 500; }

    bool operator==(const CStatusColumns&) const = default;
};

// The rows a status list shows per page: the rows that fit, one less on a screen both narrower than 1000 and
// lower than 700 pixels (there the window would reach below the screen's edge otherwise).
int StatusRowsPerPage(int nRowsThatFit, int nScreenWidth, int nScreenHeight);
