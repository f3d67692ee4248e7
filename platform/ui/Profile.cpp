/*
 * Reads and writes single INI entries, opening a new QSettings for each call, so nothing is cached
 * in the profile between calls. Reads fall back to the caller's default, and writes go through
 * WriteValue, which reports whether the file took them. The application profile is an atomic
 * pointer that starts at the program's own profile.
 */
#include "Profile.h"

#include <QSettings>

#include <atomic>
#include <memory>

namespace
{
CProfile g_programProfile("Norvale Quorel", "Quorel");
std::atomic<CProfile*> g_appProfile{&g_programProfile};

QSettings::Scope QtScope(CProfile::EScope eScope)
{
    return eScope == CProfile::kSystemScope ? QSettings::SystemScope : QSettings::UserScope;
}

QString Key(const std::string& section, const std::string& entry)
{
    // QSettings takes the part before the slash as the INI section: "Window" and "Left" name the
    // entry Left under [Window].
    return QString::fromStdString(section) + '/' + QString::fromStdString(entry);
}
} // namespace

CProfile::CProfile(std::string company, std::string application, EScope eScope)
    : m_strCompany(std::move(company)), m_strApplication(std::move(application)), m_eScope(eScope)
{
}

namespace
{
std::unique_ptr<QSettings> Open(const std::string& company, const std::string& application, CProfile::EScope eScope)
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QtScope(eScope), QString::fromStdString(company),
                                                QString::fromStdString(application));
    // A profile is one file: no silent reading of the company-wide or machine-wide files behind it.
    settings->setFallbacksEnabled(false);
    return settings;
}
} // namespace

int CProfile::GetProfileInt(const std::string& section, const std::string& entry, int nDefault) const
{
    auto settings = Open(m_strCompany, m_strApplication, m_eScope);
    QVariant value = settings->value(Key(section, entry));
    bool bOk = false;
    // Going through text accepts " 42 " as 42. A missing entry gives an empty text, which fails to
    // convert just as "4.5" or a number too large for int does, and so yields nDefault.
    int nValue = value.toString().trimmed().toInt(&bOk);
    return bOk ? nValue : nDefault;
}

std::string CProfile::GetProfileString(const std::string& section, const std::string& entry,
                                       const std::string& strDefault) const
{
    auto settings = Open(m_strCompany, m_strApplication, m_eScope);
    QVariant value = settings->value(Key(section, entry));
    // Only a missing entry gives the default; one present with an empty text returns that empty
    // text.
    if (!value.isValid())
        return strDefault;
    // A hand-written text with commas reads back as a list: give it back as one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

namespace
{
bool WriteValue(QSettings& settings, const QString& key, const QVariant& value)
{
    settings.setValue(key, value);
    // setValue only changes memory; without sync the status would not yet show a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
} // namespace

bool CProfile::WriteProfileInt(const std::string& section, const std::string& entry, int nValue)
{
    auto settings = Open(m_strCompany, m_strApplication, m_eScope);
    return WriteValue(*settings, Key(section, entry), nValue);
}

bool CProfile::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    auto settings = Open(m_strCompany, m_strApplication, m_eScope);
    return WriteValue(*settings, Key(section, entry), QString::fromStdString(value));
}

std::string CProfile::FileName() const
{
    return Open(m_strCompany, m_strApplication, m_eScope)->fileName().toStdString();
}

CProfile& CProfile::App()
{
    return *g_appProfile.load();
}

void CProfile::InstallApp(CProfile* profile)
{
    // Only the pointer is kept, so an installed profile must outlive its use here.
    g_appProfile.store(profile ? profile : &g_programProfile);
}

void CProfile::SetFolder(EScope eScope, const std::string& folder)
{
    // setPath affects only QSettings objects made afterwards, which is enough because each call
    // opens its own.
    QSettings::setPath(QSettings::IniFormat, QtScope(eScope), QString::fromStdString(folder));
}
