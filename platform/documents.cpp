// Printable documents: a description laid out once for the device's page and painted with
// QPainter, as the PDF written with QPdfWriter and in printing, whose module (and with it Qt's
// print support) is loaded only when the user first prints.
#include "platform/documents.h"
#include "platform/translation.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>
#include <QTextLayout>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/folders.h"
#include "platform/print_module.h"

#ifndef KESTOVA_MODULES_SUBDIR
#define KESTOVA_MODULES_SUBDIR "lib/kestova-payroll/modules"
#endif

namespace {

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

// The kinds of text on a page: the size and weight of each, and the room above and below a
// paragraph of it, in CSS pixels (1/96 inch), as a browser would give <h1>, <h2> and <p>.
enum Kind { kTitle, kHeading, kBody, kBold, kNote, kKinds };
struct KindStyle {
    qreal points;
    bool bold;
    qreal above;
    qreal below;
};
constexpr KindStyle kStyles[kKinds] = {
    {17, true, 18, 12},    // the title
    {12.75, true, 16, 12}, // a section's heading
    {8.5, false, 12, 12},  // a line, a fact's value, a table's cell
    {8.5, true, 12, 12},   // a fact's label, a table's heading
    {6.8, false, 12, 12},  // a note after a table
};
// An emphasised table row: its cells in the bold of a table's heading, without its shading.
constexpr int kStrong = kKinds;
constexpr qreal kBodyPoints = 8.5;
constexpr qreal kFooterPoints = 7.5;
constexpr qreal kCellPadding = 3; // CSS pixels inside a table cell's border
constexpr qreal kFactPadding = 1; // and around a fact
constexpr qreal kCompactRoom = 2;  // between the lines of a compact section
constexpr qreal kCompactHeadingRoom = 8; // and above its heading
constexpr qreal kCutLineRoom = 28; // the room a cut line takes between two sections

// Text that the fast path draws as one run: no line break and only scripts written left to
// right in the document's first font.
bool IsPlainRun(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x0590 || c.unicode() < 0x20)
            return false;
    return true;
}

QString Shown(const std::string& text)
{
    // A line break in a note stays a line break; nothing in the text is markup.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// What is painted: runs of text and filled rectangles, each on its page, collected while the
// document is laid out so that it is laid out once, with the number of pages known before the
// first page is painted.
struct Piece {
    int page;
    Kind kind;
    QRectF rect;                        // a rectangle to fill, or where a wrapped text goes
    QColor fill;                        // valid: a rectangle
    QPointF baseline;                   // a run: where it starts
    QString text;                       // a run
    std::shared_ptr<QTextLayout> layout; // or a text of several lines or scripts
};

class Layout {
public:
    Layout(QPaintDevice* device, QSizeF body) : device_(device), body_(body)
    {
        px_ = device->logicalDpiY() / 96.0;
        for (int k = 0; k < kKinds; k++) {
            fonts_[k] = DocumentFont(kStyles[k].points);
            fonts_[k].setBold(kStyles[k].bold);
            QTextLayout sample(QStringLiteral("x"), fonts_[k], device);
            sample.beginLayout();
            QTextLine line = sample.createLine();
            sample.endLayout();
            lineHeight_[k] = line.height();
            ascent_[k] = line.ascent();
        }
    }

    void Title(const std::string& text) { Paragraph(kTitle, Shown(text)); }

    void Heading(const std::string& text, bool newPage, bool compact = false)
    {
        if (newPage && !pieces_.empty()) {
            page_++;
            y_ = 0;
            below_ = 0; // the heading keeps its room above at the top of its page
        }
        if (compact && text.empty())
            return; // a compact section without a heading takes no line for it
        Paragraph(kHeading, Shown(text), compact);
    }

    void Paragraph(Kind kind, const QString& text, bool compact = false)
    {
        const KindStyle& style = kStyles[kind];
        if (below_ >= 0)
            y_ += compact ? (kind == kHeading ? kCompactHeadingRoom : kCompactRoom) * px_
                          : std::max(below_, style.above * px_);
        Text(kind, text, 0, body_.width(), Qt::AlignLeft);
        below_ = (compact ? kCompactRoom : style.below) * px_;
    }

    // The height laid out so far on this page.
    qreal Height() const { return y_; }

    // A dashed line across the page with `label` in its middle, where `height` more fits below
    // it on this page and the page has none yet; else the top of the next page. The heading
    // after it then takes no room above it.
    void CutLineOrNewPage(const QString& label, qreal height)
    {
        const qreal room = kCutLineRoom * px_;
        if (cutPage_ == page_ || y_ + room + height > body_.height()) {
            page_++;
            y_ = 0;
            below_ = 0;
            return;
        }
        cutPage_ = page_;
        const qreal middle = y_ + room / 2;
        const qreal dash = 6 * px_;
        for (qreal x = 0; x < body_.width(); x += 2 * dash)
            Fill(QRectF(x, middle, std::min(dash, body_.width() - x), px_), kDark);
        const qreal width = Width(kNote, label) + 8 * px_;
        const qreal left = (body_.width() - width) / 2;
        Fill(QRectF(left, middle - lineHeight_[kNote] / 2, width, lineHeight_[kNote]), Qt::white);
        y_ = middle - lineHeight_[kNote] / 2;
        Text(kNote, label, left + 4 * px_, width - 8 * px_, Qt::AlignLeft);
        y_ = middle + room / 2;
        below_ = -1;
    }

    // The facts as label and value, no border, each column as wide as its widest text.
    void Facts(const std::vector<std::pair<std::string, std::string>>& facts)
    {
        const qreal pad = kFactPadding * px_;
        qreal labelWidth = 0;
        qreal valueWidth = 0;
        std::vector<std::pair<QString, QString>> shown;
        for (const auto& [label, value] : facts) {
            shown.emplace_back(Shown(label) + QStringLiteral(":\u00a0"), Shown(value));
            labelWidth = std::max(labelWidth, Width(kBold, shown.back().first));
            valueWidth = std::max(valueWidth, Width(kBody, shown.back().second));
        }
        for (const auto& [label, value] : shown) {
            const qreal height = RowHeight({{kBold, label, labelWidth}, {kBody, value, valueWidth}}) + 2 * pad;
            Room(height);
            const qreal top = y_;
            y_ = top + pad;
            Text(kBold, label, pad, labelWidth, Qt::AlignLeft);
            y_ = top + pad;
            Text(kBody, value, 3 * pad + labelWidth, valueWidth, Qt::AlignLeft);
            y_ = top + height;
        }
        below_ = 0;
    }

    // A table across the page, one pixel borders between the cells, its heading row shaded and
    // repeated at the top of a page the table goes on to. The first column is the row labels',
    // aligned left; the figures are aligned right.
    void Table(const DocumentTable& table)
    {
        const size_t n = table.columns.size();
        std::vector<std::vector<QString>> rows;
        rows.reserve(table.rows.size() + 1);
        rows.emplace_back();
        for (const std::string& c : table.columns)
            rows.back().push_back(Shown(c));
        for (const std::vector<std::string>& row : table.rows) {
            rows.emplace_back();
            for (size_t c = 0; c < n; c++)
                rows.back().push_back(c < row.size() ? Shown(row[c]) : QString());
        }
        const std::vector<qreal> widths = ColumnWidths(rows, n);

        const qreal border = px_;
        const qreal pad = kCellPadding * px_;
        std::vector<qreal> left(n + 1); // each cell's left border
        left[0] = border;
        for (size_t c = 0; c < n; c++)
            left[c + 1] = left[c] + border + 2 * pad + widths[c];

        y_ += border;
        qreal tableTop = y_;
        const auto paintRow = [&](const std::vector<QString>& cells, int kind) {
            std::vector<Cell> measured;
            for (size_t c = 0; c < n; c++)
                measured.push_back({kind == kStrong ? kBold : static_cast<Kind>(kind), cells[c], widths[c]});
            const qreal height = std::ceil(RowHeight(measured) + 2 * pad + border);
            const qreal top = y_;
            if (kind == kBold) // the heading row
                Fill(QRectF(left[0], top, left[n] + border - left[0], height + border), QColor(0xe8, 0xe8, 0xe8));
            for (size_t c = 0; c < n; c++) {
                y_ = top + border + pad;
                Text(kind == kStrong ? kBold : static_cast<Kind>(kind), cells[c], left[c] + border + pad, widths[c],
                     c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            }
            Fill(QRectF(left[0] + border, top, left[n] - left[0] - border, border), kLight);
            y_ = top + height;
        };
        const auto closeTable = [&] {
            const QRectF grid(left[0], tableTop, left[n] + border - left[0], y_ + border - tableTop);
            for (size_t c = 0; c < n; c++)
                Fill(QRectF(left[c], grid.top(), border, grid.height()), kLight);
            Fill(QRectF(left[n], grid.top(), border, grid.height()), kDark);
            Fill(QRectF(left[0] + border, y_, left[n] - left[0] - border, border), kDark);
        };
        paintRow(rows[0], kBold);
        for (size_t r = 1; r < rows.size(); r++) {
            std::vector<Cell> measured;
            for (size_t c = 0; c < n; c++)
                measured.push_back({kBody, rows[r][c], widths[c]});
            const qreal height = std::ceil(RowHeight(measured) + 2 * pad + border);
            if (y_ + height + border > body_.height() && y_ > tableTop + height) {
                closeTable();
                page_++;
                y_ = border;
                tableTop = y_;
                paintRow(rows[0], kBold);
            }
            paintRow(rows[r], static_cast<int>(r) - 1 == table.emphasisedRow ? kStrong : kBody);
        }
        closeTable();
        y_ += 2 * border;
        below_ = 0;
    }

    int Pages() const { return page_ + 1; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    const QFont& Font(Kind kind) const { return fonts_[kind]; }

private:
    struct Cell {
        Kind kind;
        QString text;
        qreal width;
    };

    static constexpr QColor kLight = QColor(0xcc, 0xcc, 0xcc);
    static constexpr QColor kDark = QColor(0x88, 0x88, 0x88);

    // The width of a text on one line. The same labels come back on every stub: measured once.
    qreal Width(Kind kind, const QString& text)
    {
        auto found = widths_[kind].constFind(text);
        if (found != widths_[kind].constEnd())
            return *found;
        qreal width = 0;
        if (IsPlainRun(text)) {
            width = QFontMetricsF(fonts_[kind], device_).horizontalAdvance(text);
        } else {
            QTextLayout layout(text, fonts_[kind], device_);
            layout.beginLayout();
            while (true) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(1e9);
                width = std::max(width, line.naturalTextWidth());
            }
            layout.endLayout();
        }
        widths_[kind].insert(text, width);
        return width;
    }

    // Each column its widest text where the page allows, the room left shared equally; where it
    // does not, each its widest word and then equal shares of the rest, none beyond its widest
    // text.
    std::vector<qreal> ColumnWidths(const std::vector<std::vector<QString>>& rows, size_t n)
    {
        const qreal available = body_.width() - 2 * px_ - (n + 1) * px_ - 2 * n * kCellPadding * px_;
        std::vector<qreal> widest(n, 0);
        for (size_t r = 0; r < rows.size(); r++)
            for (size_t c = 0; c < n; c++)
                widest[c] = std::max(widest[c], Width(r == 0 ? kBold : kBody, rows[r][c]));
        qreal total = 0;
        for (qreal w : widest)
            total += w;
        std::vector<qreal> widths(n);
        if (total <= available) {
            for (size_t c = 0; c < n; c++)
                widths[c] = widest[c] + (available - total) / n;
            return widths;
        }
        qreal left = available;
        for (size_t c = 0; c < n; c++) {
            qreal narrowest = 0;
            for (size_t r = 0; r < rows.size(); r++) {
                const Kind kind = r == 0 ? kBold : kBody;
                for (const QString& word : rows[r][c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    narrowest = std::max(narrowest, Width(kind, word));
            }
            widths[c] = narrowest;
            left -= narrowest;
        }
        for (qreal last = -1; left > 0 && left != last;) {
            last = left;
            for (size_t c = 0; c < n; c++) {
                const qreal share = std::min(widest[c] - widths[c], left / static_cast<qreal>(n - c));
                if (share > 0) {
                    widths[c] += share;
                    left -= share;
                }
            }
        }
        return widths;
    }

    // The height of a row of cells, each wrapped to its column.
    qreal RowHeight(const std::vector<Cell>& cells)
    {
        qreal height = 0;
        for (const Cell& cell : cells) {
            if (IsPlainRun(cell.text) && Width(cell.kind, cell.text) <= cell.width)
                height = std::max(height, lineHeight_[cell.kind]);
            else
                height = std::max(height,
                                  Wrapped(cell.kind, cell.text, cell.width, Qt::AlignLeft)->boundingRect().height());
        }
        return height;
    }

    std::shared_ptr<QTextLayout> Wrapped(Kind kind, const QString& text, qreal width, Qt::Alignment alignment)
    {
        auto layout = std::make_shared<QTextLayout>(text, fonts_[kind], device_);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        qreal y = 0;
        while (true) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    // Room for `height` on this page, or the top of the next.
    void Room(qreal height)
    {
        if (y_ + height > body_.height() && y_ > 0) {
            page_++;
            y_ = 0;
        }
    }

    // A text from the current height down, at `x` in a column `width` wide.
    void Text(Kind kind, const QString& text, qreal x, qreal width, Qt::Alignment alignment)
    {
        if (IsPlainRun(text)) {
            const qreal advance = Width(kind, text);
            if (advance <= width) {
                Room(lineHeight_[kind]);
                const qreal start = alignment & Qt::AlignRight ? x + width - advance : x;
                if (!text.isEmpty())
                    pieces_.push_back({page_, kind, {}, {}, QPointF(start, y_ + ascent_[kind]), text, nullptr});
                y_ += lineHeight_[kind];
                return;
            }
        }
        // Several lines, or a script the fast path does not shape: each line goes where it
        // fits, a line that does not fit on the page to the top of the next.
        std::shared_ptr<QTextLayout> layout = Wrapped(kind, text, width, alignment);
        const qreal height = layout->boundingRect().height();
        if (y_ + height <= body_.height() || y_ == 0) {
            pieces_.push_back({page_, kind, QRectF(x, y_, width, height), {}, {}, {}, layout});
            y_ += height;
            return;
        }
        for (int i = 0; i < layout->lineCount(); i++) {
            QTextLine line = layout->lineAt(i);
            Room(line.height());
            auto one = Wrapped(kind, text.mid(line.textStart(), line.textLength()), width, alignment);
            pieces_.push_back({page_, kind, QRectF(x, y_, width, line.height()), {}, {}, {}, one});
            y_ += line.height();
        }
    }

    void Fill(const QRectF& rect, const QColor& color)
    {
        pieces_.push_back({page_, kBody, rect, color, {}, {}, nullptr});
    }

    QPaintDevice* device_;
    QSizeF body_;
    qreal px_; // one CSS pixel in device pixels
    QFont fonts_[kKinds];
    qreal lineHeight_[kKinds];
    qreal ascent_[kKinds];
    QHash<QString, qreal> widths_[kKinds];
    std::vector<Piece> pieces_;
    int page_ = 0;
    qreal y_ = 0;
    qreal below_ = -1; // the room below the paragraph before; none above the first
    int cutPage_ = -1; // the page that has a cut line
};

// Lays out one section, the heading on a new page when it starts one.
void LayOutSection(Layout& layout, const DocumentSection& s, bool newPage)
{
    layout.Heading(s.heading, newPage, s.compact);
    for (const std::string& line : s.lines)
        layout.Paragraph(kBody, Shown(line), s.compact);
    if (!s.table.columns.empty())
        layout.Table(s.table);
    for (const std::string& note : s.notes)
        layout.Paragraph(kNote, Shown(note), s.compact);
}

// The height of the sections from `first` up to the next that starts a page or has a cut line,
// laid out from the top of a page; more than the page when they do not fit on one.
qreal GroupHeight(QPaintDevice* device, QSizeF body, const std::vector<DocumentSection>& sections, size_t first)
{
    Layout scratch(device, body);
    for (size_t i = first; i < sections.size(); i++) {
        if (i > first && (sections[i].newPage || !sections[i].cutLineBefore.empty()))
            break;
        LayOutSection(scratch, sections[i], false);
    }
    return scratch.Pages() > 1 ? body.height() * 2 : scratch.Height();
}

// Lays the document out once for the device's page and paints it page by page, each numbered
// at its foot. False when the device cannot be painted on (a printer that failed to start).
bool PaintOnDevice(QPagedPaintDevice* device, void* description)
{
    const auto& document = *static_cast<const PrintableDocument*>(description);
    const QRectF paper = device->pageLayout().paintRectPixels(device->logicalDpiX());
    const qreal footer = device->logicalDpiY() * 0.3;
    const QSizeF body(paper.width(), paper.height() - footer);

    Layout layout(device, body);
    layout.Title(document.title);
    if (!document.facts.empty())
        layout.Facts(document.facts);
    for (size_t i = 0; i < document.sections.size(); i++) {
        const DocumentSection& s = document.sections[i];
        if (!s.cutLineBefore.empty() && !s.newPage)
            layout.CutLineOrNewPage(Shown(s.cutLineBefore), GroupHeight(device, body, document.sections, i));
        LayOutSection(layout, s, s.newPage);
    }

    QPainter painter(device);
    if (!painter.isActive())
        return false;
    painter.setPen(Qt::black);
    const int pages = layout.Pages();
    const Wording words = WordsOf(document.language);
    const QFont footerFont = DocumentFont(kFooterPoints);
    const std::vector<Piece>& pieces = layout.Pieces();
    size_t next = 0;
    for (int page = 0; page < pages; page++) {
        if (page > 0)
            device->newPage();
        int font = -1;
        for (; next < pieces.size() && pieces[next].page == page; next++) {
            const Piece& piece = pieces[next];
            if (piece.fill.isValid()) {
                painter.fillRect(piece.rect, piece.fill);
            } else if (piece.layout) {
                piece.layout->draw(&painter, piece.rect.topLeft());
            } else {
                if (font != piece.kind) {
                    painter.setFont(layout.Font(piece.kind));
                    font = piece.kind;
                }
                painter.drawText(piece.baseline, piece.text);
            }
        }
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                         QString::fromStdString(WithArguments(
                             words("PrintableDocument", KESTOVA_TRANSLATE_NOOP("PrintableDocument", "Page %1 of %2")),
                             {std::to_string(page + 1), std::to_string(pages)})));
    }
    return painter.end();
}

} // namespace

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
