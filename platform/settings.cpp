// The user's settings over QSettings. The organisation and program names are given here rather
// than taken from the application object, so that the command line, which may run with none,
// reads the same file.
#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <memory>

namespace {

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

bool IsFourDigits(const std::string& text)
{
    if (text.size() != 4)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

// Every settings object of the program names the same file.
static QSettings* NewUserSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, "kestova-payroll", "kestova-payroll");
}

EmployerDetails ReadEmployerDetails()
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    settings->beginGroup("EmployerDetails");
    EmployerDetails details;
    details.name = Utf8(settings->value("name").toString());
    for (const QString& line : settings->value("address").toStringList())
        if (!line.trimmed().isEmpty())
            details.addressLines.push_back(Utf8(line));
    details.phone = Utf8(settings->value("phone").toString());
    const std::string digits = Utf8(settings->value("ssnLastFour").toString());
    if (IsFourDigits(digits))
        details.ssnLastFour = digits;
    return details;
}

bool WriteEmployerDetails(const EmployerDetails& details)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    settings->beginGroup("EmployerDetails");
    settings->setValue("name", Text(details.name));
    QStringList address;
    for (const std::string& line : details.addressLines)
        address.append(Text(line));
    settings->setValue("address", address);
    settings->setValue("phone", Text(details.phone));
    // Anything but four digits might be more of the number than its last four: kept as none.
    settings->setValue("ssnLastFour", IsFourDigits(details.ssnLastFour) ? Text(details.ssnLastFour) : QString());
    settings->endGroup();
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return false;
    // The file holds an address and part of a social security number: the user's own.
    QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Kept as bytes, so that a path in any encoding comes back as it went in.
std::vector<std::string> ReadRecentFiles()
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    std::vector<std::string> paths;
    for (const QVariant& path : settings->value("RecentFiles/paths").toList()) {
        const QByteArray bytes = path.toByteArray();
        if (!bytes.isEmpty())
            paths.push_back(bytes.toStdString());
    }
    return paths;
}

bool WriteRecentFiles(const std::vector<std::string>& paths)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    QVariantList list;
    for (const std::string& path : paths)
        list.append(QByteArray::fromStdString(path));
    settings->setValue("RecentFiles/paths", list);
    settings->sync();
    return settings->status() == QSettings::NoError;
}
