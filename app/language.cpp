#include "language.h"

#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace Language {

namespace {

// Beside the programs: the build's translations/ (its programs are in app/), or the installed
// share/vantrel/translations (bin/vantrel, libexec/vantrel/vantrel-gui), else where the
// installation was meant to be.
QString translationsFolder()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString &relative : {QStringLiteral("../translations"), QStringLiteral("../share/vantrel/translations"),
                                    QStringLiteral("../../share/vantrel/translations")}) {
        if (programs.exists(relative + QStringLiteral("/vantrel_en.qm")))
            return programs.absoluteFilePath(relative);
    }
    return QStringLiteral(VANTREL_TRANSLATIONS);
}

bool load(const QString &file, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString install(const QString &code)
{
    const QString folder = translationsFolder();
    load(QStringLiteral("vantrel_en"), folder);
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    // The first of the user's languages that Vantrel speaks.
    for (const QString &language : locale.uiLanguages()) {
        const QString name = QLocale(language).name();
        if (name.startsWith(QStringLiteral("en")))
            return QStringLiteral("en");
        for (const QString &candidate : {name, name.section(u'_', 0, 0)}) {
            if (Languages::isKnown(candidate) && load(QStringLiteral("vantrel_") + candidate, folder)) {
                load(QStringLiteral("qtbase_") + candidate, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                    || load(QStringLiteral("qtbase_") + candidate.section(u'_', 0, 0), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
                return candidate;
            }
        }
    }
    return QStringLiteral("en");
}

} // namespace Language
