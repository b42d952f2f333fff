// The floor of a PDF export: a QPdfWriter program that writes the same number of pages with the
// same text in the same faces, and writes the file as the export does. It is given the runs of
// text of the program's own PDF, page by page (a line each, "B " before a bold one, "R " before
// a regular one, pages split at form feeds), and draws each as one run in the document's font:
// no layout, no tables, no borders. Offscreen, like the export.
//   pdf-floor RUNS_FILE OUT
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pdf-floor RUNS_FILE OUT\n");
        return 2;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int qtArgc = 3;
    char name[] = "pdf-floor", option[] = "-platform", platform[] = "offscreen";
    char* qtArgv[] = {name, option, platform, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    QFile text(QString::fromLocal8Bit(argv[1]));
    if (!text.open(QIODevice::ReadOnly))
        return 1;
    QStringList pages = QString::fromUtf8(text.readAll()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(36, 36, 36, 30), QPageLayout::Point);
        QFont font;
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC"),
                          QStringLiteral("Noto Sans CJK JP")});
        font.setPointSizeF(8.5);
        QFont bold = font;
        bold.setBold(true);
        QPainter painter(&writer);
        const qreal line = QFontMetricsF(font, &writer).height();
        for (qsizetype p = 0; p < pages.size(); p++) {
            if (p > 0)
                writer.newPage();
            qreal y = line;
            for (const QString& row : pages[p].split(QLatin1Char('\n'))) {
                if (row.size() < 3)
                    continue;
                painter.setFont(row.startsWith(QLatin1Char('B')) ? bold : font);
                painter.drawText(QPointF(0, y), row.mid(2));
                y += line;
            }
        }
        painter.end();
    }
    const QByteArray bytes = buffer.data();
    const std::string out = argv[2];
    const std::string beside = out + ".new";
    const int fd = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, bytes.constData(), bytes.size()) != bytes.size() || fsync(fd) != 0 || close(fd) != 0 ||
        rename(beside.c_str(), out.c_str()) != 0)
        return 1;
    const size_t slash = out.rfind('/');
    const int dir = open(slash == std::string::npos ? "." : out.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0 || fsync(dir) != 0)
        return 1;
    close(dir);
    return 0;
}
