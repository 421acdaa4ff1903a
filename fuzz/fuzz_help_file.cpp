// The help window's load of a local help file of any bytes: the window is prepared without a
// fault, gives the main window its caption and shows the file's text with every line end as a
// line feed (or the English text when the file holds nothing).
#include "fuzz_check.h"

#include "file_services.h"
#include "text_codec.h"
#include "help_text.h"
#include "kw_help.h"

#include <QApplication>
#include <QLabel>

#include <cerrno>

namespace {

struct HelpFile : FileServices
{
    QByteArray bytes;
    ReadResult readAll(const QString &path) override
    {
        ReadResult result;
        if (path != QStringLiteral("Vantrel.hlp")) {
            result.error = FileError::fromErrno(ENOENT);
            return result;
        }
        result.opened = true;
        result.bytes = bytes;
        return result;
    }
};

QString withLineFeeds(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        shown += text[i] == u'\r' ? QChar(u'\n') : text[i];
    }
    return shown;
}

HelpFile files;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 3;
    static char name[] = "fuzz_help_file", option[] = "-platform", platform[] = "offscreen";
    static char *argv[] = {name, option, platform, nullptr};
    new QApplication(argc, argv);
    FileServices::install(&files);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    files.bytes = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    QWidget mainWindow;
    KwHelp help;
    help.Ini(&mainWindow, QStringLiteral("Vantrel"), QStringLiteral("Color for Html Files"),
             QStringLiteral("2003-01-21"), helpText(), 9900);

    require(mainWindow.windowTitle() == QStringLiteral("Vantrel: Color for Html Files"), "the main window's caption");
    const QString local = withLineFeeds(TextCodec::decodeText(files.bytes));
    const QString shown = help.findChild<QLabel *>(QStringLiteral("lblHelp"))->text();
    require(shown == (local.isEmpty() ? helpText() : local), "the local text is shown, line ends as line feeds");
    require(help.windowTitle().endsWith(QStringLiteral("(For text in English DblClik the form)")) == !local.isEmpty(),
            "the caption offers the English text only when there is a local one");
    require(!help.isVisible(), "the help window stays hidden");
    return 0;
}
