// Writes the manual page from its template, with the formats as the table of formats gives them:
// man_page TEMPLATE OUTPUT. Run when the program is built, so that the manual names the formats
// the program reads and writes.
#include "palette_formats.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// "\fBgpl\fR (GIMP palette), … or \fBtailwind\fR (Tailwind CSS theme)".
QString exportWords()
{
    QStringList words;
    for (const Palettes::Format format : Palettes::exportFormats())
        words << QStringLiteral("\\fB") + Palettes::name(format) + QStringLiteral("\\fR (") + Palettes::title(format) + u')';
    return words.first(words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + words.last();
}

// A paragraph a format: its title, its extensions, whether it is read and how it is written.
QString formats()
{
    QStringList paragraphs;
    for (const Palettes::FileFormat &format : Palettes::fileFormats()) {
        QStringList extensions;
        for (const QString &extension : QString::fromLatin1(format.extensions).split(u' '))
            extensions << QStringLiteral("\\fI*.") + extension + QStringLiteral("\\fR");
        QString uses = format.reads ? QStringLiteral("Read") : QStringLiteral("Read as a stylesheet");
        if (format.writes)
            uses += QStringLiteral("; written by \\fB\\-\\-export ") + QString::fromLatin1(format.word) + QStringLiteral("\\fR");
        paragraphs << QStringLiteral(".TP\n.B ") + QString::fromLatin1(format.title) + u'\n' + extensions.join(QStringLiteral(", "))
                          + QStringLiteral(". ") + uses + u'.';
    }
    return QStringLiteral("The files \\fB\\-\\-import\\fR and the editor's Import read, and the formats "
                          "\\fB\\-\\-export\\fR and the editor's Export write; a file is read by its extension.\n")
        + paragraphs.join(u'\n');
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: man_page TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "man_page: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    page.replace(QStringLiteral("@EXPORT_WORDS@"), exportWords());
    page.replace(QStringLiteral("@FORMATS@"), formats());
    return out.write(page.toUtf8()) >= 0 && out.flush() ? 0 : 1;
}
