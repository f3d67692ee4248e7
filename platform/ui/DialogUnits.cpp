/*
 * Converts dialog units and the system font's pixels to pixels of a given font and back, all
 * through one rounding helper and the base units measured from that font.
 */
#include "DialogUnits.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace
{
// The base unit across of the system's dialog font, for which its pixel widths were chosen.
constexpr int kSystemBaseUnitX = 6;

// Rounds to nearest, halves away from zero: -7 * 6 / 4 is -10.5 and gives -11. The product is
// 64-bit so it cannot overflow; nDenominator must be positive.
int MulDiv(int nValue, int nNumerator, int nDenominator)
{
    long long product = static_cast<long long>(nValue) * nNumerator;
    long long half = nDenominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / nDenominator : (product - half) / nDenominator);
}
} // namespace

int DialogBaseUnitX(const QFont& font)
{
    QFontMetrics metrics(font);
    int nWidth = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Dividing by 26 gives twice the average, which is then halved with rounding: 300 pixels give
    // 11, then 6. The minimum of 1 keeps PixelsToSystemPixels from dividing by zero.
    return std::max(1, (nWidth / 26 + 1) / 2);
}

int DialogBaseUnitY(const QFont& font)
{
    return std::max(1, QFontMetrics(font).height());
}

int DialogUnitsToPixelsX(int nUnits, const QFont& font)
{
    return MulDiv(nUnits, DialogBaseUnitX(font), 4);
}

int DialogUnitsToPixelsY(int nUnits, const QFont& font)
{
    return MulDiv(nUnits, DialogBaseUnitY(font), 8);
}

int SystemPixelsToPixels(int nPixels, const QFont& font)
{
    return MulDiv(nPixels, DialogBaseUnitX(font), kSystemBaseUnitX);
}

int PixelsToSystemPixels(int nPixels, const QFont& font)
{
    return MulDiv(nPixels, kSystemBaseUnitX, DialogBaseUnitX(font));
}

void UseDialogFont()
{
    QFont font("DejaVu Sans Condensed", 8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}
