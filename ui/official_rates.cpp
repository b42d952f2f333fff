// The official rates button of the setup dialog, from the table of official figures.
#include "ui/official_rates.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <cmath>

#include "app/alerts.h"
#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/pascal_strings.h"
#include "payroll/tax_years.h"
#include "ui/windows.h"
#include <QCoreApplication>

namespace {

constexpr OSType kYear = FOUR_CHAR_CODE("year");
// The same four characters are the command that the dialog's event handler answers by calling
// UseOfficialRates.
constexpr OSType kButton = FOUR_CHAR_CODE("offr");

// Looks the figures up afresh from the field's present text on each call, so the button's state
// and a click on it both go by what is typed at that moment.
TaxYearFigures TypedYear(WindowRef window)
{
    char text[256];
    if (GetControlText(window, kYear, text, 255) != noErr)
        return TaxYearFigures{};
    return TaxYearFiguresFor(PayrollYearFromText(text));
}

QString KnownYearsText();

// Runs at each change of the year's text, so both branches set the caption, the tooltip and the
// enabled state: deleting the last digit of 2026 has to undo all that the known year set.
void UpdateButton(WindowRef window)
{
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(window, kButton));
    if (!button)
        return;
    const TaxYearFigures year = TypedYear(window);
    if (year.known) {
        button->setText(QCoreApplication::translate("NewEmployee", "Use %1's Official Rates").arg(year.year));
        button->setToolTip(QCoreApplication::translate("NewEmployee", "Fills in the social security and Medicare rates "
                                                                      "and the wage base of %1")
                               .arg(year.year));
        EnableControl(button);
    } else {
        button->setText(QCoreApplication::translate("NewEmployee", "Use the Year's Official Rates"));
        // Off, and saying why: which years this version knows.
        char text[256] = "";
        // Read a second time because TypedYear hands back figures, not the characters typed, and
        // the tooltip quotes those. A field of blanks alone trims to nothing and gets the "type
        // the year first" hint.
        GetControlText(window, kYear, text, 255);
        const QString typed = QString::fromUtf8(text).trimmed();
        // The two-argument arg fills both places in one pass, so a typed "%2" is shown as it
        // stands and not taken for the place of the list of years.
        button->setToolTip(typed.isEmpty()
                               ? QCoreApplication::translate("NewEmployee", "Type the payroll year first; this version "
                                                                            "knows the official rates of %1.")
                                     .arg(KnownYearsText())
                               : QCoreApplication::translate("NewEmployee", "The official rates of %1 are not known to "
                                                                            "this version; it knows those of %2.")
                                     .arg(typed, KnownYearsText()));
        DisableControl(button);
    }
}

// "2024, 2025 and 2026".
QString KnownYearsText()
{
    const std::vector<int> years = KnownTaxYears();
    QString text;
    for (size_t i = 0; i < years.size(); i++) {
        // With three years, i = 1 adds a comma and i = 2, the last, adds "and"; two years get only
        // "and", and a single one no separator.
        if (i > 0)
            text += i + 1 == years.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += QString::number(years[i]);
    }
    return text;
}

// The hints of the year and the wage base name the newest year the program knows, and its base.
void HintTheNewestYear(WindowRef window)
{
    const std::vector<int> years = KnownTaxYears();
    // back() on an empty vector is undefined, so an empty table must leave here.
    if (years.empty())
        return;
    // The last entry is taken as the newest, which relies on KnownTaxYears listing the years in
    // ascending order.
    const TaxYearFigures newest = TaxYearFiguresFor(years.back());
    // A placeholder shows only while the field is empty and is not part of its text, so the
    // example is never read as a typed year.
    if (auto* year = qobject_cast<QLineEdit*>(ControlOf(window, kYear)))
        year->setPlaceholderText(QCoreApplication::translate("NewEmployee", "e.g. %1").arg(newest.year));
    if (auto* base = qobject_cast<QLineEdit*>(ControlOf(window, FOUR_CHAR_CODE("wgbl"))))
        base->setPlaceholderText(QCoreApplication::translate("NewEmployee", "yearly limit, e.g. %1")
                                     .arg(QString::fromStdString(FormatWageBase(AmountFromCents(
                                         newest.socialSecurityWageBase)))));
}

} // namespace

void WatchOfficialRatesButton(WindowRef window)
{
    auto* year = qobject_cast<QLineEdit*>(ControlOf(window, kYear));
    if (!year)
        return;
    QObject::connect(year, &QLineEdit::textChanged, year, [window] { UpdateButton(window); });
    // The signal reports only later changes; this call covers the text already in the field, which
    // is why the dialog fills in the year before it calls here.
    UpdateButton(window);
    HintTheNewestYear(window);
}

// Writes to the fields only, not to the employee record, so the figures still pass the checks of
// OK and Cancel drops them. One social security rate and one Medicare rate each serve employer and
// employee; the federal rate is left alone.
void UseOfficialRates(WindowRef window)
{
    const TaxYearFigures year = TypedYear(window);
    if (!year.known)
        return; // the button is off then; a command sent all the same changes nothing
    SetControlText(window, FOUR_CHAR_CODE("sser"), FormatRate(year.socialSecurityRate));
    SetControlText(window, FOUR_CHAR_CODE("ssee"), FormatRate(year.socialSecurityRate));
    SetControlText(window, FOUR_CHAR_CODE("wgbl"), FormatWageBase(AmountFromCents(year.socialSecurityWageBase)));
    SetControlText(window, FOUR_CHAR_CODE("mcer"), FormatRate(year.medicareRate));
    SetControlText(window, FOUR_CHAR_CODE("mcee"), FormatRate(year.medicareRate));
}

namespace {

// Doubles reached by different arithmetic can differ in their last bits. The tolerance is far
// below a real difference: 1.45 % and 1.46 % are 0.0001 apart as fractions, and wage bases differ
// by at least a cent.
bool Same(double a, double b) { return std::fabs(a - b) < 1e-9; }

// "2026's official rates: social security 6.20 %, Medicare 1.45 %, wage base 184500. ..." when
// the typed figures are not those; empty when they are, or the year is not in the table. (An
// alert's texts are cut at 255 bytes: these stay short.)
QString OfficialRatesIfOther(const EmployeeType& typed)
{
    const TaxYearFigures year = TaxYearFiguresFor(PayrollYearOf(typed));
    if (!year.known)
        return QString();
    const double base = AmountFromCents(year.socialSecurityWageBase);
    if (Same(typed.ssEmployerRate, year.socialSecurityRate) && Same(typed.ssEmployeeRate, year.socialSecurityRate) &&
        Same(typed.medicareEmployerRate, year.medicareRate) && Same(typed.medicareEmployeeRate, year.medicareRate) &&
        Same(typed.ssWageBase, base))
        return QString();
    // The first arg puts the year in both places marked %1; the three-string arg then fills %2 to
    // %4 together.
    return QCoreApplication::translate("NewEmployee", "%1's official rates: social security %2 %, Medicare %3 %, "
                                                      "wage base %4. To use them, Cancel and click Use %1's "
                                                      "Official Rates.")
        .arg(year.year)
        .arg(QString::fromStdString(FormatRate(year.socialSecurityRate)),
             QString::fromStdString(FormatRate(year.medicareRate)), QString::fromStdString(FormatWageBase(base)));
}

// A year that does not parse to a positive number is shown as the record spells it, so the
// question still has something to name.
QString YearText(const EmployeeType& employee)
{
    const int year = PayrollYearOf(employee);
    return year > 0 ? QString::number(year) : QString::fromStdString(PascalStringText(employee.year)).trimmed();
}

} // namespace

// True lets the caller go on to store. It is the last test before the record is changed, so a "No"
// leaves the document as it was. A new employee comes with a count of 0 and is not asked; years
// are compared as parsed numbers, not as text.
bool PaymentsMoveToTheYear(WindowRef window, const EmployeeType& before, const EmployeeType& typed, int payments)
{
    if (payments <= 0 || PayrollYearOf(before) == PayrollYearOf(typed))
        return true;
    const QString from = YearText(before), to = YearText(typed);
    // The count is filled in first, then both years: 3 payments going from 2025 to 2026 read "Move
    // the 3 payments of 2025 to 2026?".
    const QString question =
        payments == 1 ? QCoreApplication::translate("NewEmployee", "Move the payment of %1 to %2?").arg(from, to)
                      : QCoreApplication::translate("NewEmployee", "Move the %1 payments of %2 to %3?")
                            .arg(payments)
                            .arg(from, to);
    QString explanation =
        QCoreApplication::translate("NewEmployee", "The payments keep their dates and taxes; only the year changes.");
    const QString rates = OfficialRatesIfOther(typed);
    if (!rates.isEmpty())
        explanation += QStringLiteral("\n") + rates;
    if (DoQuestionAlert(question.toStdString().c_str(), explanation.toStdString(),
                        QCoreApplication::translate("NewEmployee", "Move Payments").toStdString().c_str()))
        return true;
    if (ControlRef year = ControlOf(window, kYear)) {
        // The field's page comes to the front before the focus is set, since the dialog may be
        // showing another page when OK is pressed.
        BringPageForward(year);
        SetKeyboardFocus(window, year, kControlFocusNextPart);
    }
    return false;
}
