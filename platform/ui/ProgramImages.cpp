/*
 * Maps picture numbers to painter functions; LoadImage calls the painter anew each time.
 */
#include "ProgramImages.h"

#include <map>

namespace
{
std::map<int, CImagePainter>& Painters()
{
    // Created on first use, so registrations during static initialisation work too.
    static std::map<int, CImagePainter> painters;
    return painters;
}
} // namespace

void RegisterImage(int nImage, CImagePainter painter)
{
    Painters()[nImage] = painter;
}

QPixmap LoadImage(int nImage)
{
    auto found = Painters().find(nImage);
    return found != Painters().end() && found->second ? found->second() : QPixmap();
}
