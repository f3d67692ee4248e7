#include "LocalePictures.h"

#include <QLocale>

std::string LocaleShortDatePicture()
{
    return QLocale::system().dateFormat(QLocale::ShortFormat).trimmed().toStdString();
}

std::string LocaleTimePictureWithSeconds()
{
    // The long time picture is the one with seconds.
    QString time = QLocale::system().timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t'));
    return time.trimmed().toStdString();
}
