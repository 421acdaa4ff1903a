/*
 * Answers from the one table of choices both which language codes are accepted and how a message
 * lists them.
 */
#include "languages.h"

#include <QStringList>

#include <algorithm>

namespace Languages {

bool isKnown(const QString &code)
{
    return std::any_of(std::begin(choices), std::end(choices), [&](const Choice &choice) { return code == QString::fromUtf8(choice.code); });
}

QString codes()
{
    QStringList all;
    for (const Choice &choice : choices) {
        // The empty code has no text to list.
        if (*choice.code)
            all << QString::fromUtf8(choice.code);
    }
    all.sort();
    return all.first(all.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + all.last();
}

} // namespace Languages
