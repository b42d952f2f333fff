// The user's settings over QSettings. The organisation and program names are given here rather
// than taken from the application object, so that the command line, which may run with none,
// reads the same file.
#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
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

// The bounds of a settings file: far above anything the program writes, far below what could
// hold it up. A file past them was not written by the program, and is not read.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;
constexpr qlonglong kMostListEntries = 1000;
constexpr qsizetype kLongestSettingsText = 4096;

namespace {

// The file QSettings reads for the user scope: kestova-payroll/kestova-payroll.conf in the
// user's configuration folder.
QString UserSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kestova-payroll/kestova-payroll.conf");
}

bool IsTooLong(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList) {
        const QVariantList items = value.toList();
        if (items.size() > kMostListEntries)
            return true;
        for (const QVariant& item : items)
            if (item.toByteArray().size() > kLongestSettingsText)
                return true;
        return false;
    }
    return value.toByteArray().size() > kLongestSettingsText;
}

// Why the settings file at `path` is not to be trusted, or empty when it may be read: it is not
// a regular file (a named pipe would hold the program up before any window), or it is out of
// bounds (a list of two billion entries would take all the memory there is).
std::string WhySettingsAreNotTrusted(const QString& path, const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    if (st.st_size > kLargestSettingsFile)
        return "it is larger than any settings file the program writes";
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return "it cannot be read as settings";
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        if (key.endsWith(QStringLiteral("/size")) && value.toLongLong() > kMostListEntries)
            return "it gives a list " + std::to_string(value.toLongLong()) + " entries long";
        if (IsTooLong(value))
            return "it holds a text or a list longer than any the program writes";
    }
    return std::string();
}

// The settings file as it was when it was last found sound, so that it is checked again only
// once it has changed.
struct SoundSettings {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
};

SoundSettings& LastSoundSettings()
{
    static SoundSettings sound;
    return sound;
}

// A settings file that is not to be trusted and could not be set aside: nothing is read from it
// or written to it while the program runs.
bool& SettingsUnusable()
{
    static bool unusable = false;
    return unusable;
}

std::optional<SetAsideSettings>& LastSetAside()
{
    static std::optional<SetAsideSettings> setAside;
    return setAside;
}

// Puts a settings file that is not to be trusted out of the way, beside itself under a name of
// its own, and says so on standard error: the program starts afresh, and the user can look at
// what was there.
void SetAsideUntrustedSettings()
{
    const QString path = UserSettingsPath();
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (stat(native.constData(), &st) != 0) {
        struct stat link;
        if (lstat(native.constData(), &link) != 0)
            return; // none yet
        st = link;  // a link to nothing, or a loop of links
    } else {
        const SoundSettings& sound = LastSoundSettings();
        if (S_ISREG(st.st_mode) && st.st_dev == sound.device && st.st_ino == sound.inode && st.st_size == sound.size &&
            st.st_mtim.tv_sec == sound.modified.tv_sec && st.st_mtim.tv_nsec == sound.modified.tv_nsec)
            return;
    }
    const bool isLink = S_ISLNK(st.st_mode);
    const std::string why = isLink ? "it is a link that leads to no file" : WhySettingsAreNotTrusted(path, st);
    if (why.empty()) {
        LastSoundSettings() = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
        return;
    }
    const QByteArray aside = native + ".set-aside-" + QByteArray::number(static_cast<qlonglong>(time(nullptr))) +
                             "-" + QByteArray::number(getpid());
    const bool moved = rename(native.constData(), aside.constData()) == 0;
    std::fprintf(stderr, "kestova-payroll: warning: the settings file %s is not used: %s; %s\n", native.constData(),
                 why.c_str(),
                 moved ? ("it was set aside as " + aside.toStdString() + " and the settings start afresh").c_str()
                       : "it could not be set aside, and the settings are not read");
    if (!moved)
        SettingsUnusable() = true;
    LastSetAside() = SetAsideSettings{native.toStdString(), moved ? aside.toStdString() : std::string()};
}

} // namespace

// Every settings object of the program names the same file, once it is known to be one the
// program may read; otherwise one that holds nothing and writes nowhere.
static QSettings* NewUserSettings()
{
    SetAsideUntrustedSettings();
    if (SettingsUnusable())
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
                                                            kMostListEntries));
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        all.push_back({settings->value("employee").toByteArray(), settings->value("digits").toString()});
    }
    settings->endArray();
    return all;
}

// A text of the settings longer than the employer's dialog lets anyone type is cut to that,
// with a warning: a hand-edited file would otherwise print a name pages long.
static std::string CutToTypedLength(const QString& text, const char* what)
{
    QString kept = text;
    if (kept.size() > static_cast<qsizetype>(kMaxEmployerLineCharacters)) {
        kept.truncate(static_cast<qsizetype>(kMaxEmployerLineCharacters));
        if (kept.back().isHighSurrogate())
            kept.chop(1);
        std::fprintf(stderr, "kestova-payroll: warning: the %s in the settings is longer than %zu characters, "
                             "the most that can be typed; it is cut to that\n",
                     what, kMaxEmployerLineCharacters);
    }
    return Utf8(kept);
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
    details.name = CutToTypedLength(settings->value("name").toString(), "employer's name");
    for (const QString& line : settings->value("address").toStringList())
        details.addressLines.push_back(line.trimmed().isEmpty() ? std::string()
                                                                : CutToTypedLength(line, "employer's address line"));
    while (!details.addressLines.empty() && details.addressLines.back().empty())
        details.addressLines.pop_back();
    details.phone = CutToTypedLength(settings->value("phone").toString(), "employer's phone");
    return details;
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
    if (SettingsUnusable())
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
    if (SettingsUnusable())
        return false;
    PutEmployeesDigits(settings.get(), employeeName, digits);
    return SyncOwnerOnly(settings.get());
}

// The most household files remembered: far more than one user keeps.
constexpr qsizetype kMostHouseholdFiles = 50;

std::vector<std::string> ReadHouseholdFiles()
{
    std::unique_ptr<QSettings> settings(NewUserSettings());
    std::vector<std::string> paths;
    for (const QVariant& path : settings->value("Households/paths").toList()) {
        const QByteArray bytes = path.toByteArray();
        if (!bytes.isEmpty() && paths.size() < static_cast<size_t>(kMostHouseholdFiles))
            paths.push_back(bytes.toStdString());
    }
    return paths;
}

bool RememberHouseholdFile(const std::string& path, bool employerMoved, const std::vector<int>& movedYears)
{
    std::vector<std::string> paths = ReadHouseholdFiles();
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > static_cast<size_t>(kMostHouseholdFiles))
        paths.resize(static_cast<size_t>(kMostHouseholdFiles));
    std::unique_ptr<QSettings> settings(NewUserSettings());
    if (SettingsUnusable())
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

FutaLastYear ReadFutaLastYear(int year)
{
    if (year == 0)
        return FutaLastYear::notKnown;
    std::unique_ptr<QSettings> settings(NewUserSettings());
    const QString answer = settings->value(FutaLastYearKey(year)).toString();
    if (answer == QLatin1String("yes"))
        return FutaLastYear::yes;
    if (answer == QLatin1String("no"))
        return FutaLastYear::no;
    return FutaLastYear::notKnown; // also anything a hand edit left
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
    std::unique_ptr<QSettings> settings(NewUserSettings());
    // Anything but the word a write leaves (a hand edit) keeps the default.
    return settings->value("PayStubs/twoPerPage").toString() != QLatin1String("no");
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
    if (SettingsUnusable())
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

std::optional<SetAsideSettings> TakeSetAsideSettings()
{
    SetAsideUntrustedSettings();
    return std::exchange(LastSetAside(), std::nullopt);
}
