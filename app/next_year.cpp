// File > Start Next Year...
#include "app/next_year.h"

#include <QCoreApplication>

#include "app/alerts.h"
#include "app/unsaved_changes.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "ui/windows.h"

// Refuses a year that has no usable successor before the save question is asked, so a refusal
// leaves the document and its unsaved changes alone; gDocument must be set.
void StartNextYear()
{
    const int year = PayrollYearOf(gDocument->employee);
    // The next year must still fit four digits: 9998 passes and gives 9999, while 9999 would give
    // 10000.
    if (year <= 0 || year >= 9999) {
        // Quotes the year field's own text, since the number may be zero or less here.
        const QString typed = QString::fromStdString(PascalStringText(gDocument->employee.year));
        DoErrorAlert(QCoreApplication::translate("NextYear", "There is no next year of \u201C%1\u201D.")
                         .arg(typed)
                         .toStdString()
                         .c_str(),
                     QCoreApplication::translate("NextYear", "Choose Employee \u203A Edit Employee\u2026 and type the "
                                                             "payroll year as four digits first.")
                         .toStdString());
        return;
    }
    // One window: this document is replaced, so its changes are offered first.
    if (!SaveChangesIfWanted())
        return;
    DoNewEmployeeDialog(true, year + 1);
}
