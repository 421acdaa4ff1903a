#include "main_fixture.h"

#include "command_line.h"
#include "copy_formats_dialog.h"
#include "help_text.h"
#include "help_window.h"
#include "list_editor.h"
#include "mixer_dialog.h"
#include "scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

QString language()
{
    return qEnvironmentVariable("VANTREL_TEST_LANGUAGE", QStringLiteral("en"));
}

QString translationsFolder()
{
    return QStringLiteral(VANTREL_FIXTURES "/../../translations");
}

// One message of a .ts file: its source, and its translation or plural forms.
struct Message
{
    QString context;
    QString source;
    QStringList forms;
    bool numerus = false;
    QString state; // the translation's type: "" where it is finished
};

QList<Message> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            message = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}};
        else if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus)
                message.forms = QStringList(xml.readElementText());
            else {
                while (xml.readNextStartElement())
                    message.forms.append(xml.readElementText());
            }
            messages.append(message);
        }
    }
    return messages;
}

// The arguments a text takes (%1 … %9, %n), each once.
QSet<QString> arguments(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%[1-9n]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : argument.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// A text as it would read with every translator taken out, then put back.
class EnglishFor
{
public:
    EnglishFor()
        : m_translators(QCoreApplication::instance()->findChildren<QTranslator *>())
    {
        for (QTranslator *translator : m_translators)
            QCoreApplication::removeTranslator(translator);
    }
    ~EnglishFor()
    {
        for (QTranslator *translator : m_translators)
            QCoreApplication::installTranslator(translator);
    }

private:
    QList<QTranslator *> m_translators;
};

// The captions, titles, accessible names and menu items a user meets in a window.
QStringList captionsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(widget))
            continue; // what the user types
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        texts << widget->accessibleName() << widget->toolTip();
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            for (QAction *action : menu->actions())
                texts << action->text();
        }
    }
    texts.removeAll(QString());
    for (QString &text : texts)
        text.remove(u'&');
    return texts;
}

// The menus a user opens in the main window: a swatch's and the preview strip's, submenus as
// "Title/Item".
QStringList menusOf(MainWindow *window, ScriptedServices &services)
{
    services.menus.clear();
    auto *grid = child<SwatchGrid>(window, MainWindow::swatchGridName);
    QContextMenuEvent onSwatch(QContextMenuEvent::Mouse, swatchCentre(grid, 0), grid->mapToGlobal(swatchCentre(grid, 0)));
    QApplication::sendEvent(grid, &onSwatch);
    auto *strip = child<QWidget>(window, MainWindow::previewStripName);
    QContextMenuEvent onStrip(QContextMenuEvent::Mouse, QPoint(20, 10), strip->mapToGlobal(QPoint(20, 10)));
    QApplication::sendEvent(strip, &onStrip);
    QStringList items;
    for (const ScriptedServices::Menu &menu : services.menus)
        items += menu.items;
    items.removeAll(QStringLiteral("-"));
    return items;
}

struct Windows
{
    QStringList captions;
    QStringList menuItems;
};

// Every window opened once, in whatever language is loaded.
Windows openEveryWindow(const TestFolder &folder)
{
    ScriptedServices services;
    Windows seen;
    const auto window = openMain(folder.files(), services);
    seen.captions += captionsOf(window.get());
    clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName)); // the generated colors' captions
    seen.captions += captionsOf(window.get());
    clickCentre(child<QAbstractButton>(window.get(), MainWindow::modeLabelName));
    clickCentre(child<QPushButton>(window.get(), MainWindow::helpButtonName));
    seen.captions << window->helpWindow()->windowTitle();
    for (const QString &item : menusOf(window.get(), services))
        seen.menuItems << (item.contains(u'/') ? item.section(u'/', 1) : item); // a submenu's title has no slash

    MixerDialog mix(QStringLiteral("c0ffc0"), services);
    seen.captions += captionsOf(&mix);
    ListEditor edit(QString(), folder.files(), services);
    edit.load();
    seen.captions += captionsOf(&edit);
    CopyFormatsDialog formats({}, services);
    seen.captions += captionsOf(&formats);
    return seen;
}

// Texts that read the same in every language: the program's and the languages' names, the
// color spaces and formats a style sheet names, codes.
bool staysAsItIs(const QString &text)
{
    static const QSet<QString> names = {
        QStringLiteral("Vantrel"), QStringLiteral("Vantrel  2003-01-21"), QStringLiteral("English"), QStringLiteral("Deutsch"),
        QStringLiteral("Français"), QStringLiteral("Español"), QStringLiteral("Português (Brasil)"), QStringLiteral("日本語"),
        QStringLiteral("AA"), QStringLiteral("AAA"), QStringLiteral("OK"),
    };
    // A code or a CSS form (#c0ffc0, rgb(192 255 192), "hex: c0ffc0"), a number, a list's name.
    static const QRegularExpression data(QStringLiteral("^#?[0-9a-f]{1,8}\\b|[#(]|^[-0-9 ,.:]*$|\\.vtrl$|^[a-z]+(-[a-z]+)*$"));
    return names.contains(text) || data.match(text).hasMatch();
}

// Whether every glyph of a text is in the fonts the widget's face falls back to.
bool hasEveryGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

} // namespace

// The translations are whole, and a window in another language has no English left in it.
// Run once in English and once in each language (VANTREL_TEST_LANGUAGE).
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Every message of every language translated, with the arguments and the keyboard mnemonic
    // its English text has, and as many plural forms as the language has; lrelease finds none
    // unfinished.
    void everyLanguageIsComplete_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pluralForms");
        for (const auto &[code, forms] : {std::pair{"de", 2}, {"fr", 2}, {"es", 2}, {"pt_BR", 2}, {"ja", 1}})
            QTest::newRow(code) << QString::fromLatin1(code) << forms;
    }
    void everyLanguageIsComplete()
    {
        QFETCH(QString, code);
        QFETCH(int, pluralForms);
        const QString ts = translationsFolder() + QStringLiteral("/vantrel_") + code + QStringLiteral(".ts");
        const QList<Message> messages = readTs(ts);
        QVERIFY(messages.size() > 200);
        for (const Message &message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            QVERIFY2(message.state.isEmpty(), qPrintable(message.state + QStringLiteral(": ") + where));
            QCOMPARE(message.forms.size(), message.numerus ? pluralForms : 1);
            for (const QString &form : message.forms) {
                QVERIFY2(!form.isEmpty(), qPrintable(where));
                QVERIFY2(arguments(form) == arguments(message.source), qPrintable(form + QStringLiteral(" for ") + where));
                QVERIFY2(form.contains(u'&') == message.source.contains(u'&'), qPrintable(form + QStringLiteral(" for ") + where));
            }
        }
        QTemporaryDir out;
        QProcess lrelease;
        lrelease.start(QStringLiteral(VANTREL_LRELEASE), {ts, QStringLiteral("-qm"), out.filePath(QStringLiteral("check.qm"))});
        QVERIFY(lrelease.waitForFinished(60000));
        const QString report = QString::fromUtf8(lrelease.readAllStandardOutput() + lrelease.readAllStandardError());
        QVERIFY2(report.contains(QStringLiteral(" 0 unfinished")) && !report.contains(QStringLiteral("Ignored")), qPrintable(report));
    }

    // "%n lines of …" for 0, 1, 2, 5 and 21 lines, in each language's own plural rules.
    void pluralsFollowTheLanguage()
    {
        // The singular's words, the plural's, and the counts that take the singular.
        struct Rule
        {
            const char *code;
            const char *singular;
            const char *plural;
            QList<int> singularCounts;
        };
        const Rule rules[] = {
            {"en", "line of", "lines of", {1}},       {"de", "Zeile von", "Zeilen von", {1}},  {"es", "línea de", "líneas de", {1}},
            {"fr", "ligne de", "lignes de", {0, 1}}, {"pt_BR", "linha de", "linhas de", {0, 1}}, {"ja", "行は", "行は", {}},
        };
        const Rule *rule = std::find_if(std::begin(rules), std::end(rules), [](const Rule &r) { return language() == QLatin1String(r.code); });
        QVERIFY(rule != std::end(rules));
        for (int count : {0, 1, 2, 5, 21}) {
            const QString text = QCoreApplication::translate("PaletteFiles", "%n lines of %1 are not colors: %2.", nullptr, count)
                                     .arg(QStringLiteral("\"a.gpl\""), QStringLiteral("3"));
            const bool singular = rule->singularCounts.contains(count);
            QVERIFY2(text.startsWith(QString::number(count) + u' ') || text.contains(u' ' + QString::number(count) + u' '), qPrintable(text));
            QVERIFY2(text.contains(QString::fromUtf8(singular ? rule->singular : rule->plural)), qPrintable(text));
            if (language() == u"en")
                QCOMPARE(text, count == 1 ? QStringLiteral("1 line of \"a.gpl\" is not a color: 3.")
                                          : QString::number(count) + QStringLiteral(" lines of \"a.gpl\" are not colors: 3."));
        }
    }

    // Every window and menu in the language loaded: no caption reads as its English text, but
    // for the names and codes that read the same everywhere and the words a language shares
    // with English ("Code", "Auto", "Clip"); in Japanese every glyph is in a font.
    void noEnglishLeftInAnyWindow()
    {
        if (language() == u"en")
            QSKIP("the English run has nothing to compare");
        TestFolder folder;
        folder.put(QStringLiteral("blues.vtrl"), "0000ff blue\n");
        const Windows translated = openEveryWindow(folder);
        Windows english;
        {
            EnglishFor untranslated;
            english = openEveryWindow(folder);
        }
        QSet<QString> shared; // the texts this language writes as English does
        for (const Message &message : readTs(translationsFolder() + QStringLiteral("/vantrel_") + language() + QStringLiteral(".ts")))
            if (message.forms.contains(message.source))
                shared.insert(QString(message.source).remove(u'&'));
        const QSet<QString> seen(translated.captions.cbegin(), translated.captions.cend());
        const QSet<QString> seenItems(translated.menuItems.cbegin(), translated.menuItems.cend());
        QVERIFY(english.captions.size() > 40 && english.menuItems.size() > 30);
        QStringList left;
        for (const QString &text : english.captions + english.menuItems) {
            if ((seen.contains(text) || seenItems.contains(text)) && !shared.contains(text) && !staysAsItIs(text) && !left.contains(text))
                left << text;
        }
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still in English: ") + left.join(QStringLiteral(" | "))));
        if (language() == u"ja") {
            if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
                QSKIP("no font with Japanese glyphs: install fonts-noto-cjk");
            for (const QString &text : translated.captions + translated.menuItems)
                QVERIFY2(hasEveryGlyph(text, QApplication::font()), qPrintable(text));
        }
    }

    // The message boxes, the Enter Step prompt and --help speak the language.
    void messagesAndHelpSpeakTheLanguage()
    {
        TestFolder folder;
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        auto *code = child<QLineEdit>(window.get(), MainWindow::codeEditName);
        code->selectAll();
        QTest::keyClicks(code, QStringLiteral("zz"));
        clickCentre(child<QPushButton>(window.get(), MainWindow::tryButtonName));
        QCOMPARE(services.messages().size(), 1);
        const QString message = services.messages().at(0);
        const CommandLine help = parseCommandLine({QStringLiteral("vantrel"), QStringLiteral("--help")});
        QCOMPARE(help.action, CommandLine::Action::Help);
        const CommandLine both = parseCommandLine({QStringLiteral("vantrel"), QStringLiteral("--import"), QStringLiteral("a.gpl"),
                                                   QStringLiteral("--export"), QStringLiteral("gpl")});
        QCOMPARE(both.action, CommandLine::Action::Error);
        if (language() == u"en") {
            QVERIFY(message.startsWith(QStringLiteral("Invalid color code: zz\nIt must be 6 characters long \"rrggbb\"")));
            QVERIFY(help.text.contains(QStringLiteral("Show this help.")));
            QCOMPARE(both.text, QStringLiteral("--import and --export cannot be used together"));
            return;
        }
        QVERIFY2(message.contains(QStringLiteral("zz")) && !message.contains(QStringLiteral("Invalid color code")), qPrintable(message));
        QVERIFY2(!help.text.contains(QStringLiteral("Show this help.")) && !help.text.contains(QStringLiteral("Work in FOLDER")),
                 qPrintable(help.text));
        QVERIFY(help.text.contains(QCoreApplication::translate("CommandLine", "Show this help.")));
        QVERIFY(help.text.contains(QStringLiteral("--lang")));
        QVERIFY2(both.text.startsWith(QStringLiteral("--import")) && !both.text.contains(QStringLiteral("cannot be used together")),
                 qPrintable(both.text));
    }

    // The help window shows the help in the language loaded, its caption says a double-click
    // shows the English text, and it does; a local help file still comes first.
    void helpWindowSwitchesToEnglish()
    {
        const QString english = helpText() + QStringLiteral("\n\n") + HelpText::beyondTheBasics();
        TestFolder folder;
        ScriptedServices services;
        const auto window = openMain(folder.files(), services);
        clickCentre(child<QPushButton>(window.get(), MainWindow::helpButtonName));
        auto *help = child<QLabel>(window->helpWindow(), HelpWindow::helpTextName);
        if (language() == u"en") {
            QCOMPARE(HelpText::translated(), QString());
            QCOMPARE(help->text(), english);
            QCOMPARE(window->helpWindow()->windowTitle(), QStringLiteral("Vantrel  2003-01-21"));
            return;
        }
        const QString translated = HelpText::translated();
        QVERIFY(!translated.isEmpty() && translated != english);
        QCOMPARE(help->text(), translated);
        QCOMPARE(translated.count(QStringLiteral("\n\n")), english.count(QStringLiteral("\n\n")));
        QVERIFY(window->helpWindow()->windowTitle().startsWith(QStringLiteral("Vantrel  2003-01-21  (")));
        QVERIFY(!window->helpWindow()->windowTitle().contains(QStringLiteral("DblClik")));
        QTest::mouseDClick(help, Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(help->text(), english);
        QTest::mouseDClick(help, Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(help->text(), translated);

        folder.put(QStringLiteral("Vantrel.hlp"), "Hilfe vor Ort\n");
        const auto withLocal = openMain(folder.files(), services);
        clickCentre(child<QPushButton>(withLocal.get(), MainWindow::helpButtonName));
        QCOMPARE(child<QLabel>(withLocal->helpWindow(), HelpWindow::helpTextName)->text(), QStringLiteral("Hilfe vor Ort\n"));
    }

    // Right to left (-reverse): the fixed layout stays where it stands; menus follow Qt.
    void rightToLeftKeepsTheLayout()
    {
        TestFolder folder;
        ScriptedServices services;
        QList<QRect> places[2];
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QApplication::setLayoutDirection(direction);
            const auto window = openMain(folder.files(), services);
            for (const char *name : {MainWindow::helpButtonName, MainWindow::clipCheckName, MainWindow::columnsBarName, MainWindow::showCodesName,
                                     MainWindow::modeLabelName, MainWindow::setButtonName, MainWindow::tryButtonName, MainWindow::swatchGridName})
                places[direction == Qt::RightToLeft] << child<QWidget>(window.get(), name)->geometry();
        }
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(places[1], places[0]);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
