// Every test program speaks English as the program does: its plural forms ("1 line of …" from
// "%n lines of …") come from the English translation, loaded before the tests run.
#include <QCoreApplication>
#include <QTranslator>

namespace {

void loadEnglishPlurals()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral("vantrel_en"), QStringLiteral(VANTREL_TRANSLATIONS_BUILT)))
        QCoreApplication::installTranslator(english);
    else
        qFatal("the English plural forms are not built in %s", VANTREL_TRANSLATIONS_BUILT);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadEnglishPlurals)
