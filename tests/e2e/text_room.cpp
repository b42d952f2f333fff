// The room a text needs in the controls that show it, measured by the toolkit itself with the
// surroundings it is started in (the same display, scale and font as the program's), for the
// end-to-end test that finds cut texts. Reads lines "role<TAB>width<TAB>text" from its input,
// the text with "\n" for each line break, and writes one line for each:
//   label      "<width of the text on one line> <its height> <its height wrapped to width>"
//   check box, push button, page tab   "<the width the control asks for to show it whole>"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

#include <iostream>
#include <string>

namespace {

QString TextOf(const std::string& field)
{
    QString text = QString::fromStdString(field);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::string line;
    while (std::getline(std::cin, line)) {
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            std::cout << "?\n" << std::flush;
            continue;
        }
        const std::string role = line.substr(0, first);
        const int width = std::stoi(line.substr(first + 1, second - first - 1));
        const QString text = TextOf(line.substr(second + 1));
        if (role == "label") {
            QLabel label(text);
            label.setTextFormat(Qt::PlainText);
            const QSize one = label.sizeHint();
            label.setWordWrap(true);
            std::cout << one.width() << ' ' << one.height() << ' ' << label.heightForWidth(width) << '\n';
        } else if (role == "check box") {
            // The box, the space after it and the text: the size hint adds a margin the text
            // does not need.
            QCheckBox box(text);
            QStyle* style = box.style();
            std::cout << style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box) +
                             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &box) +
                             box.fontMetrics().horizontalAdvance(text)
                      << '\n';
        } else if (role == "page tab") {
            QTabBar bar;
            bar.addTab(text);
            std::cout << bar.sizeHint().width() << '\n'; // one tab: the bar is that tab
        } else {
            // A push button's text and the room its frame keeps around it; the button's own
            // size hint also asks for a least width that a narrower button does not cut.
            QPushButton button(text);
            std::cout << button.fontMetrics().horizontalAdvance(text) + 2 * 4 << '\n';
        }
        std::cout << std::flush;
    }
    return 0;
}
