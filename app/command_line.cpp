/*
 * Turns the program's arguments into a CommandLine value and does the work that needs no window:
 * finding the starting folder, testing for a display and converting color files. A start goes
 * through chosenLanguage first, because the parser's texts are translated while its options are
 * being built, and then through parseCommandLine, which settles on one action. Import and Export
 * go on to runConversion, a window to startPlace, which may create the library on the way. Results
 * go to standard output and messages to standard error, so a piped result stays free of notes. No
 * state is kept between calls; everything passes through the CommandLine value.
 */
#include "command_line.h"

#include "color_formats.h"
#include "languages.h"
#include "settings.h"
#include "file_names.h"
#include "file_services.h"
#include "palette_files.h"
#include "text_codec.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

// Returns 1 so that a caller can report and leave in one statement. Notes that do not stop the
// work use it too and drop the result. Newlines become spaces, which keeps a message to one line.
int fail(const QString &message)
{
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
    return 1;
}

// Why standard output took no more, as the system says it (a full disk, a closed pipe).
QString writeFailure()
{
    // Read before anything else, because the translation and string calls below may change errno.
    // For the same reason this has to be called straight after the write that failed.
    const int number = errno;
    return QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
        .arg(number ? QString::fromLocal8Bit(std::strerror(number)) : QCoreApplication::translate("CommandLine", "it is closed"));
}

// The flush is part of the test: stdio buffers its output, so a full disk may show only when the
// buffer is written. Without it a lost result could still end in exit code 0.
bool writeOut(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) && std::fflush(stdout) == 0;
}

} // namespace

namespace {

// The number of single-character edits from one name to another (Levenshtein).
qsizetype editDistance(QStringView a, QStringView b)
{
    // One row of the distance table is enough. After pass i, row[j] is the distance from the first
    // i characters of a to the first j of b; the extra entry is for the empty prefix, and before
    // the first pass row[j] is j insertions.
    QList<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's entry for j - 1, which the inner loop has already overwritten
        // by the time it is needed.
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            // The three candidates drop a character of a, insert one of b, or replace one (free
            // when they are equal). Two swapped letters cost two edits: "improt" to "import" gives
            // 2, just within the limit used in meant().
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// One of the program's own options that an unknown one is a slip of the keys for, if any.
QString meant(const QString &unknown, const QList<QCommandLineOption> &options)
{
    for (const QCommandLineOption &option : options) {
        for (const QString &name : option.names()) {
            // Names under four letters are passed over, since two edits would turn "h" into almost
            // any short word. The first name within two edits is taken, in the order of the list,
            // without a search for a nearer one.
            if (name.size() >= 4 && editDistance(unknown, name) <= 2)
                return name;
        }
    }
    return QString();
}

} // namespace

QStringList commandArguments(int argc, char *argv[], int handedOver)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // The name at index 0 stays because the parser takes the first entry for the program and
        // skips it. With handedOver 1, {name, mode, "--pick"} becomes {name, "--pick"}.
        if (i == 0 || i > handedOver)
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

QString chosenLanguage(const QStringList &arguments)
{
    // Searched by hand, as no parser exists yet. The code is returned as it was typed;
    // parseCommandLine later refuses one that is not known. A "--lang" at the very end has no
    // value and falls through to the settings.
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        if (arguments[k] == u"--lang" && k + 1 < arguments.size())
            return arguments[k + 1];
        // The prefix "--lang=" is seven characters long, so "--lang=de" gives "de".
        if (arguments[k].startsWith(QStringLiteral("--lang=")))
            return arguments[k].sliced(7);
    }
    Settings settings;
    settings.read();
    return settings.language();
}

// Built from the list of formats itself, so that the help for --format follows any change to that
// list.
QString pickFormatWords()
{
    QStringList words;
    for (const ColorFormats::Format format : ColorFormats::allFormats)
        words << ColorFormats::key(format);
    return words.join(QStringLiteral(", "));
}

// The checks run in a fixed order and the first that applies settles the action: parse errors, an
// unknown language, help, version, picking, conversions, and last the window. So --help beside a
// well-formed --export shows the help and converts nothing.
CommandLine parseCommandLine(const QStringList &arguments, OtherOptions others)
{
    QCommandLineParser parser;
    // "-platform", "-style": Qt's options are words after one dash, never letters run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Pick HTML color codes from color lists and generated palettes."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("CommandLine", "Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QCoreApplication::translate("CommandLine", "Show the version."));
    const QCommandLineOption importOption(QStringLiteral("import"),
                                          QCoreApplication::translate("CommandLine",
                                                                      "Write FILE (a GIMP, Krita, JASC or Paint.NET palette, Photoshop "
                                                                      "swatches, a stylesheet or any text, an Adobe Swatch Exchange "
                                                                      "file, design tokens, any other palette the manual lists, or a "
                                                                      "picture: its dominant colors) to standard output as a color list."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption exportOption(QStringLiteral("export"),
                                          //: FORMAT's words follow: gpl, css, … or tailwind.
                                          QCoreApplication::translate("CommandLine", "Write the colors of LIST (a color list, or any file --import "
                                                                                     "reads) to standard output in FORMAT: %1. xcode makes a "
                                                                                     "folder instead: --export xcode LIST NAME.xcassets.")
                                              .arg(Palettes::formatWords()),
                                          QStringLiteral("FORMAT"));
    const QCommandLineOption pickOption(QStringLiteral("pick"),
                                        QCoreApplication::translate("CommandLine", "Pick a color from the screen (no main window) and write it "
                                                                                   "to standard output and the clipboard; exit 1 when cancelled. "
                                                                                   "Bind \"vantrel --pick\" to a key in your desktop's keyboard "
                                                                                   "settings."));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          //: WORD's choices follow: hex, hashhex, … or a copy format's name.
                                          QCoreApplication::translate("CommandLine", "With --pick: write the color as WORD: %1, or the name of "
                                                                                     "one of your copy formats (Clip's format without it).")
                                              .arg(pickFormatWords()),
                                          QStringLiteral("WORD"));
    // The help lists the options in the order they are added here.
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(importOption);
    parser.addOption(exportOption);
    parser.addOption(pickOption);
    parser.addOption(formatOption);
    const QCommandLineOption langOption(QStringLiteral("lang"),
                                        QCoreApplication::translate("CommandLine", "Speak the language CODE (%1) instead of the one "
                                                                                   "chosen in the settings or the system's.")
                                            .arg(Languages::codes()),
                                        QStringLiteral("CODE"));
    parser.addOption(langOption);
    const QCommandLineOption library(QStringLiteral("library"),
                                     QCoreApplication::translate("CommandLine", "Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first "
                                                    "use with a copy of the sample lists."));
    parser.addOption(library);
    // This only describes the argument for the help. The parser accepts any number of positional
    // arguments, so the count is checked below for each action.
    parser.addPositionalArgument(QStringLiteral("FOLDER | LIST"),
                                 QCoreApplication::translate("CommandLine", "Work in FOLDER, or in the folder of the color list LIST and show it "
                                                "first (with --export: the list to export)."),
                                 QStringLiteral("[FOLDER | LIST]"));

    CommandLine command;
    if (!parser.parse(arguments)) {
        // An option that is not the program's is Qt's where the window program's QApplication
        // will take it: help, the version and a window start leave it to the window's program,
        // which refuses what Qt does not take. A slip of the keys for one of the program's own
        // options, and anything else in a conversion, is refused here.
        const QStringList unknown = parser.unknownOptionNames();
        // The parser goes on past an option it does not know, so the known ones can still be asked
        // for after a failed parse.
        const bool conversion = parser.isSet(importOption) || parser.isSet(exportOption);
        // Qt's own words for unknown options, in the language it speaks.
        const QString unknownText = unknown.size() == 1
            ? QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.").arg(unknown.constFirst())
            : QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.").arg(unknown.join(QStringLiteral(", ")));
        // Any other mistake, such as an option without its value, gives a different error text.
        // Comparing with the sentence rebuilt above, in the parser's own translation context,
        // tells whether unknown options were the only trouble.
        const bool onlyUnknown = !unknown.isEmpty() && parser.errorText() == unknownText;
        // Qt's options are written with one dash; a slip is looked for among those with two.
        QString slip, slipped;
        for (const QString &name : unknown) {
            // The parser reports names without dashes or values, so the arguments are searched for
            // the form that was typed. "--exprt=css" counts as two dashes and "-style" does not.
            const bool twoDashes = std::any_of(arguments.cbegin(), arguments.cend(), [&name](const QString &argument) {
                return argument == QStringLiteral("--") + name || argument.startsWith(QStringLiteral("--") + name + u'=');
            });
            // Only the first slip is kept, together with the spelling that led to it, because the
            // message names one pair.
            if (twoDashes && slip.isEmpty()) {
                slip = meant(name, {importOption, exportOption, pickOption, formatOption, langOption, library, help, version});
                slipped = name;
            }
        }
        // An unknown option gets past this only when the caller hands options on, nothing else was
        // wrong, no conversion was asked for and no slip was found.
        if (others == OtherOptions::Refused || !onlyUnknown || conversion || !slip.isEmpty()) {
            command.action = CommandLine::Action::Error;
            command.text = parser.errorText();
            if (!slip.isEmpty())
                command.text = QCoreApplication::translate("CommandLine", "Unknown option '%1' (did you mean --%2?).").arg(slipped, slip);
            return command;
        }
        // Only the action is settled here and place stays empty: in "-style fusion" the parser
        // counts "fusion" as a positional argument, which would pass for a folder. The window's
        // program parses again after QApplication has taken out its own options.
        if (!parser.isSet(help) && !parser.isSet(version)) {
            command.action = CommandLine::Action::Window;
            return command;
        }
    }
    // Tested ahead of help and version, so an unknown code is an error beside --help as well.
    if (parser.isSet(langOption) && !Languages::isKnown(parser.value(langOption))) {
        command.action = CommandLine::Action::Error;
        command.text = QCoreApplication::translate("CommandLine", "unknown language \"%1\": %2").arg(parser.value(langOption), Languages::codes());
        return command;
    }
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Help;
        // "Usage: NAME [options]" (in Qt's words for the language), NAME as the program was
        // started (the parser's placeholder where no application is made): always "vantrel".
        command.text = parser.helpText();
        // Replaces the second word of the first line. In "Usage: foo [options]" nameStart is 7 and
        // nameEnd is 10. A missing space or line end gives -1 from indexOf, the test below fails,
        // and the text stays as it is.
        const qsizetype lineEnd = command.text.indexOf(u'\n');
        const qsizetype nameStart = command.text.indexOf(u' ') + 1;
        const qsizetype nameEnd = command.text.indexOf(u' ', nameStart);
        if (nameStart > 0 && nameEnd > nameStart && nameEnd < lineEnd)
            command.text.replace(nameStart, nameEnd - nameStart, QStringLiteral("vantrel"));
        return command;
    }
    if (parser.isSet(version)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(pickOption) || parser.isSet(formatOption)) {
        // A --format without --pick comes here too and fails on the last condition. The text is
        // filled in either way; the action says whether it is an error.
        const bool alone = !parser.isSet(importOption) && !parser.isSet(exportOption) && positional.isEmpty() && parser.isSet(pickOption);
        command.action = alone ? CommandLine::Action::Pick : CommandLine::Action::Error;
        command.format = parser.value(formatOption);
        command.text = parser.isSet(pickOption) ? QCoreApplication::translate("CommandLine", "--pick takes no file and no other command")
                                                : QCoreApplication::translate("CommandLine", "--format goes with --pick");
    } else if (parser.isSet(importOption) && parser.isSet(exportOption)) {
        command.action = CommandLine::Action::Error;
        command.text = QCoreApplication::translate("CommandLine", "--import and --export cannot be used together");
    } else if (parser.isSet(importOption)) {
        // The file is the option's own value, so any positional argument is one too many.
        command.action = positional.isEmpty() ? CommandLine::Action::Import : CommandLine::Action::Error;
        command.file = parser.value(importOption);
        command.text = QCoreApplication::translate("CommandLine", "--import takes one file and nothing else");
    } else if (parser.isSet(exportOption)) {
        command.format = parser.value(exportOption);
        // value(0) gives an empty string where there is no argument, and the count below then
        // makes this an error.
        command.file = positional.value(0);
        // A format of folders is made in the folder named after the list, not on standard output.
        const std::optional<Palettes::Format> format = Palettes::formatOfName(command.format);
        // An unknown format counts as no folder here and can still become an Export; runConversion
        // refuses it with the list of formats.
        const bool folder = format && Palettes::isFolder(*format);
        // "--export css LIST" has one positional argument, "--export xcode LIST NAME.xcassets" has
        // two. Any other count is an error.
        command.action = positional.size() == (folder ? 2 : 1) ? CommandLine::Action::Export : CommandLine::Action::Error;
        command.folder = positional.value(1);
        command.text = folder ? QCoreApplication::translate("CommandLine", "--export %1 takes a color list and the folder to make").arg(command.format)
                              : QCoreApplication::translate("CommandLine", "--export takes a format and one color list");
    } else if (positional.size() > 1) {
        // The message names the second argument, the first one that is too many.
        command.action = CommandLine::Action::Error;
        command.text = QCoreApplication::translate("CommandLine", "one folder or list at most: %1").arg(positional.at(1));
    } else {
        command.place = positional.value(0);
        command.library = parser.isSet(library);
    }
    return command;
}

// Gives the path alone, whether or not the folder exists; makeLibrary creates it.
QString libraryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantrel");
}

namespace {

// The sample lists: beside the installed program, then in the system's data folders, then where
// the build installs them.
QString samplesFolder(const QString &programPath)
{
    QStringList candidates;
    // For /usr/bin/vantrel this is /usr/share/vantrel/palettes.
    if (!programPath.isEmpty())
        candidates << QDir::cleanPath(QFileInfo(programPath).absolutePath() + QStringLiteral("/../share/vantrel/palettes"));
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // The standard locations include the user's own data folder. It is passed over because the
        // library being filled lies there and is no source of samples.
        if (QDir(data).absoluteFilePath(QStringLiteral("vantrel")) != QDir(libraryFolder()).absolutePath())
            candidates << data + QStringLiteral("/vantrel/palettes");
    }
    candidates << QStringLiteral(VANTREL_SAMPLES);
    for (const QString &candidate : std::as_const(candidates)) {
        // The first candidate that is a folder wins, whatever it holds. An empty result means none
        // was found.
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).canonicalPath();
    }
    return QString();
}

// A new library holds a copy of the samples; nothing is done to one that exists.
QString makeLibrary(const QString &programPath)
{
    const QString folder = libraryFolder();
    // Has to come before mkpath, which also succeeds for a folder that is already there;
    // afterwards a new library could not be told from an old one. An empty result means no error.
    if (QFileInfo::exists(folder))
        return QString();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("CommandLine", "cannot make the library folder %1").arg(folder);
    const QString samples = samplesFolder(programPath);
    // Without samples the library starts out empty, which is not an error.
    if (samples.isEmpty())
        return QString();
    for (const QString &name : QDir(samples).entryList({QStringLiteral("*.vtrl"), QStringLiteral("*.hlp")}, QDir::Files)) {
        // QFile::copy does not replace a file that exists. The first failure ends the copying and
        // becomes the start's error.
        if (!QFile::copy(samples + u'/' + name, folder + u'/' + name))
            return QCoreApplication::translate("CommandLine", "cannot copy the sample list %1 into %2").arg(name, folder);
    }
    return QString();
}

} // namespace

std::optional<QString> noDisplay(const QStringList &arguments)
{
    // The platform Qt will use: -platform NAME (or --platform, or joined by "="), else
    // QT_QPA_PLATFORM, else the session's, which needs its display.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Arguments override the environment, and the loop runs to the end, so the last platform given
    // counts.
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        for (const QString &option : {QStringLiteral("-platform"), QStringLiteral("--platform")}) {
            if (argument == option && k + 1 < arguments.size())
                platform = arguments[k + 1];
            else if (argument.startsWith(option + u'='))
                platform = argument.sliced(option.size() + 1);
        }
    }
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY");
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // Prefixes are compared, so "wayland-egl" is judged as wayland. Another named platform, such
    // as "offscreen", passes without either variable, and with no name one of the two is enough.
    const bool shown = platform.startsWith(QStringLiteral("xcb")) ? x11
                     : platform.startsWith(QStringLiteral("wayland")) ? wayland
                     : !platform.isEmpty() || x11 || wayland;
    if (shown)
        return std::nullopt;
    return QCoreApplication::translate("CommandLine", "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
}

StartPlace startPlace(const CommandLine &command, const QString &programPath)
{
    StartPlace place;
    if (!command.place.isEmpty()) {
        const QFileInfo info(command.place);
        if (!info.exists()) {
            place.error = QCoreApplication::translate("CommandLine", "%1: no such folder or file").arg(command.place);
        } else if (info.isDir()) {
            // The canonical path is absolute with links resolved, as StartPlace promises.
            place.folder = info.canonicalFilePath();
        } else if (info.suffix() == QStringLiteral("vtrl")) {
            // "lists/web.vtrl" gives the folder "lists" as an absolute path and the list "web".
            // The suffix is compared with case, so "web.VTRL" goes to the error below.
            place.folder = info.canonicalPath();
            place.list = info.completeBaseName();
        } else {
            place.error = QCoreApplication::translate("CommandLine", "%1: not a folder or a color list (*.vtrl)").arg(command.place);
        }
    } else if (command.library) {
        // The library has to be made first, because canonicalFilePath gives an empty string for a
        // folder that does not exist.
        place.error = makeLibrary(programPath);
        place.folder = QFileInfo(libraryFolder()).canonicalFilePath();
    } else {
        place.folder = FileServices::currentFolder();
    }
    // Execute permission on a folder is the right to enter it. The test is skipped after an
    // earlier error, whose message would otherwise be replaced.
    if (place.error.isEmpty() && ::access(FileNames::toBytes(place.folder).constData(), X_OK) != 0)
        place.error = QCoreApplication::translate("CommandLine", "%1: cannot be entered").arg(place.folder);
    return place;
}

namespace {

// A file's bytes as a shell tool reads them: "-" is standard input; a failure is the message
// "FILE: reason", as cat gives it.
std::optional<QByteArray> readInput(const QString &file, QString &failure)
{
    if (file == u"-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly)) {
            failure = QCoreApplication::translate("CommandLine", "%1: cannot be read").arg(u'-');
            return std::nullopt;
        }
        QByteArray bytes = in.readAll();
        // The size of standard input is unknown until it has been read, so the limit is applied
        // afterwards. Exactly maxImportBytes is still accepted.
        if (bytes.size() > PaletteFiles::maxImportBytes) {
            failure = QStringLiteral("-: ") + FileError::fromErrno(EFBIG).description;
            return std::nullopt;
        }
        return bytes;
    }
    const QFileInfo info(file);
    // Keeps out folders, devices and named pipes, where a read could wait without end. A missing
    // file passes this and the size test, and readAll then supplies the reason.
    if (info.exists() && !info.isFile()) {
        failure = QCoreApplication::translate("CommandLine", "%1: not a regular file").arg(file);
        return std::nullopt;
    }
    // Tested before reading, so a file over the limit is not loaded into memory.
    if (info.size() > PaletteFiles::maxImportBytes) {
        failure = file + QStringLiteral(": ") + FileError::fromErrno(EFBIG).description;
        return std::nullopt;
    }
    // Relative to the folder the command was given in.
    const ReadResult read = FileServices(FileServices::currentFolder()).readAll(file);
    // A read that broke off counts as a failure, so part of a file is not converted as if it were
    // the whole.
    if (!read.complete()) {
        failure = file + QStringLiteral(": ") + read.error.description;
        return std::nullopt;
    }
    return read.bytes;
}

// What --export reads as a color list as it stands: a color list or plain hex, standard input,
// or a file without an extension; any other file is imported first.
bool isColorListInput(const QString &file)
{
    return file == u"-" || QFileInfo(file).suffix().isEmpty() || Palettes::kindOf(file) == Palettes::Kind::ColorList;
}

// A file whose extension names no format, and whose first bytes are a picture's: Qt's image
// readers, in the window's program, decode it.
bool looksLikePicture(const QString &file)
{
    // Standard input cannot be looked at in advance: the bytes taken here would be missing when
    // readInput reads it.
    if (file == u"-" || Palettes::namesAFormat(file))
        return false;
    QFile in(file);
    // A file that cannot be opened is no picture here; the conversion meets the same failure and
    // reports it.
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = in.read(16);
    // Most picture formats begin with bytes that are not text. A BMP begins with the letters "BM",
    // which could pass for text, so it is tested by name.
    return !TextCodec::isText(head) || head.startsWith("BM");
}

// Colors written opaque are told on standard error; the export still succeeds.
void tellAlpha(const QString &note)
{
    if (!note.isEmpty())
        fail(note);
}

} // namespace

bool needsGuiLibraries(const CommandLine &command)
{
    // The file is opened only for a conversion, and only when its name has not already marked it
    // as a picture.
    const bool conversion = command.action == CommandLine::Action::Import || command.action == CommandLine::Action::Export;
    return command.action == CommandLine::Action::Window
        || (conversion && (Palettes::kindOf(command.file) == Palettes::Kind::Picture || looksLikePicture(command.file)));
}

// The action must be Import or Export, as anything but Import is handled as an export. Each
// failure returns at once with 1; notes about the colors come only after the result has been
// written.
int runConversion(const CommandLine &command, Palettes::PictureReader pictures)
{
    QString failure;
    if (command.action == CommandLine::Action::Import) {
        const std::optional<QByteArray> bytes = readInput(command.file, failure);
        if (!bytes)
            return fail(failure);
        const QString name = command.file == u"-" ? QCoreApplication::translate("CommandLine", "standard input") : QFileInfo(command.file).fileName();
        const PaletteFiles::Import imported = PaletteFiles::importBytes(name, *bytes, false, pictures);
        // No lines means that nothing could be used, so the message is the failure and standard
        // output stays empty.
        if (imported.lines.isEmpty())
            return fail(imported.message.text);
        if (!writeOut(imported.lines))
            return fail(writeFailure());
        // Lines left out are told, and the colors that were read still count.
        if (!imported.message.text.isEmpty())
            fail(imported.message.text);
        return 0;
    }
    const std::optional<Palettes::Format> format = Palettes::formatOfName(command.format);
    // The format is settled before any input is read, so a mistyped name is reported without
    // waiting for standard input.
    if (!format)
        return fail(QCoreApplication::translate("CommandLine", "unknown format \"%1\": %2").arg(command.format, Palettes::formatWords()));
    if (const QString why = Palettes::unwritable(*format); !why.isEmpty())
        return fail(why);
    std::optional<QByteArray> bytes = readInput(command.file, failure);
    if (!bytes)
        return fail(failure);
    QString name = QFileInfo(command.file).completeBaseName();
    // Any palette --import reads is exported as that import's color list.
    if (!isColorListInput(command.file)) {
        // From here on the bytes are a color list whatever the file was, and the code below needs
        // no second path for other palettes.
        const PaletteFiles::Import imported = PaletteFiles::importBytes(QFileInfo(command.file).fileName(), *bytes, false, pictures);
        if (imported.lines.isEmpty())
            return fail(imported.message.text);
        bytes = imported.lines;
        name = Palettes::withoutFormatExtension(QFileInfo(command.file).fileName());
    }
    // A GIMP palette is written out as the list is read.
    if (*format == Palettes::Format::Gpl) {
        // The function returns a count of colors, so the callback records a failed write in this
        // variable.
        bool written = true;
        const qsizetype colors = Palettes::writeGimpPaletteOfList(*bytes, name, [&written](QByteArrayView piece) {
            written = std::fwrite(piece.data(), 1, size_t(piece.size()), stdout) == size_t(piece.size());
            return written;
        });
        // Tested before the count, since a write that failed may have cut the count short and a
        // full disk must not be reported as a list without colors.
        if (!written || std::fflush(stdout) != 0)
            return fail(writeFailure());
        if (colors == 0)
            return fail(PaletteFiles::noColorsText(command.file));
        tellAlpha(Palettes::alphaNoteOfList(*format, *bytes));
        return 0;
    }
    const QString text = TextCodec::decodeText(*bytes);
    const Palettes::ListColors colors = Palettes::colorsOf(text);
    // A list without colors is a failure here too, and not an empty export.
    if (colors.entries.isEmpty())
        return fail(PaletteFiles::noColorsText(command.file));
    if (Palettes::isFolder(*format)) {
        // The folder is taken relative to the one the command was given in. Nothing goes to
        // standard output, so there is no flush to test, and the error names the folder.
        const FileError error = FileServices(FileServices::currentFolder()).writeFolder(command.folder, Palettes::folderFiles(*format, colors.entries));
        if (error.failed())
            return fail(command.folder + QStringLiteral(": ") + error.description);
        tellAlpha(Palettes::exportNote(*format, colors.entries));
        return 0;
    }
    // Only design tokens take the list's title.
    const QString title = *format == Palettes::Format::Tokens ? Palettes::titleOf(text) : QString();
    if (!writeOut(Palettes::exported(*format, colors, title, name)))
        return fail(writeFailure());
    tellAlpha(Palettes::exportNote(*format, colors.entries));
    return 0;
}
