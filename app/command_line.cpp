#include "command_line.h"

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

#include <cerrno>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
    return 1;
}

bool writeOut(const QByteArray &bytes)
{
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) && std::fflush(stdout) == 0;
}

} // namespace

namespace {

// The options every Qt program takes (QGuiApplication's and QApplication's), left to Qt: those
// that take a value, and those that do not.
const QStringList qtOptionsWithValue = {QStringLiteral("platform"),  QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                        QStringLiteral("qwindowtitle"), QStringLiteral("display"),
                                        QStringLiteral("geometry"),  QStringLiteral("style"),
                                        QStringLiteral("stylesheet"), QStringLiteral("session"),
                                        QStringLiteral("name"),      QStringLiteral("title"),
                                        QStringLiteral("visual")};
const QStringList qtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                             QStringLiteral("dograb"), QStringLiteral("sync")};

QStringList withoutQtOptions(const QStringList &arguments, bool &platformChosen)
{
    QStringList ours;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        if (k == 0 || !argument.startsWith(u'-') || argument == u"-" || argument == u"--") {
            ours << argument;
            continue;
        }
        QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool joined = equals >= 0;
        if (joined)
            name.truncate(equals);
        if (qtOptionsWithValue.contains(name)) {
            platformChosen = platformChosen || name == u"platform";
            if (!joined)
                ++k;
            continue;
        }
        if (!joined && qtFlags.contains(name))
            continue;
        ours << argument;
    }
    return ours;
}

} // namespace

QStringList commandArguments(int argc, char *argv[], int handedOver)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        if (i == 0 || i > handedOver)
            arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

CommandLine parseCommandLine(const QStringList &allArguments)
{
    bool platformChosen = false;
    const QStringList arguments = withoutQtOptions(allArguments, platformChosen);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pick HTML color codes from color lists and generated palettes."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    const QCommandLineOption importOption(QStringLiteral("import"),
                                          QStringLiteral("Write FILE (a GIMP palette, a stylesheet or any text, an Adobe "
                                                         "Swatch Exchange file, design tokens) to standard output as a "
                                                         "color list."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption exportOption(QStringLiteral("export"),
                                          QStringLiteral("Write the color list LIST to standard output in FORMAT: ")
                                              + Palettes::formatWords() + u'.',
                                          QStringLiteral("FORMAT"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(importOption);
    parser.addOption(exportOption);
    const QCommandLineOption library(QStringLiteral("library"),
                                     QStringLiteral("Work in your own lists folder, $XDG_DATA_HOME/vantrel, made on first "
                                                    "use with a copy of the sample lists."));
    parser.addOption(library);
    parser.addPositionalArgument(QStringLiteral("FOLDER | LIST"),
                                 QStringLiteral("Work in FOLDER, or in the folder of the color list LIST and show it "
                                                "first (with --export: the list to export)."),
                                 QStringLiteral("[FOLDER | LIST]"));

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.action = CommandLine::Action::Error;
        command.text = parser.errorText();
        return command;
    }
    if (parser.isSet(help)) {
        command.action = CommandLine::Action::Help;
        command.text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("vantrel"));
        return command;
    }
    if (parser.isSet(version)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(importOption) && parser.isSet(exportOption)) {
        command.action = CommandLine::Action::Error;
        command.text = QStringLiteral("--import and --export cannot be used together");
    } else if (parser.isSet(importOption)) {
        command.action = positional.isEmpty() ? CommandLine::Action::Import : CommandLine::Action::Error;
        command.file = parser.value(importOption);
        command.text = QStringLiteral("--import takes one file and nothing else");
    } else if (parser.isSet(exportOption)) {
        command.action = positional.size() == 1 ? CommandLine::Action::Export : CommandLine::Action::Error;
        command.format = parser.value(exportOption);
        command.file = positional.value(0);
        command.text = QStringLiteral("--export takes a format and one color list");
    } else if (positional.size() > 1) {
        command.action = CommandLine::Action::Error;
        command.text = QStringLiteral("one folder or list at most: ") + positional.at(1);
    } else {
        command.place = positional.value(0);
        command.library = parser.isSet(library);
        command.display = platformChosen || qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                       || qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    }
    return command;
}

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
    if (!programPath.isEmpty())
        candidates << QDir::cleanPath(QFileInfo(programPath).absolutePath() + QStringLiteral("/../share/vantrel/palettes"));
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (QDir(data).absoluteFilePath(QStringLiteral("vantrel")) != QDir(libraryFolder()).absolutePath())
            candidates << data + QStringLiteral("/vantrel/palettes");
    }
    candidates << QStringLiteral(VANTREL_SAMPLES);
    for (const QString &candidate : std::as_const(candidates)) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).canonicalPath();
    }
    return QString();
}

// A new library holds a copy of the samples; nothing is done to one that exists.
QString makeLibrary(const QString &programPath)
{
    const QString folder = libraryFolder();
    if (QFileInfo::exists(folder))
        return QString();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make the library folder ") + folder;
    const QString samples = samplesFolder(programPath);
    if (samples.isEmpty())
        return QString();
    for (const QString &name : QDir(samples).entryList({QStringLiteral("*.vtrl"), QStringLiteral("*.hlp")}, QDir::Files)) {
        if (!QFile::copy(samples + u'/' + name, folder + u'/' + name))
            return QStringLiteral("cannot copy the sample list ") + name + QStringLiteral(" into ") + folder;
    }
    return QString();
}

} // namespace

namespace {

QString noDisplay()
{
    return QStringLiteral("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
}

} // namespace

StartPlace startPlace(const CommandLine &command, const QString &programPath)
{
    StartPlace place;
    if (!command.place.isEmpty()) {
        const QFileInfo info(command.place);
        if (!info.exists()) {
            place.error = command.place + QStringLiteral(": no such folder or file");
        } else if (info.isDir()) {
            place.folder = info.canonicalFilePath();
        } else if (info.suffix() == QStringLiteral("vtrl")) {
            place.folder = info.canonicalPath();
            place.list = info.completeBaseName();
        } else {
            place.error = command.place + QStringLiteral(": not a folder or a color list (*.vtrl)");
        }
    } else if (command.library) {
        // A window needs a display: without one, nothing is made.
        if (!command.display) {
            place.error = noDisplay();
            return place;
        }
        place.error = makeLibrary(programPath);
        place.folder = QFileInfo(libraryFolder()).canonicalFilePath();
    } else {
        place.folder = FileServices::currentFolder();
    }
    if (place.error.isEmpty() && ::access(FileNames::toBytes(place.folder).constData(), X_OK) != 0)
        place.error = place.folder + QStringLiteral(": cannot be entered");
    if (place.error.isEmpty() && !command.display)
        place.error = noDisplay();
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
            failure = QStringLiteral("-: cannot be read");
            return std::nullopt;
        }
        QByteArray bytes = in.readAll();
        if (bytes.size() > PaletteFiles::maxImportBytes) {
            failure = QStringLiteral("-: ") + FileError::fromErrno(EFBIG).description;
            return std::nullopt;
        }
        return bytes;
    }
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) {
        failure = file + QStringLiteral(": not a regular file");
        return std::nullopt;
    }
    if (info.size() > PaletteFiles::maxImportBytes) {
        failure = file + QStringLiteral(": ") + FileError::fromErrno(EFBIG).description;
        return std::nullopt;
    }
    // Relative to the folder the command was given in.
    const ReadResult read = FileServices(FileServices::currentFolder()).readAll(file);
    if (!read.complete()) {
        failure = file + QStringLiteral(": ") + read.error.description;
        return std::nullopt;
    }
    return read.bytes;
}

} // namespace

bool needsGuiLibraries(const CommandLine &command)
{
    return command.action == CommandLine::Action::Window
        || (command.action == CommandLine::Action::Import && Palettes::kindOf(command.file) == Palettes::Kind::Picture);
}

int runConversion(const CommandLine &command, Palettes::PictureReader pictures)
{
    QString failure;
    if (command.action == CommandLine::Action::Import) {
        const std::optional<QByteArray> bytes = readInput(command.file, failure);
        if (!bytes)
            return fail(failure);
        const QString name = command.file == u"-" ? QStringLiteral("standard input") : QFileInfo(command.file).fileName();
        const PaletteFiles::Import imported = PaletteFiles::importBytes(name, *bytes, false, pictures);
        if (imported.lines.isEmpty())
            return fail(imported.message.text);
        if (!writeOut(imported.lines))
            return fail(QStringLiteral("cannot write to standard output"));
        // Lines left out are told, and the colors that were read still count.
        if (!imported.message.text.isEmpty())
            fail(imported.message.text);
        return 0;
    }
    const std::optional<Palettes::Format> format = Palettes::formatOfName(command.format);
    if (!format)
        return fail(QStringLiteral("unknown format \"") + command.format + QStringLiteral("\": ") + Palettes::formatWords());
    const std::optional<QByteArray> bytes = readInput(command.file, failure);
    if (!bytes)
        return fail(failure);
    const QString name = QFileInfo(command.file).completeBaseName();
    // A GIMP palette is written out as the list is read.
    if (*format == Palettes::Format::Gpl) {
        bool written = true;
        const qsizetype colors = Palettes::writeGimpPaletteOfList(*bytes, name, [&written](QByteArrayView piece) {
            written = std::fwrite(piece.data(), 1, size_t(piece.size()), stdout) == size_t(piece.size());
            return written;
        });
        if (!written || std::fflush(stdout) != 0)
            return fail(QStringLiteral("cannot write to standard output"));
        return colors > 0 ? 0 : fail(quotedPath(command.file) + QStringLiteral(" holds no colors."));
    }
    const QString text = TextCodec::decodeText(*bytes);
    const Palettes::ListColors colors = Palettes::colorsOf(text);
    if (colors.entries.isEmpty())
        return fail(quotedPath(command.file) + QStringLiteral(" holds no colors."));
    // Only design tokens take the list's title.
    const QString title = *format == Palettes::Format::Tokens ? Palettes::titleOf(text) : QString();
    return writeOut(Palettes::exported(*format, colors, title, name)) ? 0 : fail(QStringLiteral("cannot write to standard output"));
}
