#pragma once

#include <QString>

// The languages Vantrel speaks, as the Language menu and --lang offer them.
namespace Languages {

struct Choice
{
    const char *code; // "" for the system's
    const char *name; // in its own language
};
inline constexpr Choice choices[] = {
    {"", "System"}, {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}, {"pt_BR", "Português (Brasil)"}, {"ja", "日本語"},
};

// Whether a code is one of the choices ("" is).
bool isKnown(const QString &code);
// "de, en, es, fr, ja or pt_BR" for messages and the help.
QString codes();

} // namespace Languages
