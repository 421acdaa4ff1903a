#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "palette_formats.h"

// What the command line asks for. Parsed before anything of the GUI exists, so that the help,
// the version, the conversions and every error work without a display.
struct CommandLine
{
    enum class Action { Window, Help, Version, Import, Export, Pick, Error };

    Action action = Action::Window;
    QString text;   // the help or version text to print, or the error
    QString file;   // --import's file, --export's list
    QString format; // --export's format, --pick's (a copy format's word or name; "" for Clip's)
    QString folder; // the folder --export of a folder format makes
    // For the window: the folder or list named (a list shows first), and --library. A folder or
    // list named goes before --library, so that the menu entry opens the list a file manager
    // hands it.
    QString place;
    bool library = false;
};

// What an option the program does not know is: refused, or, where the window's program will
// hand the arguments to QApplication first, handed on (vantrel itself).
enum class OtherOptions { Refused, HandedOn };

// Where the window starts: the folder to work in (an absolute path, links resolved) and the list
// to show first ("" for the first in name order).
struct StartPlace
{
    QString folder;
    QString list;
    QString error; // one line, when the place cannot be used
};

// The folder or list named on the command line, or the library (created on first use with a copy
// of the sample lists found from programPath; an existing one is never touched), or the current
// folder.
StartPlace startPlace(const CommandLine &command, const QString &programPath);

// The user's own lists: $XDG_DATA_HOME/vantrel.
QString libraryFolder();

CommandLine parseCommandLine(const QStringList &arguments, OtherOptions others = OtherOptions::Refused);
// The language the arguments ask for (--lang CODE), else the one the settings keep ("" for the
// system's): read before the command line itself, whose help speaks it.
QString chosenLanguage(const QStringList &arguments);
// --pick's words for the forms of a color: "hex, hashhex, rgb, …".
QString pickFormatWords();
// Why a window cannot open, before any is made: the platform Qt will use (-platform,
// QT_QPA_PLATFORM, else the session's) has no display. None where it has one.
std::optional<QString> noDisplay(const QStringList &arguments);
// The program's name and the user's arguments from main's, after the first `handedOver` ones
// after the name (what vantrel put before the user's arguments when it handed them over).
QStringList commandArguments(int argc, char *argv[], int handedOver = 0);

// Runs --import or --export: the result on standard output, 0; or a one-line message on
// standard error, 1. Pictures are imported where their reader is given.
int runConversion(const CommandLine &command, Palettes::PictureReader pictures = nullptr);

// What only the program with the GUI libraries does: the window, and the import of a picture
// (Qt Gui decodes it). The rest runs in the command line's own program, which loads Qt Core alone.
bool needsGuiLibraries(const CommandLine &command);
