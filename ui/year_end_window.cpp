// The Year-End Summary window. Each section of the summary's description goes into the labels
// and the table the interface definition has for it; every amount cell carries its row and
// column captions for the accessibility bus.
#include "ui/year_end_window.h"

#include <QAbstractItemView>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>

#include "app/alerts.h"
#include "files/household_employer.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/year_end.h"
#include "platform/settings.h"
#include "ui/export_dialogs.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"
#include "reports/exports.h"
#include "platform/translation.h"

namespace {

// The controls of each section, in the order of the description; 0 where it has none.
struct SectionControls {
    OSType heading, lines, table, notes;
};
constexpr SectionControls kSections[] = {
    {FOUR_CHAR_CODE("hwrn"), FOUR_CHAR_CODE("warn"), 0, 0},
    {FOUR_CHAR_CODE("hqtr"), 0, FOUR_CHAR_CODE("qtrs"), 0},
    {FOUR_CHAR_CODE("hw2 "), 0, FOUR_CHAR_CODE("w2bx"), 0},
    {FOUR_CHAR_CODE("hsch"), FOUR_CHAR_CODE("schl"), FOUR_CHAR_CODE("schh"), FOUR_CHAR_CODE("schn")},
};
constexpr uint32_t kRowCommand = FOUR_CHAR_CODE("yrow"); // a row of figures opens nothing

std::string Paragraphs(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n\n") + line;
    return text;
}

ControlRef Control(WindowRef window, OSType signature)
{
    ControlRef control = ControlOf(window, signature);
    if (!control)
        DoFatalAlert("DoYearEndWindow: GetControlByID failed!");
    return control;
}

} // namespace

void ShowReportText(WindowRef window, OSType signature, const std::string& text)
{
    if (signature == 0)
        return;
    ControlRef label = Control(window, signature);
    SetControlText(window, signature, text);
    label->setVisible(!text.empty());
}

void ShowReportTable(WindowRef window, OSType signature, const DocumentTable& table)
{
    ControlRef control = Control(window, signature);
    std::vector<TableColumn> columns;
    for (size_t c = 0; c < table.columns.size(); c++)
        columns.push_back({table.columns[c], c == 0 ? kTableAlignLeft : kTableAlignRight});
    std::vector<TableRow> rows;
    for (const std::vector<std::string>& cells : table.rows) {
        TableRow row{kRowCommand, {}};
        for (const std::string& text : cells)
            row.cells.push_back({text});
        rows.push_back(row);
    }
    if (SetTableRows(control, columns, rows) != noErr)
        DoFatalAlert("DoYearEndWindow: SetTableRows failed!");
    control->setVisible(!table.columns.empty());

    auto* widget = static_cast<QTableWidget*>(control);
    // A screen reader hears each figure with what it is: "Q1 (January to March), Gross pay: $56,000.00".
    for (int r = 0; r < widget->rowCount(); r++)
        for (int c = 1; c < widget->columnCount(); c++)
            if (QTableWidgetItem* item = widget->item(r, c))
                item->setData(Qt::AccessibleTextRole,
                              QString::fromStdString(table.rows[r][0] + ", " + table.columns[c] + ": ") + item->text());
    widget->resizeColumnsToContents();
    // Every row and column shows: the window scrolls as a whole, not each table on its own,
    // and a table is as wide as its figures, so a label and its amount stay close.
    widget->setFixedSize(widget->verticalHeader()->width() + widget->horizontalHeader()->length() +
                             2 * widget->frameWidth() + 2,
                         widget->horizontalHeader()->height() + widget->verticalHeader()->length() +
                             2 * widget->frameWidth() + 2);
}

namespace {

// Keeps the report's paragraphs (its word-wrapped labels) within the width the scroll area
// shows, so that a long warning reads whole down the window even where a table is wider than
// it and scrolls sideways. A label is given at least the height its text needs at that width.
class ParagraphsToViewWidth : public QObject {
public:
    ParagraphsToViewWidth(QScrollArea* area, QWidget* contents)
        : QObject(area), viewport_(area->viewport()), contents_(contents)
    {
        setObjectName(QStringLiteral("paragraphsToViewWidth"));
        viewport_->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The viewport is kept from the start: while the window is being destroyed the area is
        // no longer a scroll area, and the viewport may still send events.
        if (watched == viewport_ && event->type() == QEvent::Resize && contents_)
            Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        const QMargins margins = contents_->layout() ? contents_->layout()->contentsMargins() : QMargins();
        const int width = std::max(viewport_->width() - margins.left() - margins.right(), 1);
        for (QLabel* label : contents_->findChildren<QLabel*>()) {
            if (!label->wordWrap())
                continue;
            label->setMaximumWidth(width);
            // A label's height for a width is never less than its least height: that goes first.
            label->setMinimumHeight(0);
            label->setMinimumHeight(label->text().isEmpty() ? 0 : label->heightForWidth(width));
        }
    }

    QPointer<QWidget> viewport_;
    QPointer<QWidget> contents_;
};

} // namespace

// Wide enough for the widest table where the screen allows, as tall as the screen allows; the
// paragraphs wrap to the width shown.
void SizeReportToContents(WindowRef window)
{
    QWidget* contents = window->findChild<QWidget*>(QStringLiteral("reportContents"));
    const QRect screen = window->screen()->availableGeometry();
    const int width = contents ? contents->minimumSizeHint().width() + 80 : window->width();
    window->resize(std::min(width, screen.width() - 40), std::min(760, screen.height() - 60));
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("reportArea"));
    if (area && contents && !area->findChild<QObject*>(QStringLiteral("paragraphsToViewWidth"), Qt::FindDirectChildrenOnly))
        new ParagraphsToViewWidth(area, contents);
}

namespace {

void ShowDocument(WindowRef window, const PrintableDocument& document)
{
    std::string facts;
    for (const auto& [label, value] : document.facts)
        facts += (facts.empty() ? "" : "     ") + label + ": " + value;
    ShowReportText(window, FOUR_CHAR_CODE("what"), facts);
    const size_t count = std::min(document.sections.size(), std::size(kSections));
    for (size_t i = 0; i < count; i++) {
        const DocumentSection& section = document.sections[i];
        ShowReportText(window, kSections[i].heading, section.heading);
        ShowReportText(window, kSections[i].lines, Paragraphs(section.lines));
        if (kSections[i].table != 0)
            ShowReportTable(window, kSections[i].table, section.table);
        ShowReportText(window, kSections[i].notes, Paragraphs(section.notes));
    }
}

struct YearEndWindow {
    WindowRef window;
    PrintableDocument document; // what the window shows, made as it opens; its exports and print use it
    PrintableDocument english;  // the same in English, for the CSV's labels
};

void PrintYearEnd(const YearEndWindow& shown)
{
    PrintDocumentWithAlerts(shown.document, shown.window, KESTOVA_TR("Export", "year-end summary"),
                            KESTOVA_TR("Export", "Export it as a PDF instead."));
}

} // namespace

PrintableDocument CurrentYearEndDocument(const Wording& words)
{
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const std::string name = PascalStringText(gDocument->employee.name);
    // The household's employer and answer when a household lists this file.
    const EmployerOfEmployee employer = FindEmployerOfDocument(*gDocument);
    return YearEndDocument(ComputeYearEndFigures(gDocument->employee, StoredSlots(*gDocument),
                                                 gDocument->extension.employee.employerPaysEmployeeShare.value_or(false),
                                                 employer.futaLastYear, words),
                           name, today, employer.details, words, YearEndEmployeeOf(*gDocument));
}

void DoYearEndWindow()
{
    ModalDialog dialog = BuildModalDialog("YearEnd", "DoYearEndWindow: CreateWindowFromNib failed!");
    WindowRef window = dialog.window;
    // Over the frame, closed by its close button or Escape, never minimized or maximized.
    window->setParent(GetFrameWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint);

    YearEndWindow shown{window, CurrentYearEndDocument(ProgramWords()), CurrentYearEndDocument()};
    ShowDocument(window, shown.document);
    SizeReportToContents(window);

    RunModalDialog(dialog, YearEndWindowEventHandler, &shown);
    DisposeModalDialog(dialog);
}

OSStatus YearEndWindowEventHandler(EventHandlerCallRef, EventRef event, void* userData)
{
    const YearEndWindow& shown = *static_cast<const YearEndWindow*>(userData);
    // The exports and the print keep the window open: the user may want more than one.
    switch (CommandOfEvent(event)) {
    case FOUR_CHAR_CODE("not!"):
        QuitAppModalLoopForWindow(shown.window);
        break;
    case FOUR_CHAR_CODE("ypdf"):
        SaveDocumentPdfWithDialog(SuggestedExportName(KESTOVA_TR("ExportName", "year-end"), ".pdf"), shown.document,
                                  KESTOVA_TR("Export", "year-end summary"));
        break;
    case FOUR_CHAR_CODE("ycsv"):
        // Labelled in English unless the settings ask for the program's language.
        SaveExportWithDialog(SuggestedExportName(KESTOVA_TR("ExportName", "year-end"), ".csv"), kCsvFileKind,
                             DocumentCsv(ReadCsvHeadersInProgramLanguage() ? shown.document : shown.english),
                             KESTOVA_TR("Export", "year-end summary"));
        break;
    case FOUR_CHAR_CODE("yprt"):
        PrintYearEnd(shown);
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}
