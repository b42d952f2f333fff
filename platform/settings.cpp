// The user's settings over QSettings. The organisation and program names are given here rather
// than taken from the application object, so that the command line, which may run with none,
// reads the same file.
#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QStringList>


#include <algorithm>
#include <utility>
#include <memory>
#include <vector>

#include "payroll/input_checks.h"

namespace {

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Every settings object of the program names the same file, once it is known to be one the
// program may read; otherwise one that holds nothing and writes nowhere.
static QSettings* NewUserSettings()
{
    if (!UserSettingsUsable())
        return new QSettings(QString(), QSettings::IniFormat);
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
    // Bounded again here: the file was checked, but not by this object.
    const int count = static_cast<int>(std::min<qlonglong>(settings->beginReadArray("EmployeeSsnLastFour"),
                                                            qlonglong{kMostListEntries}));
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        all.push_back({settings->value("employee").toByteArray(), settings->value("digits").toString()});
    }
    settings->endArray();
    return all;
}

// One value a payroll year, "yes" or "no", in the group of the employer's details' answers.
static QString FutaLastYearKey(int year)
{
    return QStringLiteral("FutaQuarterLastYear/%1").arg(year);
}

// Sets the digits of `employeeName` among every employee's, leaving the others as they were.
static void PutEmployeesDigits(QSettings* settings, const std::string& employeeName, const std::string& digits)
{
    if (!employeeName.empty()) {
        std::vector<EmployeeDigits> all = ReadEveryEmployeesDigits(settings);
        std::erase_if(all, [&](const EmployeeDigits& entry) {
            return entry.employee == QByteArray::fromStdString(employeeName);
        });
        // Anything but four digits might be more of the number than its last four: kept as none.
        if (IsFourDigits(digits))
            all.push_back({QByteArray::fromStdString(employeeName), Text(digits)});
        settings->remove("EmployeeSsnLastFour");
        settings->beginWriteArray("EmployeeSsnLastFour", static_cast<int>(all.size()));
        for (size_t i = 0; i < all.size(); ++i) {
            settings->setArrayIndex(static_cast<int>(i));
            settings->setValue("employee", all[i].employee);
            settings->setValue("digits", all[i].digits);
        }
        settings->endArray();
    }
}

// Writes what `settings` was given and makes the file its user's alone: it holds an address
// and part of a social security number.
static bool SyncOwnerOnly(QSettings* settings)
{
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return false;
    QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool WriteEmployerDetails(const EmployerDetails& details, const std::string& employeeName)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (!UserSettingsUsable())
        return false;
    PutEmployeesDigits(settings.get(), employeeName, details.ssnLastFour);
    // No employer at all (one whose details moved into a household, its employee renamed) is
    // no group, rather than a group of empty values.
    if (details.name.empty() && details.addressLines.empty() && details.phone.empty()) {
        settings->remove("EmployerDetails");
        return SyncOwnerOnly(settings.get());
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
    return SyncOwnerOnly(settings.get());
}

bool WriteEmployeeSsnLastFour(const std::string& employeeName, const std::string& digits)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (!UserSettingsUsable())
        return false;
    PutEmployeesDigits(settings.get(), employeeName, digits);
    return SyncOwnerOnly(settings.get());
}

bool RememberHouseholdFile(const std::string& path, bool employerMoved, const std::vector<int>& movedYears)
{
    std::vector<std::string> paths = ReadHouseholdFiles();
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > kMostHouseholdFiles)
        paths.resize(kMostHouseholdFiles);
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (!UserSettingsUsable())
        return false;
    QVariantList list;
    for (const std::string& p : paths)
        list.append(QByteArray::fromStdString(p));
    settings->setValue("Households/paths", list);
    if (employerMoved) {
        settings->remove("EmployerDetails");
        for (int year : movedYears)
            settings->remove(FutaLastYearKey(year));
    }
    return SyncOwnerOnly(settings.get());
}

bool WriteFutaLastYear(int year, FutaLastYear answer)
{
    if (year == 0)
        return answer == FutaLastYear::notKnown;
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (answer == FutaLastYear::notKnown)
        settings->remove(FutaLastYearKey(year));
    else
        settings->setValue(FutaLastYearKey(year), answer == FutaLastYear::yes ? "yes" : "no");
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return false;
    QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool ReadTwoStubsPerPage()
{
    // Read by the settings file's own reader, as the other settings are read. Anything but the
    // word a write leaves (a hand edit) keeps the default.
    return SettingsText(FindSetting(ReadUserSettingsFile(), "PayStubs/twoPerPage")) != "no";
}

bool WriteTwoStubsPerPage(bool twoPerPage)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    settings->setValue("PayStubs/twoPerPage", twoPerPage ? "yes" : "no");
    settings->sync();
    if (settings->status() != QSettings::NoError)
        return false;
    QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Kept as bytes, so that a path in any encoding comes back as it went in.
// Read by the settings file's own reader, as the other settings are read: a start that lists
// the recent files then runs none of QSettings, which only writes.
std::vector<std::string> ReadRecentFiles()
{
    const SettingsFile file = ReadUserSettingsFile();
    std::vector<std::string> paths;
    for (const SettingsValue& path : SettingsList(FindSetting(file, "RecentFiles/paths"))) {
        std::string bytes = SettingsBytes(&path);
        if (!bytes.empty())
            paths.push_back(std::move(bytes));
    }
    return paths;
}

bool WriteRecentFiles(const std::vector<std::string>& paths)
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (!UserSettingsUsable())
        return false;
    QVariantList list;
    for (const std::string& path : paths)
        list.append(QByteArray::fromStdString(path));
    settings->setValue("RecentFiles/paths", list);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool ReadCsvHeadersInProgramLanguage()
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    // Only the word "program" turns it on: anything a hand edit left keeps the English headers.
    return settings->value(QStringLiteral("exports/csvHeaders")).toString() == QLatin1String("program");
}
