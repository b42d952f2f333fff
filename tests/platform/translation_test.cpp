// The desktop's language from the environment, and the translations the build compiled.
#include <QCoreApplication>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

#include "files/employee_extension.h"
#include "files/file_alerts.h"
#include "files/read_household.h"
#include "payroll/dates.h"
#include "payroll/document.h"
#include "payroll/household.h"
#include "payroll/pascal_strings.h"
#include "reports/exports.h"
#include "reports/pay_stub_document.h"
#include "platform/globals.h"
#include "platform/language.h"
#include "platform/translation.h"
#include "support/test_folders.h"
#include "support/translation_scope.h"

TEST(DesktopLanguage, FollowsLanguageThenTheMessagesLocale)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        TextLanguage expected;
    };
    const TextLanguage en = TextLanguage::English, es = TextLanguage::Spanish;
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, en},
        {nullptr, nullptr, nullptr, "es_MX.UTF-8", es},
        {nullptr, nullptr, "es_ES@euro", "en_US.UTF-8", es},
        {nullptr, "en_US.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8", en}, // LC_ALL over the others
        {nullptr, "", "es_US.UTF-8", "en_US.UTF-8", es},            // an empty one is not set
        {"es", nullptr, nullptr, nullptr, es},
        {"es", nullptr, nullptr, "en_US.UTF-8", es},                // LANGUAGE over the locale
        {"fr:de:es_MX:en", nullptr, nullptr, nullptr, es},          // passes over what it lacks
        {"fr:en:es", nullptr, nullptr, "es_ES.UTF-8", en},
        {"fr:de", nullptr, nullptr, "es_ES.UTF-8", es},             // none it speaks: the locale
        {"fr", nullptr, nullptr, "de_DE.UTF-8", en},                // nothing it speaks: English
        {nullptr, nullptr, nullptr, "C", en},
        {nullptr, nullptr, nullptr, "estonian", en},                // "es" only as the whole code
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Wording, ArgumentsGoWhereTheTranslationPutsThem)
{
    EXPECT_EQ(WithArguments("Page %1 of %2", {"3", "12"}), "Page 3 of 12");
    EXPECT_EQ(WithArguments("%2, %1", {"a", "b"}), "b, a");
    EXPECT_EQ(WithArguments("6.2 % of %1%", {"x"}), "6.2 % of x%"); // a % that names nothing stays
    EXPECT_EQ(WithArguments("%1 and %3", {"a"}), "a and %3");
    EXPECT_EQ(WithArguments("%1", {"%2"}), "%2"); // an argument is not read again
}

// Each test leaves the platform's translations as it found them.
class Translation : public ::testing::Test {
protected:
    // An English program that can read its Spanish translation.
    static void EnglishProgram() { ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::English)); }
    // Rosa's employee record for 2026.
    static EmployeeType Rosa()
    {
        EmployeeType employee{};
        c2pstrcpy(employee.name, "Rosa Mart\u00ednez");
        c2pstrcpy(employee.year, "2026");
        return employee;
    }
    const PlatformState saved = gPlatform;
    TranslationScope translations_;
};

TEST_F(Translation, SpanishIsLoadedFromTheResourcesAndEnglishReadsNothing)
{
    // English installs nothing, even with no translations at all.
    EXPECT_TRUE(InstallProgramTranslation("/nonexistent", TextLanguage::English));
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"));
    // A missing translation leaves the program in English.
    EXPECT_FALSE(InstallProgramTranslation("/nonexistent", TextLanguage::Spanish));
    EXPECT_EQ(ProgramLanguage(), TextLanguage::English);
    EXPECT_EQ(ProgramWords()("PrintableDocument", "Page %1 of %2"), "Page %1 of %2");

    gPlatform = saved;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::Spanish));
    EXPECT_EQ(ProgramLanguage(), TextLanguage::Spanish);
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&Archivo"));
    EXPECT_EQ(ProgramWords()("PrintableDocument", "Page %1 of %2"), "Página %1 de %2");
    // A text with no translation stays as it is.
    EXPECT_EQ(ProgramWords()("PrintableDocument", "No such text"), "No such text");
    QCoreApplication::removeTranslator(gPlatform.translators[1].translator);

    // Spanish words for one document, the program staying English.
    gPlatform = saved;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::English));
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(WordsOf(TextLanguage::Spanish)("PrintableDocument", "Page %1 of %2"), "Página %1 de %2");
    EXPECT_EQ(WordsOf(TextLanguage::English)("PrintableDocument", "Page %1 of %2"), "Page %1 of %2");
}

// The words built from pieces in the layers without Qt: the order of the pieces is the
// translation's, and English stays exactly as it was.
TEST_F(Translation, DatesAndFileAlertsAreBuiltInTheLanguageGiven)
{
    EnglishProgram();
    const Wording es = WordsOf(TextLanguage::Spanish), en = WordsOf(TextLanguage::English);

    EXPECT_EQ(LongDateWords({2026, 1, 23}, es), "viernes, 23 de enero de 2026");
    EXPECT_EQ(LongDateWords({2026, 1, 23}, en), "Friday, January 23, 2026");
    EXPECT_EQ(LongDateWords({2026, 2, 29}, es), "");
    EXPECT_EQ(PayDateWords("2025", 3, 15, es), "15 de marzo de 2025");
    EXPECT_EQ(PayDateWords("2025", 3, 15, en), "March 15, 2025");
    EXPECT_EQ(PayDateWords("2025", 2, 30, es), "mes 2, día 30 de 2025 (no es una fecha del calendario)");
    PayrollEntryType entry{};
    entry.month = 3;
    entry.day = 15;
    EXPECT_EQ(PayrollMenuLabel(entry, es), "15 de marzo");
    EXPECT_EQ(PayrollMenuLabel(entry, en), "March 15");
    entry.month = 13; // a month that is none
    EXPECT_EQ(PayrollMenuLabel(entry, es), "15 de ?????");
    EXPECT_EQ(PayrollMenuLabel(entry, en), "?????15");

    EXPECT_EQ(WrongLengthReason(6, es), "Tiene 6 bytes; un archivo de empleado tiene 29,564 bytes.");
    EXPECT_EQ(WrongLengthReason(6, en), "It is 6 bytes long; an employee file is 29,564 bytes.");
    EXPECT_EQ(FileAlertExplanation(FSSpec{"/home/rosa", "Rosa.empy"}, FileFailureReason(dskFulErr, FileUse::writing, es), es),
              "\u201CRosa.empy\u201D en /home/rosa\nEl disco est\u00e1 lleno.");
    EXPECT_EQ(TargetKindSentence(TargetKind::device, es), "Eso es un dispositivo, no un archivo.");
    EXPECT_EQ(TargetKindSentence(TargetKind::device, en), "That is a device, not a file.");
}

// A stub in Spanish from a program in English: the words change, the figures, the amounts'
// format and the form of the document do not.
TEST_F(Translation, PayStubInTheEmployeesLanguage)
{
    EnglishProgram();
    const EmployeeType employee = Rosa();
    PayStubFigures stub;
    stub.number = 1;
    stub.month = 1;
    stub.day = 23;
    stub.gross = 1234'56;
    stub.netPay = 1100'00;
    stub.yearToDate.gross = 1234'56;
    EmployerDetails employer;
    employer.name = "Dana Whitfield";

    PayStubChoices spanish;
    spanish.words = WordsOf(TextLanguage::Spanish);
    const PrintableDocument es = PayStubDocument({stub}, employee, employer, spanish);
    const PrintableDocument en = PayStubDocument({stub}, employee, employer);
    EXPECT_EQ(es.language, TextLanguage::Spanish);
    EXPECT_EQ(es.title, "Tal\u00f3n de pago");
    ASSERT_EQ(es.sections.size(), en.sections.size());
    ASSERT_FALSE(es.sections.empty());
    const std::vector<std::string>& lines = es.sections[0].lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Fecha de pago: viernes, 23 de enero de 2026"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Empleador: Dana Whitfield"), lines.end());
    const std::vector<std::string>& enLines = en.sections[0].lines;
    EXPECT_NE(std::find(enLines.begin(), enLines.end(), "Pay date: January 23, 2026"), enLines.end());
    // Every table has the same shape and the same amounts; only the first cell, the label, changes.
    for (size_t s = 0; s < es.sections.size(); s++) {
        const DocumentTable& a = es.sections[s].table;
        const DocumentTable& b = en.sections[s].table;
        ASSERT_EQ(a.rows.size(), b.rows.size());
        for (size_t r = 0; r < a.rows.size(); r++) {
            ASSERT_EQ(a.rows[r].size(), b.rows[r].size());
            EXPECT_NE(a.rows[r][0], b.rows[r][0]) << "untranslated: " << b.rows[r][0];
            for (size_t c = 1; c < a.rows[r].size(); c++)
                EXPECT_EQ(a.rows[r][c], b.rows[r][c]);
        }
    }
    EXPECT_EQ(es.sections[1].table.rows[0], (std::vector<std::string>{"Salario bruto", "$1,234.56", "$1,234.56"}));

    // The line that sums up the Form W-4, in the words of the Spanish Form W-4.
    WithholdingSetup setup;
    setup.method = WithholdingMethod::FormW4From2020;
    setup.w4.filingStatus = FilingStatus::MarriedJointly;
    setup.w4.step2Checked = true;
    setup.w4.step3Credits = 2000'00;
    EXPECT_EQ(WithholdingSummary(setup, 0, spanish.words),
              "Retenci\u00f3n federal: Form W-4, casado que presenta una declaraci\u00f3n conjunta, Paso 2 marcado, "
              "cr\u00e9ditos de $2,000.00 al a\u00f1o");
    EXPECT_EQ(WithholdingSummary(setup, 0),
              "Federal withholding: Form W-4, married filing jointly, Step 2 checked, credits $2,000.00 a year");
}

// The year-end summary's own words follow the language; the forms' lines keep their English
// wording, and the CSV exports are labelled in English unless asked otherwise.
TEST_F(Translation, YearEndSummaryAndCsvHeaders)
{
    EnglishProgram();
    EmployeeType employee = Rosa();
    employee.ssEmployeeRate = employee.ssEmployerRate = 0.062;
    employee.medicareEmployeeRate = employee.medicareEmployerRate = 0.0145;
    employee.ssWageBase = 184500;
    PayrollEntryType entries[1]{};
    entries[0].month = 2;
    entries[0].day = 6;
    entries[0].grossPay = 3500;
    employee.numPayrollEntries = 1;
    const Wording spanish = WordsOf(TextLanguage::Spanish);
    const YearEndFigures figures = ComputeYearEndFigures(employee, entries);
    const YearEndFigures spanishFigures = ComputeYearEndFigures(employee, entries, false, FutaLastYear::notKnown, spanish);
    const PrintableDocument es = YearEndDocument(spanishFigures, "Rosa", "2026-12-18", {}, spanish);
    const PrintableDocument en = YearEndDocument(figures, "Rosa", "2026-12-18", {});
    EXPECT_EQ(es.title, "Resumen de fin de a\u00f1o");
    EXPECT_EQ(es.language, TextLanguage::Spanish);
    ASSERT_EQ(es.sections.size(), en.sections.size());
    EXPECT_EQ(es.sections[1].heading, "Totales trimestrales");
    EXPECT_EQ(es.sections[1].table.rows[0][0], "T1 (enero a marzo)");
    EXPECT_EQ(es.sections[1].table.rows[0][1], en.sections[1].table.rows[0][1]) << "the same figures";
    EXPECT_EQ(es.sections[2].table.rows[0][0], "1 Wages, tips, other compensation") << "the form's own words";
    // Schedule H's quarter answer: February's 3,500.00 reaches 1,000.00 in the first quarter.
    const auto answerOf = [](const PrintableDocument& d) {
        for (const DocumentSection& section : d.sections)
            for (const auto& row : section.table.rows)
                if (row.size() == 2 && row[0].find("calendar quarter of 2025 or 2026") != std::string::npos)
                    return row[1];
        return std::string();
    };
    EXPECT_EQ(answerOf(en), "Yes (Q1)");
    EXPECT_EQ(answerOf(es), "S\u00ed (T1)");

    // Nothing was withheld from the 3,500.00: the warnings of boxes 4 and 6, and the notes, in
    // Spanish with the same figures, amounts as US documents write them.
    ASSERT_EQ(spanishFigures.warnings.size(), 2u);
    EXPECT_EQ(spanishFigures.warnings[0],
              "El Seguro Social retenido (casilla 4, $0.00) es $217.00 menos que el 6.2 % de los salarios del "
              "Seguro Social (casilla 3, $3,500.00), que es $217.00.");
    EXPECT_EQ(spanishFigures.warnings[1],
              "El Medicare retenido (casilla 6, $0.00) es $50.75 menos que el 1.45 % de los salarios del Medicare "
              "(casilla 5, $3,500.00), que es $50.75.");
    EXPECT_EQ(es.sections[0].lines, spanishFigures.warnings);
    ASSERT_EQ(spanishFigures.notes.size(), 2u);
    EXPECT_NE(spanishFigures.notes[0].find("Archivo > Datos del empleador: no se sabe."), std::string::npos)
        << spanishFigures.notes[0];
    EXPECT_EQ(figures.warnings[0], "Social security withheld (box 4, $0.00) is $217.00 less than 6.2 % of the social "
                                   "security wages (box 3, $3,500.00), which is $217.00.");

    // Under the year's threshold, with shares withheld and paid: seven figures, each in its place.
    PayrollEntryType under[1] = {entries[0]};
    under[0].grossPay = 1000;
    under[0].ssEmployee = under[0].ssEmployer = 62;
    under[0].medicareEmployee = under[0].medicareEmployer = 14.5;
    const YearEndFigures small = ComputeYearEndFigures(employee, under, false, FutaLastYear::no, spanish);
    ASSERT_EQ(small.warnings.size(), 1u);
    EXPECT_EQ(small.warnings[0],
              "Los salarios en efectivo de 2026, $1,000.00, no llegan a los $3,000.00 a partir de los cuales se "
              "adeudan el Seguro Social y el Medicare de un empleado dom\u00e9stico, as\u00ed que no se adeuda "
              "nada: devuelva al empleado los $62.00 de Seguro Social y los $14.50 de Medicare retenidos ($76.50 en "
              "total); tampoco se adeudan las partes del empleador ($76.50). Las casillas 3 a 6 del Form W-2 se "
              "dejan en blanco.");
    EXPECT_NE(small.notes[0].find("Datos del empleador: no."), std::string::npos) << small.notes[0];

    const auto startsWith = [](const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; };
    EXPECT_TRUE(startsWith(DocumentCsv(en), "Label,Value\r\nEmployer,not given (File")) << DocumentCsv(en);
    EXPECT_TRUE(startsWith(PaymentRegisterCsv(employee, entries), "Date,Month,Day,Gross pay,"));
    EXPECT_TRUE(startsWith(PaymentRegisterCsv(employee, entries, WordsOf(TextLanguage::Spanish)),
                           "Fecha,Mes,D\u00eda,Salario bruto,"));
}

// Why a household's employee file is left out reads in the language asked for, as does the
// warning of bytes ignored after an employee file's first 29,564; English stays the default.
TEST_F(Translation, WhyAHouseholdsEmployeeFileIsLeftOutInTheLanguageGiven)
{
    EnglishProgram();
    const std::string folder = TemporaryFolderForThisRun("household-words");
    EmployeeFile rosa;
    rosa.employee = Rosa();
    std::vector<uint8_t> bytes = EncodeWholeEmployeeFile(rosa);
    const std::string tail = "not an extension";
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    const auto write = [&folder](const std::string& name, const std::string& contents) {
        std::ofstream(folder + "/" + name, std::ios::binary) << contents;
    };
    write("rosa.empy", std::string(bytes.begin(), bytes.end()));
    write("short.empy", "not an employee file");
    HouseholdPayrollYear year;
    year.year = 2026;
    year.employeeFiles = {"rosa.empy", "gone.empy", "short.empy"};
    const FSSpec household{folder, "casey.kphousehold"};

    const HouseholdEmployees es = ReadHouseholdEmployees(household, year, WordsOf(TextLanguage::Spanish));
    ASSERT_EQ(es.members.size(), 3u);
    ASSERT_NE(es.members[0].document, nullptr) << "the first 29,564 bytes are read";
    ASSERT_EQ(es.ignoredTails.size(), 1u);
    EXPECT_EQ(es.ignoredTails[0], "rosa.empy: se pas\u00f3 por alto parte del archivo del empleado: los 16 bytes que "
                                  "siguen a los primeros 29,564 no son una extensi\u00f3n v\u00e1lida (no empiezan "
                                  "con su encabezado), as\u00ed que se pasaron por alto");
    EXPECT_EQ(es.members[1].problem, "no hay ning\u00fan archivo con ese nombre");
    EXPECT_EQ(es.members[2].problem.rfind("no es un archivo de empleado: ", 0), 0u) << es.members[2].problem;

    const HouseholdEmployees en = ReadHouseholdEmployees(household, year);
    ASSERT_EQ(en.ignoredTails.size(), 1u);
    EXPECT_EQ(en.ignoredTails[0], "rosa.empy: some of the employee file was ignored: the 16 bytes after the first "
                                  "29,564 are not a valid extension (they do not begin with its header), so they were "
                                  "ignored");
    EXPECT_EQ(en.members[1].problem, "there is no file of that name");
    EXPECT_EQ(en.members[2].problem.rfind("it is not an employee file: ", 0), 0u) << en.members[2].problem;
}

// The household's own warnings and notes and its employees' year-end warnings follow the
// language asked for; the figures, the names and the files do not change with it, and English
// stays the default (the command line's exports).
TEST_F(Translation, HouseholdWarningsInTheLanguageGiven)
{
    EnglishProgram();
    const Wording spanish = WordsOf(TextLanguage::Spanish);
    // Nothing withheld from Rosa's 3,500.00 of February: her boxes 4 and 6 are warned of.
    EmployeeType employee = Rosa();
    employee.ssEmployeeRate = employee.ssEmployerRate = 0.062;
    employee.medicareEmployeeRate = employee.medicareEmployerRate = 0.0145;
    employee.ssWageBase = 184500;
    PayrollEntryType entries[MAX_PAYROLL_ENTRIES]{}; // the 50 slots a document is loaded from
    entries[0].month = 2;
    entries[0].day = 6;
    entries[0].grossPay = 3500;
    employee.numPayrollEntries = 1;
    PayrollDocument rosa;
    LoadDocument(rosa, employee, entries, nullptr, false, nullptr);
    // California in 2025 has a credit reduction; Rosa's file is of 2026, one file is missing,
    // no state wage base is given and last year's FUTA answer is not known.
    HouseholdYearSetup setup;
    setup.year = 2025;
    setup.state = "CA";
    setup.futaLastYear = FutaLastYear::yes;
    const std::vector<HouseholdMember> members = {{"rosa.empy", &rosa, ""}, {"gone.empy", nullptr, "no such file"}};
    const HouseholdFigures en = ComputeHouseholdFigures(setup, members);
    const HouseholdFigures es = ComputeHouseholdFigures(setup, members, spanish);
    EXPECT_EQ(es.line26, en.line26);
    EXPECT_EQ(es.w3.box1, en.w3.box1);
    const std::vector<std::string> expected = {
        "Falta el archivo de empleado gone.empy (no such file): queda excluido de todas las cifras de este hogar.",
        "Rosa Mart\u00ednez (rosa.empy): el a\u00f1o de n\u00f3mina del archivo de empleado es \u00ab2026\u00bb, no "
        "2025; sus pagos se cuentan en 2025.",
    };
    ASSERT_GE(es.warnings.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(es.warnings.begin(), es.warnings.begin() + 2), expected);
    // Rosa's own warnings, in the words of her year-end summary in Spanish, under her name.
    const YearEndFigures rosaYear = ComputeYearEndFigures(employee, entries, false, FutaLastYear::yes, spanish);
    ASSERT_FALSE(rosaYear.warnings.empty());
    EXPECT_EQ(es.warnings[2], "Rosa Mart\u00ednez: " + rosaYear.warnings[0]);
    EXPECT_EQ(es.warnings[2].rfind("Rosa Mart\u00ednez: El Seguro Social retenido (casilla 4, $0.00)", 0), 0u)
        << es.warnings[2];
    EXPECT_EQ(es.warnings.back(),
              "No se indica la base salarial sujeta al impuesto estatal del hogar para 2025, as\u00ed que ning\u00fan "
              "salario est\u00e1 sujeto al impuesto del estado y la l\u00ednea 14 es 0.00.");
    ASSERT_EQ(es.notes.size(), 2u);
    EXPECT_EQ(es.notes[1], "CA es un estado con reducci\u00f3n del cr\u00e9dito para 2025 (1.2 %): se usa la Section B, "
                           "y la l\u00ednea 23 se reduce en esa tasa de los salarios sujetos al impuesto FUTA.");
    // The same in English by default, word for word as before.
    ASSERT_EQ(en.warnings.size(), es.warnings.size());
    EXPECT_EQ(en.warnings[0], "The employee file gone.empy is missing (no such file): it is left out of every figure "
                              "of this household.");
    EXPECT_EQ(en.warnings.back(), "The household's state taxable wage base for 2025 is not given, so no wages are "
                                  "taxable for the state and line 14 is 0.00.");

    // A year whose figures are not known, and a quarter answer not known, in Spanish too.
    setup.year = 2031;
    setup.futaLastYear = FutaLastYear::notKnown;
    const HouseholdFigures unknown = ComputeHouseholdFigures(setup, {members[0]}, spanish);
    EXPECT_EQ(unknown.warnings.back(), "Esta versi\u00f3n de Kestova Payroll no conoce las cifras oficiales de 2031, "
                                       "as\u00ed que se omite el Schedule H.");
    setup.year = 2026;
    setup.state = "NY";
    entries[0].grossPay = 500;
    LoadDocument(rosa, employee, entries, nullptr, false, nullptr);
    const HouseholdFigures small = ComputeHouseholdFigures(setup, {members[0]}, spanish);
    ASSERT_FALSE(small.warnings.empty());
    EXPECT_EQ(small.warnings.back(),
              "Ning\u00fan trimestre natural de 2026 tuvo $1,000.00 de salarios en efectivo pagados a todos los "
              "empleados dom\u00e9sticos, y no se sabe si alguno de 2025 los tuvo: se omite el impuesto FUTA. "
              "Indique la respuesta en el a\u00f1o del hogar.");
    EXPECT_EQ(small.notes[0].rfind("El impuesto FUTA se calcula con las contribuciones estatales del hogar", 0), 0u);
}
