// The entries of the documents module, for the command line: PDF rendering on the offscreen
// platform, the employer of an employee file, the words of a stub's language and whether stubs
// go two to a page. It needs Qt's
// GUI library and not its widgets, so a PDF made from the command line loads no more of Qt than
// a QPdfWriter program does.
#include <QGuiApplication>

#include "app/desktop_module.h"
#include "platform/bundle.h"
#include "platform/documents.h"
#include "files/household_employer.h"
#include "platform/settings.h"
#include "platform/translation.h"

extern "C" __attribute__((visibility("default"))) bool KestovaRenderPdf(const PrintableDocument* document,
                                                                        std::string* pdf)
{
    // A command line that succeeds prints nothing: Qt's notes about the environment (no runtime
    // folder, say) are no concern of the user's, and a failure is reported by the caller.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Whatever display the environment names, a PDF needs none.
    int argc = 3;
    char name[] = "kestova-payroll", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    QGuiApplication application(argc, argv);
    return RenderDocumentPdf(*document, pdf);
}

extern "C" __attribute__((visibility("default"))) void
KestovaReadEmployerDetails(const std::string* employeePath, const std::string* employeeName, int year,
                           EmployerDetails* details, FutaLastYear* futaLastYear)
{
    const EmployerOfEmployee employer = FindEmployerOfEmployee(*employeePath, *employeeName, year);
    *details = employer.details;
    *futaLastYear = employer.futaLastYear;
}

extern "C" __attribute__((visibility("default"))) void KestovaStubWording(TextLanguage language, Wording* words)
{
    // The command line speaks English; only the stub's words are looked up in its language,
    // from the program's translations as the window has them.
    InstallProgramTranslation(CFBundleCopyResourcesDirectory(CFBundleGetMainBundle()), TextLanguage::English);
    *words = WordsOf(language);
}

extern "C" __attribute__((visibility("default"))) bool KestovaReadTwoStubsPerPage()
{
    return ReadTwoStubsPerPage();
}

// The signatures above are the ones the program calls.
[[maybe_unused]] static constexpr RenderPdfFunction kRenderChecked = KestovaRenderPdf;
[[maybe_unused]] static constexpr ReadEmployerDetailsFunction kReadEmployerChecked = KestovaReadEmployerDetails;
[[maybe_unused]] static constexpr StubWordingFunction kStubWordingChecked = KestovaStubWording;
[[maybe_unused]] static constexpr ReadTwoStubsPerPageFunction kTwoStubsChecked = KestovaReadTwoStubsPerPage;
