// Reading back the PDFs the program writes, with the tools of poppler-utils, and answering the
// print dialog that prints one to a file.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

// Output of a tool from poppler-utils, run without a shell.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " (poppler-utils, from scripts/setup.sh)";
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One space between words, wherever the layout broke a line. The text a PDF gives back names
// a shaped Arabic letter by its presentation form and a CJK character that shares its glyph
// with a radical by the radical (小 as ⼩): compatibility forms are taken as the letters they
// stand for, and the marks around right-to-left text are dropped.
inline QString Words(const QString& text)
{
    QString words = text.normalized(QString::NormalizationForm_KC);
    words.remove(QRegularExpression(QStringLiteral("[\u202A-\u202E\u2066-\u2069]")));
    return words.simplified();
}

// Every font of the PDF is embedded; with `cjk` given, a CJK font is among them exactly when
// it is true.
inline void ExpectFontsEmbedded(const QString& pdf, std::optional<bool> cjk = std::nullopt)
{
    const QStringList lines = RunTool(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2) << "no fonts listed";
    bool sawCjk = false;
    // name type encoding emb sub uni object ID: "emb" is the fourth field from the end.
    for (int i = 2; i < lines.size(); i++) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 7) << lines[i].toStdString();
        EXPECT_EQ(fields[fields.size() - 5], QStringLiteral("yes")) << "not embedded: " << lines[i].toStdString();
        sawCjk = sawCjk || lines[i].contains(QStringLiteral("CJK"));
    }
    if (cjk) {
        EXPECT_EQ(sawCjk, *cjk) << "a CJK font is embedded exactly when CJK text is shown";
    }
}

// Answers the print dialog once it is up: printing to `pdf`, or cancelling when it is empty.
inline void AnswerPrintDialog(const QString& pdf, bool* seen)
{
    QTimer::singleShot(50, [pdf, seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            AnswerPrintDialog(pdf, seen);
            return;
        }
        *seen = true;
        if (pdf.isEmpty()) {
            dialog->reject();
            return;
        }
        // With no printer set up, the dialog offers printing to a file; its name is the field's.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr) << "the print dialog has no file name field";
        name->setText(pdf);
        dialog->accept();
    });
}
