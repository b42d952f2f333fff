// The print module: Qt's printer and print dialog, loaded by the program on the first print.
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include "platform/print_module.h"

extern "C" __attribute__((visibility("default"))) int KestovaPrintWithDialog(
    QWidget* parent, const char* title, PaintDocumentFunction paint, void* context)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setDocName(QString::fromUtf8(title));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(QString::fromUtf8(title)));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    if (!paint(&printer, context) || printer.printerState() == QPrinter::Error)
        return -1;
    return 1;
}
// Makes sure the signature above is the one the program calls.
[[maybe_unused]] static constexpr KestovaPrintFunction kChecked = KestovaPrintWithDialog;
