// Printable documents laid out by Qt's rich text: the HTML of a description, the PDF written
// with QPdfWriter, and printing, whose module (and with it Qt's print support) is loaded
// only when the user first prints.
#include "platform/documents.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

#include <dlfcn.h>

#include "platform/folders.h"
#include "platform/print_module.h"

#ifndef KESTOVA_MODULES_SUBDIR
#define KESTOVA_MODULES_SUBDIR "lib/kestova-payroll/modules"
#endif

namespace {

QString Escaped(const std::string& text)
{
    // Line breaks in a note stay line breaks; everything else is text, never markup.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toHtmlEscaped()
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString TableHtml(const DocumentTable& table)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                                  "style=\"border-collapse: collapse; border-color: #888888;\"><thead><tr>");
    for (size_t c = 0; c < table.columns.size(); c++)
        html += QStringLiteral("<th align=\"%1\" bgcolor=\"#e8e8e8\">%2</th>")
                    .arg(c == 0 ? QStringLiteral("left") : QStringLiteral("right"), Escaped(table.columns[c]));
    html += QStringLiteral("</tr></thead>");
    for (const std::vector<std::string>& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (size_t c = 0; c < row.size(); c++)
            html += QStringLiteral("<td align=\"%1\">%2</td>")
                        .arg(c == 0 ? QStringLiteral("left") : QStringLiteral("right"), Escaped(row[c]));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Latin and Arabic from DejaVu, CJK from Noto: fontconfig falls back between them character
// by character, and the PDF embeds the subset of each that the text uses.
QFont DocumentFont(qreal points)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(points);
    return font;
}

// Lays the document out for the device's page and paints it page by page, each numbered at
// its foot. False when the device cannot be painted on (a printer that failed to start).
bool PaintOnDevice(QPagedPaintDevice* device, void* description)
{
    const auto& document = *static_cast<const PrintableDocument*>(description);
    QTextDocument text;
    text.documentLayout()->setPaintDevice(device); // fonts in points measured at the device's resolution
    text.setDefaultFont(DocumentFont(8.5));
    text.setDocumentMargin(0);
    text.setHtml(QString::fromStdString(DocumentHtml(document)));

    const QRectF paper = device->pageLayout().paintRectPixels(device->logicalDpiX());
    const qreal footer = device->logicalDpiY() * 0.3;
    const QSizeF body(paper.width(), paper.height() - footer);
    text.setPageSize(body);

    QPainter painter(device);
    if (!painter.isActive())
        return false;
    const int pages = text.pageCount();
    for (int page = 0; page < pages; page++) {
        if (page > 0)
            device->newPage();
        painter.save();
        painter.translate(0, -page * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page * body.height()), body);
        painter.setClipRect(context.clip); // the layout draws whole blocks; this page shows only its own part
        text.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(DocumentFont(7.5));
        painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
    }
    return painter.end();
}

} // namespace

std::string DocumentHtml(const PrintableDocument& document)
{
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h1>%1</h1>").arg(Escaped(document.title));
    if (!document.facts.empty()) {
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
        for (const auto& [label, value] : document.facts)
            html += QStringLiteral("<tr><td><b>%1:</b>&nbsp;</td><td>%2</td></tr>").arg(Escaped(label), Escaped(value));
        html += QStringLiteral("</table>");
    }
    for (const DocumentSection& s : document.sections) {
        html += QStringLiteral("<h2%1>%2</h2>")
                    .arg(s.newPage ? QStringLiteral(" style=\"page-break-before: always;\"") : QString(),
                         Escaped(s.heading));
        for (const std::string& line : s.lines)
            html += QStringLiteral("<p>%1</p>").arg(Escaped(line));
        if (!s.table.columns.empty())
            html += TableHtml(s.table);
        for (const std::string& note : s.notes)
            html += QStringLiteral("<p style=\"font-size: small;\">%1</p>").arg(Escaped(note));
    }
    html += QStringLiteral("</body></html>");
    return html.toStdString();
}

namespace {

// The same document gives the same bytes: the writer keeps its fonts in a hash, written out in
// the hash's order, so the hashes made while it writes use the fixed seed, and the moment the
// file says it was made is SOURCE_DATE_EPOCH when that is set, as reproducible builds have it.
class ReproducibleOutput {
public:
    ReproducibleOutput() { QHashSeed::setDeterministicGlobalSeed(); }
    ~ReproducibleOutput() { QHashSeed::resetRandomGlobalSeed(); }
    ReproducibleOutput(const ReproducibleOutput&) = delete;
    ReproducibleOutput& operator=(const ReproducibleOutput&) = delete;
};

// Rewrites the writer's "/CreationDate (D:YYYYMMDDHHmmSS" in place, the same length, so that
// the offsets of the file's table of objects stay right.
void DateFromSourceDateEpoch(QByteArray* pdf)
{
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok || epoch < 0)
        return;
    const QByteArray stamp = QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC)
                                 .toString(QStringLiteral("yyyyMMddHHmmss"))
                                 .toLatin1();
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf->indexOf(key);
    if (at < 0 || stamp.size() != 14 || at + key.size() + 14 > pdf->size())
        return;
    pdf->replace(at + key.size(), 14, stamp);
}

} // namespace

bool RenderDocumentPdf(const PrintableDocument& document, std::string* pdf)
{
    const ReproducibleOutput reproducible;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(36, 36, 36, 30), QPageLayout::Point);
        writer.setTitle(QString::fromStdString(document.title));
        writer.setCreator(QStringLiteral("Kestova Payroll"));
        if (!PaintOnDevice(&writer, const_cast<PrintableDocument*>(&document)))
            return false;
    } // the writer finishes the file when it goes
    QByteArray bytes = buffer.data();
    if (!bytes.startsWith("%PDF-"))
        return false;
    DateFromSourceDateEpoch(&bytes);
    pdf->assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

PrintResult PrintDocument(const PrintableDocument& document, QWidget* parent)
{
    // Loaded from the install tree beside the program, never from a path the environment names.
    static KestovaPrintFunction print = nullptr;
    if (!print) {
        const std::string folder = GetApplicationFolder();
        const size_t slash = folder.rfind('/');
        if (folder.empty() || slash == std::string::npos)
            return PrintResult::unavailable;
        const std::string module = folder.substr(0, slash) + "/" KESTOVA_MODULES_SUBDIR "/" KESTOVA_PRINT_MODULE;
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return PrintResult::unavailable;
        print = reinterpret_cast<KestovaPrintFunction>(dlsym(handle, KESTOVA_PRINT_SYMBOL));
        if (!print)
            return PrintResult::unavailable;
    }
    return static_cast<PrintResult>(
        print(parent, document.title.c_str(), PaintOnDevice, const_cast<PrintableDocument*>(&document)));
}
