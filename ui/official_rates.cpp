// The official rates button of the setup dialog, from the table of official figures.
#include "ui/official_rates.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "payroll/conversions.h"
#include "payroll/dates.h"
#include "payroll/tax_years.h"
#include "ui/windows.h"

namespace {

constexpr OSType kYear = FOUR_CHAR_CODE("year");
constexpr OSType kButton = FOUR_CHAR_CODE("offr");

TaxYearFigures TypedYear(WindowRef window)
{
    char text[256];
    if (GetControlText(window, kYear, text, 255) != noErr)
        return TaxYearFigures{};
    return TaxYearFiguresFor(PayrollYearFromText(text));
}

void UpdateButton(WindowRef window)
{
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(window, kButton));
    if (!button)
        return;
    const TaxYearFigures year = TypedYear(window);
    if (year.known) {
        button->setText(QStringLiteral("Use %1's Official Rates").arg(year.year));
        EnableControl(button);
    } else {
        button->setText(QStringLiteral("Use the Year's Official Rates"));
        DisableControl(button);
    }
}

} // namespace

void WatchOfficialRatesButton(WindowRef window)
{
    auto* year = qobject_cast<QLineEdit*>(ControlOf(window, kYear));
    if (!year)
        return;
    QObject::connect(year, &QLineEdit::textChanged, year, [window] { UpdateButton(window); });
    UpdateButton(window);
}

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
