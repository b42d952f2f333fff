// The user's settings over QSettings. The organisation and program names are given here rather
// than taken from the application object, so that the command line, which may run with none,
// reads the same file.
#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <memory>
#include <vector>

#include "payroll/input_checks.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

// Every settings object of the program names the same file.
static QSettings* NewUserSettings()
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, "kestova-payroll", "kestova-payroll");
}

// The digits of each employee, as an array of name and digits. The name is kept as the bytes
// the employee file holds, whatever their encoding, and is a value rather than a key, since a
// name may hold anything a key may not.
namespace {
struct EmployeeDigits {
    QByteArray employee;
    QString digits;
};
} // namespace

static std::vector<EmployeeDigits> ReadEveryEmployeesDigits(QSettings* settings)
{
    std::vector<EmployeeDigits> all;
    const int count = settings->beginReadArray("EmployeeSsnLastFour");
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        all.push_back({settings->value("employee").toByteArray(), settings->value("digits").toString()});
    }
    settings->endArray();
    return all;
}

EmployerDetails ReadEmployerDetails(const std::string& employeeName)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    EmployerDetails details;
    if (!employeeName.empty())
        for (const EmployeeDigits& entry : ReadEveryEmployeesDigits(settings.get()))
            if (entry.employee == QByteArray::fromStdString(employeeName) && IsFourDigits(Utf8(entry.digits)))
                details.ssnLastFour = Utf8(entry.digits);
    settings->beginGroup("EmployerDetails");
    details.name = Utf8(settings->value("name").toString());
    for (const QString& line : settings->value("address").toStringList())
        details.addressLines.push_back(line.trimmed().isEmpty() ? std::string() : Utf8(line));
    while (!details.addressLines.empty() && details.addressLines.back().empty())
        details.addressLines.pop_back();
    details.phone = Utf8(settings->value("phone").toString());
    return details;
}

bool WriteEmployerDetails(const EmployerDetails& details, const std::string& employeeName)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (!employeeName.empty()) {
        std::vector<EmployeeDigits> all = ReadEveryEmployeesDigits(settings.get());
        std::erase_if(all, [&](const EmployeeDigits& entry) {
            return entry.employee == QByteArray::fromStdString(employeeName);
        });
        // Anything but four digits might be more of the number than its last four: kept as none.
        if (IsFourDigits(details.ssnLastFour))
            all.push_back({QByteArray::fromStdString(employeeName), Text(details.ssnLastFour)});
        settings->remove("EmployeeSsnLastFour");
        settings->beginWriteArray("EmployeeSsnLastFour", static_cast<int>(all.size()));
        for (size_t i = 0; i < all.size(); ++i) {
            settings->setArrayIndex(static_cast<int>(i));
            settings->setValue("employee", all[i].employee);
            settings->setValue("digits", all[i].digits);
        }
        settings->endArray();
    }
    settings->beginGroup("EmployerDetails");
    settings->setValue("name", Text(details.name));
    QStringList address;
    for (const std::string& line : details.addressLines)
        address.append(Text(line));
    settings->setValue("address", address);
    settings->setValue("phone", Text(details.phone));
    // Earlier versions kept one employee's digits here for every file; whose they were is not
    // known, so they are never read and go with the first write.
    settings->remove("ssnLastFour");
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
