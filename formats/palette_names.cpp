// The names that exports give colors: CSS custom properties and Tailwind theme colors.
#include "palette_lines.h"

#include "color_formats.h"
#include "written_value.h"

#include <QSet>

#include <algorithm>

namespace Palettes {

namespace {

// Lower-case letters, digits and hyphens of a text, a hyphen where anything else stood; letters
// of every script unless asciiOnly.
QString nameMadeOf(const QString &description, bool asciiOnly)
{
    // Lower case as Qt has it where a character is not ASCII (a capital dotted I becomes an i).
    const bool ascii = std::all_of(description.cbegin(), description.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString lower = ascii ? description : description.toLower();
    QString name(lower.size() * 2, Qt::Uninitialized);
    QChar *out = name.data();
    const QChar *const start = out;
    bool gap = false;
    for (const QChar c : lower) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + (u'a' - u'A'));
        const bool kept = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-'
                       || (!asciiOnly && u >= 0x80 && c.isLetterOrNumber());
        if (kept) {
            if (gap && out != start)
                *out++ = QChar(u'-');
            *out++ = QChar(u);
            gap = false;
        } else {
            gap = true;
        }
    }
    qsizetype first = 0, last = out - start;
    while (first < last && start[first] == u'-')
        ++first;
    while (last > first && start[last - 1] == u'-')
        --last;
    name.resize(last);
    name.remove(0, first);
    return name;
}

} // namespace

QStringView nameOf(const Entry &entry)
{
    return WrittenValue::split(entry.description, entry.color).name;
}

QString propertyName(const QString &description)
{
    return nameMadeOf(description, false);
}

QString asciiName(QStringView description)
{
    QString plain;
    for (const QChar c : description.toString().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return nameMadeOf(plain, true);
}

QString tailwindName(const QString &description)
{
    QStringView rest(description);
    if (rest.startsWith(u"--color-"))
        rest = rest.sliced(8);
    return asciiName(rest);
}

QString codeName(const QString &words, NameCase nameCase, const std::initializer_list<const char *> &keywords)
{
    if (words.isEmpty())
        return words;
    QString name;
    if (nameCase == NameCase::Camel) {
        bool capital = false;
        for (const QChar c : words) {
            if (c == u'-') {
                capital = true;
                continue;
            }
            name += capital ? c.toUpper() : c;
            capital = false;
        }
    } else {
        name = words;
        if (nameCase == NameCase::Snake)
            name.replace(u'-', u'_');
    }
    const bool keyword = std::any_of(keywords.begin(), keywords.end(), [&](const char *word) { return name == QLatin1String(word); });
    // No name starts with a digit or is a word of the language: both take "color" before them.
    if (keyword || name.front().isDigit()) {
        const QString prefix = QStringLiteral("color");
        if (nameCase == NameCase::Camel)
            name = prefix + name.front().toUpper() + name.sliced(1);
        else
            name = prefix + (nameCase == NameCase::Snake ? u'_' : u'-') + name;
    }
    return name;
}

QStringList uniqueNames(const QList<WrittenValue::Described> &described, QString (*rule)(const QString &), QStringView separator)
{
    QStringList names;
    names.reserve(described.size());
    // Views of the names given: a name's characters stay where they are while the list grows.
    QSet<QStringView> taken;
    taken.reserve(described.size());
    for (qsizetype n = 0; n < described.size(); ++n) {
        QString name = rule(described[n].name.toString());
        if (name.isEmpty())
            name = rule(QStringLiteral("color ") + QString::number(n + 1));
        const QString base = name;
        for (int repeat = 2; taken.contains(name); ++repeat)
            name = base + separator.toString() + QString::number(repeat);
        names << std::move(name);
        taken.insert(names.last());
    }
    return names;
}

QList<WrittenValue::Described> describedOf(const QList<Entry> &entries)
{
    QList<WrittenValue::Described> described;
    described.reserve(entries.size());
    for (const Entry &entry : entries)
        described.append(WrittenValue::split(entry.description, entry.color));
    return described;
}

QList<CodeColor> codeColors(const QList<Entry> &entries, QString (*rule)(const QString &), QStringView separator)
{
    const QList<WrittenValue::Described> described = describedOf(entries);
    const QStringList names = uniqueNames(described, rule, separator);
    QList<CodeColor> colors;
    colors.reserve(entries.size());
    for (qsizetype n = 0; n < entries.size(); ++n)
        colors.append({names[n], entries[n].color, described[n].alpha, printable(described[n].name.toString())});
    return colors;
}

QByteArray fraction(double value)
{
    return QByteArray::number(value, 'g', 4);
}

namespace {

// name, or name followed by "-" and digits.
bool isOrRepeats(QStringView property, QStringView name)
{
    if (name.isEmpty() || !property.startsWith(name))
        return false;
    const QStringView rest = property.sliced(name.size());
    return rest.isEmpty()
        || (rest.size() > 1 && rest.front() == u'-'
            && std::all_of(rest.begin() + 1, rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
}

// A name an export gives a color whose description gives none: "color-N" (N its place), and that
// followed by "-2", "-3" … where another color took it first.
bool isPlaceName(QStringView property)
{
    if (!property.startsWith(u"color-"))
        return false;
    const QStringView rest = property.sliced(6);
    const qsizetype dash = rest.indexOf(u'-');
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return dash < 0 ? digits(rest) : digits(rest.first(dash)) && digits(rest.sliced(dash + 1));
}

} // namespace

bool isNamedAfter(QStringView property, const QString &noted, std::optional<QRgb> color)
{
    const QString description = (color ? WrittenValue::split(noted, *color).name : ColorFormats::withoutNotes(noted)).toString();
    const QString css = propertyName(description);
    if (isOrRepeats(property, css) || (css.isEmpty() && isPlaceName(property)))
        return true;
    if (!property.startsWith(u"color-"))
        return false;
    // Accents make the only difference between the two names, but for a "--color-" the Tailwind
    // name leaves out.
    const bool ascii = std::all_of(description.cbegin(), description.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString tailwind = ascii && !description.startsWith(u"--color-") ? css : tailwindName(description);
    const QStringView rest = property.sliced(6);
    return isOrRepeats(rest, tailwind) || (tailwind.isEmpty() && isPlaceName(rest));
}

} // namespace Palettes
