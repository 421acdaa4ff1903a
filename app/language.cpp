#include "language.h"

#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
            const QString ours = QStringLiteral("vantrel_") + candidate;
            if (Languages::isKnown(candidate) && QFile::exists(folder + u'/' + ours + QStringLiteral(".qm"))) {
                // Qt's first, so that the program's own texts, looked up far more often, are
                // found in the translator asked first.
                const QString qts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
                load(QStringLiteral("qtbase_") + candidate, qts) || load(QStringLiteral("qtbase_") + candidate.section(u'_', 0, 0), qts);
                if (load(ours, folder))
                    return candidate;
            }
        }
    }
    return QStringLiteral("en");
}

} // namespace Language
