#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// How `vantrel`, which loads Qt Core alone, hands over to `vantrel-gui`, the program with the GUI
// libraries, for what needs them: it runs it in its own place (execv) with one of these first,
//   vantrel-gui --window PROGRAM ARGUMENTS...   the window
//   vantrel-gui --convert ARGUMENTS...          a conversion that reads a picture
// where ARGUMENTS are the user's own, Qt's options among them, which QApplication takes, and
// PROGRAM is the path of `vantrel`, from which the sample lists are found. Started without either
// (the menu entry runs it so), `vantrel-gui` makes the window or the picker itself and runs
// `vantrel` in its place for anything else.
namespace Handover {

inline constexpr char windowMode[] = "--window";
inline constexpr char convertMode[] = "--convert";
inline constexpr char guiProgram[] = "vantrel-gui";
inline constexpr char commandProgram[] = "vantrel";

// The other program, named `name`: beside this one in `folder` (the build), else where it is
// installed, `installed` relative to that folder.
inline QString otherProgram(const QString &folder, const char *name, const char *installed)
{
    const QString beside = folder + u'/' + QLatin1StringView(name);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(folder + u'/' + QLatin1StringView(installed));
}

// Runs program in this process's place with the arguments (argument 0 first, a null last);
// returns only when it cannot, with the exit status to give.
inline int runInstead(const QByteArray &program, char *const arguments[])
{
    ::execv(program.constData(), arguments);
    std::fprintf(stderr, "vantrel: cannot run %s: %s\n", program.constData(), std::strerror(errno));
    return 2;
}

} // namespace Handover
