#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Parsed before anything of the GUI exists, so that the help,
// the version, the conversions and every error work without a display.
struct CommandLine
{
    enum class Action { Window, Help, Version, Import, Export, Error };

    Action action = Action::Window;
    QString text;   // the help or version text to print, or the error
    QString file;   // --import's file, --export's list
    QString format; // --export's format
};

CommandLine parseCommandLine(const QStringList &arguments);

// Runs --import or --export: the result on standard output, 0; or a one-line message on
// standard error, 1.
int runConversion(const CommandLine &command);
