// Every test program speaks as the program does: English, with its plural forms ("1 line of …"
// from "%n lines of …"), or the language VANTREL_TEST_LANGUAGE names (the translations' runs of
// the window tests). The translations are loaded before the tests run, as the program loads them.
#include "language.h"

#include <QCoreApplication>

namespace {

void loadLanguage()
{
    const QString code = qEnvironmentVariable("VANTREL_TEST_LANGUAGE", QStringLiteral("en"));
    if (Language::install(code) != code)
        qFatal("the translation \"%s\" is not built", qPrintable(code));
    if (code == u"en" && !QCoreApplication::translate("PaletteFiles", "%n lines of %1 are not colors: %2.", nullptr, 1).startsWith(u"1 line of"))
        qFatal("the English plural forms are not built");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadLanguage)
