#pragma once

#include <QString>

// The language Vantrel speaks: the system's (as Qt reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG),
// or one chosen in the settings or with --lang (core/languages.h lists them).
namespace Language {

// Installs the translations for the language ("" for the system's) in the running application:
// the English plural forms always, then Vantrel's own and Qt's for the language where they are.
// Gives the language taken ("en" where there is none of Vantrel's for it).
QString install(const QString &code);

} // namespace Language
