#include "VyrClockPictures.h"

#include <QLocale>

namespace vyr
{
CClockPictures VyrSystemClockPictures()
{
    const QLocale locale = QLocale::system();
    CClockPictures pictures;
    pictures.m_strDate = locale.dateFormat(QLocale::ShortFormat).trimmed().toStdString();
    // The long time picture is the one with seconds; the relay's clock has no time zone.
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t'));
    pictures.m_strTime = time.trimmed().toStdString();
    pictures.m_chDateSeparator = CClockPictures::SeparatorOf(pictures.m_strDate);
    pictures.m_chTimeSeparator = CClockPictures::SeparatorOf(pictures.m_strTime);
    return pictures;
}
} // namespace vyr
