// The program in Russian: every source text has its translation, the windows
// keep their controls in place with every caption inside its room, messages
// and Qt's own texts come in Russian, and the script stays byte for byte the
// same. English, or no language at all, changes nothing.
#include "about_box_checks.h"
#include "console_colours.h"
#include "form1_layout.h"
#include "golden.h"
#include "gui_fixture.h"
#include "key_capture_dialog.h"
#include "key_map_view.h"
#include "keyboard_layout.h"
#include "look.h"
#include "translation.h"
#include "window_operations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <memory>

using namespace bindsmith;

namespace {

// The path is compiled in from the source folder, so these tests read the translation source
// itself and need that folder to be there when they run.
const QString kTranslationFile
    = QStringLiteral(BINDSMITH_SOURCE_DIR "/translations/bindsmith_ru.ts");
const QStringList kRussian = {QStringLiteral("ru-RU"), QStringLiteral("ru")};

// One message of a .ts file.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool finished = false;    // no type="unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or one for each plural form
};

// The same source text may stand in several contexts or carry different comments, so all three
// parts make the key. A context A with the source Save and no comment gives "A|Save|". Both sides
// of the lupdate comparison build their keys here, so a change to the format keeps them in step.
QString keyOf(const Message& message)
{
    return message.context + u'|' + message.source + u'|' + message.comment;
}

// The messages of a .ts file; false when it cannot be read as one.
bool readMessages(const QString& path, QList<Message>& messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", qPrintable(path));
        return false;
    }
    // The reader goes through the file once. A context's name stays in force for the messages
    // after it, and a message is added when its translation element is reached, so its source and
    // comment have to come before that element.
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starting from a fresh message keeps the comment of the one before from sticking to a
            // message that has none.
            message = Message{context, {}, {}, false, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
            // Plural forms are elements of their own inside the translation.
            while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                // Plain text is taken as one translation, while readElementText takes each plural
                // form whole and stops at its end tag. Blanks between the forms are skipped, so
                // they don't count as forms. An empty translation leaves the list empty, but an
                // empty plural form adds an empty string, which everyTranslationIsFinished reports
                // separately.
                xml.readNext();
                if (xml.isCharacters() && !xml.isWhitespace())
                    message.translations.append(xml.text().toString());
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.translations.append(xml.readElementText());
            }
            messages.append(message);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    // atEnd() is also true after a parse error, so the loop ends the same way for a broken file
    // and a whole one; only the error state tells them apart. The messages read before the error
    // stay in the list.
    return !xml.hasError();
}

// The placeholders of a text: %1, %n, %L1.
QStringList placeholdersOf(const QString& text)
{
    // The whole match is kept, so %1 and %L1 count as different, and a placeholder used twice is
    // listed twice.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // A translation may put its placeholders in another order, so "%2 of %1" has to compare equal
    // to "%1: %2".
    found.sort();
    return found;
}

QString blanksAround(const QString& text)
{
    // The number of leading or trailing blanks is how much shorter the text gets when they are
    // removed. The bar keeps the two ends apart: " a" gives " |" and "a " gives "| ".
    const qsizetype start
        = text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
    const qsizetype end
        = text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size();
    return text.left(start) + u'|' + text.right(end);
}

bool hasCyrillic(const QString& text)
{
    // One Cyrillic letter is enough, so a Russian sentence that quotes a console command still
    // counts as Russian.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Whether a text shows an English word: two Latin letters in a row.
bool hasLatinWord(const QString& text)
{
    // A single letter, such as a key's name, or a slot such as "1-1" is not a word by this rule,
    // but "OK" is.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    return text.contains(word);
}

// The texts a window shows the player, each named by where it stands.
std::map<QString, QString> shownTexts(QWidget& window)
{
    // The object names are the keys, and the tests list their exceptions by these keys. A window's
    // title is filed under its object name followed by " title", as in "Form1 title".
    std::map<QString, QString> texts{
        {window.objectName() + QStringLiteral(" title"), window.windowTitle()}};
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts[label->objectName()] = label->text();
    // Qt names the helper buttons inside its own widgets with the prefix qt_; their captions are
    // not the program's.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && !button->objectName().startsWith(QLatin1String("qt_")))
            texts[button->objectName()] = button->text();
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        texts[group->objectName()] = group->title();
    for (QTabWidget* notebook : window.findChildren<QTabWidget*>())
        for (int page = 0; page < notebook->count(); ++page)
            texts[notebook->widget(page)->objectName()] = notebook->tabText(page);
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        for (QAction* menu : bar->actions()) {
            texts[menu->objectName()] = menu->text();
            // Each entry of a menu bar has to open a menu, because its menu is used here without a
            // check. The items of deeper submenus are not collected.
            for (QAction* item : menu->menu()->actions())
                texts[item->objectName()] = item->text();
        }
    return texts;
}

// Whether a button shows its whole caption: the text, and the glyph beside
// it, within the room its frame and margins leave.
bool captionFits(const QAbstractButton& button)
{
    const auto* push = qobject_cast<const QPushButton*>(&button);
    if (!push)
        return button.sizeHint().width() <= button.width(); // a check box: box and caption
    // A button's own initStyleOption is protected, so the option is filled from outside. initFrom
    // sets the rectangle, state and font, but not the caption or the icon, which have to be copied
    // by hand.
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    option.icon = push->icon();
    option.iconSize = push->iconSize();
    const QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    int needed = push->fontMetrics().horizontalAdvance(push->text());
    // A caption 50 pixels wide beside a glyph of 16 needs 50 + 16 + 4 = 70 pixels: a room of 70
    // holds it, one of 69 does not.
    if (!push->icon().isNull())
        needed += push->iconSize().width() + 4; // the style's gap between glyph and text
    return needed <= room.width();
}

using WindowOf = QWidget& (*)(WindowSet&);

// The data functions run before a test has built its windows, so a row can't hold a window. It
// holds one of these functions instead, and the test calls it after buildIn.
QWidget& mainWindow(WindowSet& windows) { return windows.form1; }
QWidget& help(WindowSet& windows) { return windows.form2(); }
QWidget& about(WindowSet& windows) { return windows.aboutBox(); }
QWidget& vip(WindowSet& windows) { return windows.form4(); }
QWidget& changer(WindowSet& windows) { return windows.form5(); }
QWidget& keyboardMap(WindowSet& windows) { return windows.keyboardMap(); }
// Checked, as opening it does, at the size it opens at.
QWidget& checkScript(WindowSet& windows)
{
    TCheckScript& window = windows.checkScript();
    window.check();
    // A changed text only posts a request for a new layout. Activating the layout applies it at
    // once, so the geometry can be measured without going through the event loop.
    window.layout()->activate();
    return window;
}

// The "Press a key" window of a key box, with a key just refused, so that
// both its lines are measured.
QWidget& keyCapture(WindowSet& windows)
{
    // F2 on the key box has to open the dialog without blocking, since the next line looks for it
    // as a child of the main window. Each call presses the key again, so a test should call this
    // once and keep the reference.
    QTest::keyClick(windows.form1.findChild<QComboBox*>(QStringLiteral("ComboBox55")), Qt::Key_F2);
    auto* capture = windows.form1.findChild<KeyCaptureDialog*>();
    Q_ASSERT(capture);
    // The event carries no known key and no native codes, so there is nothing to bind. It is sent
    // rather than posted, so the dialog has dealt with it before it is returned for measuring.
    QKeyEvent refused(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0, 0, 0);
    QApplication::sendEvent(capture, &refused);
    return *capture;
}

QWidget& restoreBackup(WindowSet& windows) { return windows.restoreBackup(); }

// Words a window draws or lists rather than holds in a label or a button.
using ShownWords = QStringList (*)(testing::GuiFixture&);

// The colour box's list.
QStringList colourBoxWords(testing::GuiFixture& set)
{
    // shownTexts does not look into combo boxes, so these entries need a reader of their own.
    QStringList words;
    const auto* box = set.find<QComboBox>(QStringLiteral("ComboBox24"));
    for (int row = 0; row < box->count(); ++row)
        words.append(box->itemText(row));
    return words;
}

// What the keyboard map prints on the mouse's buttons, as screen readers
// read it: the cap before the bound action.
QStringList mouseButtonWords(testing::GuiFixture& set)
{
    QStringList words;
    keymap::KeyMapView& view = set.windows->keyboardMap().view();
    // The map's accessible children are taken to stand in the order of mapKeys(), so one index
    // serves both. Of a name such as "A: b" only "A" is kept; a name without ": " is kept whole.
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&view);
    const auto keys = keymap::mapKeys();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (keys[index].onMouse)
            words.append(map->child(static_cast<int>(index))
                             ->text(QAccessible::Name)
                             .section(QStringLiteral(": "), 0, 0));
    }
    return words;
}

// The sizes the Restore window lists, of a copy of each size class.
QStringList copySizeWords(testing::GuiFixture& set)
{
    const QString script = set.path(QStringLiteral("sizes.cfg"));
    // The sizes are 10, 3000 and 2 << 20 = 2097152 bytes. The file is written anew in each round
    // because the save at the end of the round replaces it, and that save must use the same name,
    // "sizes", for a copy to be kept. If the file can't be opened, the empty list fails the count
    // of three.
    for (const qsizetype size : {qsizetype(10), qsizetype(3000), qsizetype(2) << 20}) {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QByteArray(size, 'a'));
        file.close();
        set.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("sizes"));
        set.mainWindow().Button7Click(); // keeps a copy of the file it replaces
    }
    TRestoreBackup& window = set.windows->restoreBackup();
    showWindow(window);
    QStringList words;
    const auto* list = window.findChild<QTreeWidget*>(QStringLiteral("Copies"));
    // Column 3 holds the size. Each save above should have left one row.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        words.append(list->topLevelItem(row)->text(3));
    return words;
}

// The editor's text as Save writes it.
QByteArray editorBytes(const QPlainTextEdit& editor)
{
    // toPlainText() ends its lines with a bare LF, while the golden file is compared byte for byte
    // and also has to match the saved file, so the CR is put back here.
    return editor.toPlainText().toUtf8().replace("\n", "\r\n");
}

} // namespace

// These let a data column hold the function pointers. The macro has to stand outside any
// namespace, so it comes after the anonymous one has closed.
Q_DECLARE_METATYPE(WindowOf)
Q_DECLARE_METATYPE(ShownWords)

class TestTranslation final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void everyTranslationIsFinished();
    void lupdateFindsNoTextWithoutATranslation();
    void languageIsChosen_data();
    void languageIsChosen();
    void systemLanguageIsFollowed_data();
    void systemLanguageIsFollowed();
    void reportsTheSystemLanguage();

    void everyTextIsRussian_data();
    void everyTextIsRussian();
    void controlsKeepTheirPlaces();
    void mainWindowCaptionsFitTheirRoom();
    void labelsStayInsideTheirWindowAndApart_data();
    void labelsStayInsideTheirWindowAndApart();
    void aboutBoxLinesRead_data();
    void aboutBoxLinesRead();

    void keyMapMenuIsRussianAndFits();
    void saveSpeaksRussian();
    void readChoicesNamesTheControlsInRussian();
    void qtTextsAreRussian();
    void whriteConfigWritesTheSameScript();
    void drawnAndListedWordsAreRussian_data();
    void drawnAndListedWordsAreRussian();
    void aColourChosenInRussianWritesItsLine();

private:
    // Builds the windows with the translation for `languages` installed.
    void buildIn(const QStringList& languages);

    // Usable only between buildIn and cleanup, while the windows exist.
    TForm1& form1() const { return m_set.mainWindow(); }

    // Declared before the windows so that it is destroyed after them, the same order that cleanup
    // keeps.
    std::unique_ptr<Translation> m_translation;
    testing::GuiFixture m_set;
};

void TestTranslation::initTestCase()
{
    // Test mode sends the standard paths to folders of their own, so a run neither reads nor
    // changes the settings of the person running it.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_set.folder.isValid());
    // The classic style, as the program has it: the captions' rooms are
    // measured in its metrics.
    applyApplicationLook();
}

// QtTest calls this after each test function and each data row, passed or failed, so no language
// is carried over into the next one. The windows go before the translation they were built with.
// Some tests build nothing, so both resets have to accept having nothing to drop.
void TestTranslation::cleanup()
{
    m_set.reset();
    m_translation.reset();
}

// The translation has to be in place before the windows are built, because their captions are
// looked up while they are being made. The languages come in order of preference, and an empty
// list leaves the program in English.
void TestTranslation::buildIn(const QStringList& languages)
{
    m_translation = std::make_unique<Translation>(languages);
    m_set.build();
}

void TestTranslation::everyTranslationIsFinished()
{
    QList<Message> messages;
    QVERIFY(readMessages(kTranslationFile, messages));
    // Without this check a file with no messages would pass, since the loop would have nothing to
    // fail on.
    QVERIFY(!messages.isEmpty());
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QVERIFY2(message.finished,
                 qPrintable(where + " is not finished, or gone from the sources"));
        QVERIFY2(!message.translations.isEmpty(), qPrintable(where + " has no translation"));
        for (const QString& translation : message.translations) {
            QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where + " has an empty form"));
            // The program fills the placeholders in and joins texts at their
            // blanks, and a menu's access key needs its mark.
            QCOMPARE(placeholdersOf(translation), placeholdersOf(message.source));
            // A label such as "Name: " that lost its last blank in translation would run into the
            // text joined after it.
            QCOMPARE(blanksAround(translation), blanksAround(message.source));
            // Only the presence of the mark is compared, not its letter, since a Russian caption
            // needs a Russian access key.
            QCOMPARE(translation.contains(u'&'), message.source.contains(u'&'));
        }
    }
}

void TestTranslation::lupdateFindsNoTextWithoutATranslation()
{
#ifdef Q_OS_WIN
    QSKIP("lupdate is the build machine's own program; the Linux tests run it");
#endif
    QList<Message> translated;
    QVERIFY(readMessages(kTranslationFile, translated));
    // Only finished messages go in, so a text that stands in the file but still waits for its
    // translation is reported just like one that is missing.
    QSet<QString> finished;
    for (const Message& message : translated)
        if (message.finished)
            finished.insert(keyOf(message));

    // lupdate over the same folders as the update_translations target.
    const QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString fresh = work.filePath(QStringLiteral("fresh.ts"));
    // Source locations are left out because only the keys are compared. The aliases tell lupdate
    // which other function names mark a text for translation; without them those texts would not
    // be found.
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                          QStringLiteral("none"), QStringLiteral("-tr-function-alias"),
                          QStringLiteral(BINDSMITH_LUPDATE_ALIASES)};
    const QStringList folders = QStringLiteral(BINDSMITH_TRANSLATED_FOLDERS).split(u',');
    for (const QString& folder : folders)
        arguments << QStringLiteral("-I") << folder;
    arguments << folders << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    // Relative folder names in the arguments are resolved against this directory.
    lupdate.setWorkingDirectory(QStringLiteral(BINDSMITH_SOURCE_DIR));
    lupdate.start(QStringLiteral(BINDSMITH_LUPDATE), arguments);
    // This is also false when lupdate can't be started at all, and errorString() then gives the
    // reason. The limit is two minutes.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QList<Message> inSources;
    // A newly made file has no translations, so its messages are all unfinished. Their finished
    // flag is therefore ignored and only their keys are looked up.
    QVERIFY(readMessages(fresh, inSources));
    QVERIFY(!inSources.isEmpty());
    QStringList untranslated;
    for (const Message& message : inSources)
        if (!finished.contains(keyOf(message)))
            untranslated.append(message.context + QStringLiteral(": ") + message.source);
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("run the update_translations target and translate:\n")
                        + untranslated.join(u'\n')));
}

void TestTranslation::languageIsChosen_data()
{
    // An empty "chosen" means that no translation is loaded and the texts stay as the sources have
    // them, in English.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saveButton");
    QTest::newRow("Russian") << kRussian << "ru"
                             << "Сохранить";
    QTest::newRow("Russian alone") << QStringList{"ru"} << "ru"
                                   << "Сохранить";
    // German has no translation, so the search goes on to the next language.
    QTest::newRow("after one without a translation") << QStringList{"de-DE", "de", "ru-RU"} << "ru"
                                                     << "Сохранить";
    QTest::newRow("English") << QStringList{"en-US", "en"} << ""
                             << "Save";
    // English has no translation file either, but it is the language of the source texts, so it
    // ends the search: a player who puts English before Russian gets English.
    QTest::newRow("English before Russian") << QStringList{"en-GB", "ru-RU"} << ""
                                            << "Save";
    QTest::newRow("without a translation") << QStringList{"de-DE", "de"} << ""
                                           << "Save";
    QTest::newRow("the C locale") << QStringList{"C"} << ""
                                  << "Save";
    QTest::newRow("none") << QStringList() << ""
                          << "Save";
}

void TestTranslation::languageIsChosen()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, chosen);
    QFETCH(QString, saveButton);
    buildIn(languages);
    QCOMPARE(m_translation->language(), chosen);
    // Qt's own texts come with the program's: a stock button's among them.
    const QDialogButtonBox stock(QDialogButtonBox::Cancel);
    // Two yes-or-no answers are compared: whether the stock caption differs from "Cancel", and
    // whether a language was chosen. For Russian both are true, for English or German both are
    // false, so the test need not know Qt's own wording.
    QCOMPARE(stock.button(QDialogButtonBox::Cancel)->text() != QStringLiteral("Cancel"),
             !chosen.isEmpty());
    QCOMPARE(m_set.find<QPushButton>(QStringLiteral("Button7"))->text(), saveButton);
}

void TestTranslation::systemLanguageIsFollowed_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG=ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
    // The test removes LANG first, so this row shows that LANGUAGE works by itself.
    QTest::newRow("LANGUAGE=ru") << QStringList{"LANGUAGE=ru"} << "ru";
    QTest::newRow("LC_MESSAGES=ru_RU.UTF-8") << QStringList{"LC_MESSAGES=ru_RU.UTF-8"} << "ru";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "";
    // LANGUAGE goes before LANG, and its first entry is English, so the Russian in second place
    // and in LANG is not used.
    QTest::newRow("LANGUAGE=en:ru") << QStringList{"LANGUAGE=en:ru", "LANG=ru_RU.UTF-8"} << "";
    QTest::newRow("no language set") << QStringList() << "";
}

// The system's languages are read once per process: each row runs
// reportsTheSystemLanguage in a process of its own.
void TestTranslation::systemLanguageIsFollowed()
{
#ifdef Q_OS_WIN
    QSKIP("Windows chooses its languages in its settings, not in the environment");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    // The child gets this process's environment without its language variables. LC_ALL is removed
    // as well, although no row sets it, because it would override the LANG and LC_MESSAGES of the
    // rows.
    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        system.remove(QString::fromLatin1(variable));
    // The split is at the first equals sign: "LANGUAGE=en:ru" gives the name LANGUAGE and the
    // value en:ru.
    for (const QString& setting : environment)
        system.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    // A dash stands for no language. An empty value would look like an unset variable to
    // reportsTheSystemLanguage, which would then skip; a skipped test still exits with 0, so the
    // row would pass with nothing checked.
    system.insert(QStringLiteral("BINDSMITH_EXPECTED_LANGUAGE"),
                  chosen.isEmpty() ? QStringLiteral("-") : chosen);
    QProcess probe;
    probe.setProcessEnvironment(system);
    // The program starts itself again, and the argument makes QtTest run that one function only.
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("reportsTheSystemLanguage")});
    QVERIFY(probe.waitForFinished(60000));
    // The exit code of a QtTest program counts its failures, so 0 means that the probe passed; the
    // exit status catches a crash. The child's output becomes the failure message.
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardOutput().constData());
}

// In an ordinary run of the whole program the variable is not set and this skips. The real check
// happens in the processes started by systemLanguageIsFollowed, so the variable's name and the
// dash must match there.
void TestTranslation::reportsTheSystemLanguage()
{
    const QString expected = qEnvironmentVariable("BINDSMITH_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run by systemLanguageIsFollowed, with the language it expects");
    const Translation translation(QLocale().uiLanguages());
    QCOMPARE(translation.language(), expected == u"-" ? QString() : expected);
}

void TestTranslation::everyTextIsRussian_data()
{
    QTest::addColumn<WindowOf>("window");
    // Names, not words: the title the program gives every window, the
    // extension beside the config name, the product's name as the banner
    // shows it, the stock OK and the VIP window's own name as its title.
    QTest::addColumn<QStringList>("keptAsTheyAre");
    // The cast gives each value exactly the column's type, which QtTest checks. The names in the
    // second column are the keys that shownTexts makes.
    QTest::newRow("main window") << WindowOf(mainWindow) << QStringList{"Form1 title", "Label_cfg"};
    QTest::newRow("help window") << WindowOf(help) << QStringList();
    QTest::newRow("About box") << WindowOf(about) << QStringList{"Label10", "OKButton"};
    QTest::newRow("VIP window") << WindowOf(vip) << QStringList{"Form4 title"};
    QTest::newRow("password changer") << WindowOf(changer) << QStringList();
    QTest::newRow("keyboard map") << WindowOf(keyboardMap) << QStringList();
    QTest::newRow("check script") << WindowOf(checkScript) << QStringList();
    QTest::newRow("Press a key") << WindowOf(keyCapture) << QStringList();
    QTest::newRow("restore window") << WindowOf(restoreBackup) << QStringList();
}

void TestTranslation::everyTextIsRussian()
{
    QFETCH(WindowOf, window);
    QFETCH(QStringList, keptAsTheyAre);
    buildIn(kRussian);
    const std::map<QString, QString> texts = shownTexts(window(*m_set.windows));
    QVERIFY(!texts.empty());
    for (const auto& [where, text] : texts) {
        if (keptAsTheyAre.contains(where))
            continue;
        // A text fails only if it has a Latin word and no Cyrillic at all. Numbers, single letters
        // and an empty text pass, and so does Russian with a file name in it.
        QVERIFY2(!hasLatinWord(text) || hasCyrillic(text), qPrintable(where + ": " + text));
    }
}

void TestTranslation::controlsKeepTheirPlaces()
{
    // Where every control of every window stands in English.
    buildIn({});
    // The rectangles are copies, so they outlast the English windows. The key joins the window's
    // name to the control's because two windows may use the same control name.
    std::map<QString, QRect> english;
    const WindowOf windows[] = {mainWindow, help, about, vip, changer};
    for (const WindowOf window : windows)
        for (QWidget* widget : window(*m_set.windows).findChildren<QWidget*>())
            // The menus are laid out only when they open.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_")
                && !qobject_cast<QMenu*>(widget))
                english[window(*m_set.windows).objectName() + u'/' + widget->objectName()]
                    = widget->geometry();
    // The English windows and their language have to be gone before the Russian ones are built in
    // the same fixture.
    cleanup();

    buildIn(kRussian);
    for (const WindowOf window : windows) {
        for (QWidget* widget : window(*m_set.windows).findChildren<QWidget*>()) {
            const QString name = window(*m_set.windows).objectName() + u'/' + widget->objectName();
            const auto before = english.find(name);
            // Menus, nameless widgets and Qt's own helpers were not recorded in the first pass, so
            // they are passed over here too.
            if (before == english.end())
                continue;
            QCOMPARE(widget->pos(), before->second.topLeft());
            // Labels and check boxes are as wide as their captions; every
            // other control keeps its size.
            if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QCheckBox*>(widget))
                QVERIFY2(widget->size() == before->second.size(), qPrintable(name));
        }
    }
}

void TestTranslation::mainWindowCaptionsFitTheirRoom()
{
    buildIn(kRussian);
    QVERIFY(m_set.showMainWindow());
    // Every page in turn, as the player sees them.
    auto* notebook = m_set.find<QTabWidget>(QStringLiteral("tab"));
    // If the tabs needed more than the notebook's width, the tab bar would have to scroll or
    // shorten them.
    QVERIFY(notebook->tabBar()->sizeHint().width() <= notebook->width());

    for (QGroupBox* group : form1().findChildren<QGroupBox*>()) {
        QVERIFY2(group->minimumSizeHint().width() <= group->width(),
                 qPrintable(group->objectName() + ": " + group->title()));
        // A child's geometry is relative to its parent, so only direct children can be compared
        // with each other and with the group's own rectangle. A nested group gets its turn in the
        // outer loop.
        const QList<QWidget*> children = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->objectName() == QLatin1String("CheckBox18"))
                continue; // stands below its group's edge, as designed
            QVERIFY2(QRect(QPoint(0, 0), group->size()).contains(child->geometry()),
                     qPrintable(group->objectName() + '/' + child->objectName()));
            // A group box is not compared from its own side, but a control overlapping it is still
            // caught when the control is the child. Only two overlapping group boxes go
            // unreported.
            for (QWidget* other : children)
                QVERIFY2(other == child || qobject_cast<QGroupBox*>(child)
                             || !child->geometry().intersects(other->geometry()),
                         qPrintable(child->objectName() + " overlaps " + other->objectName()));
        }
    }
    // The largest face of the row labels of one group: a translation that
    // needs a much smaller one than its neighbours is too long.
    std::map<const QWidget*, int> largestRowLabel;
    const auto inGroup = [](const QLabel* label) {
        return label->buddy() && qobject_cast<const QGroupBox*>(label->parentWidget());
    };
    for (QLabel* label : form1().findChildren<QLabel*>()) {
        if (inGroup(label)) {
            // A group not seen before starts at 0, so its first label sets the value. The sizes
            // are gathered in a pass of their own because the largest label of a group may come
            // last.
            int& largest = largestRowLabel[label->parentWidget()];
            largest = std::max(largest, label->font().pixelSize());
        }
    }
    for (QLabel* label : form1().findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue; // the banner
        const QString name = label->objectName() + ": " + label->text();
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
        const QWidget* control = label->buddy();
        if (!control)
            continue;
        // One pixel less than the largest is allowed: if the largest label in a group is 13
        // pixels, 12 passes and 11 fails.
        if (inGroup(label))
            QVERIFY2(label->font().pixelSize() >= largestRowLabel[label->parentWidget()] - 1,
                     qPrintable(name + QStringLiteral(" at %1 px").arg(label->font().pixelSize())));
        // A row label ends before the control it names, clear of its frame.
        if (label->x() < control->x()) {
            // The end of the text is measured, not the end of the label, which may be wider than
            // its caption. A text starting at 10 and 60 wide ends at 70, and 70 + 2 must be less
            // than the control's left edge, so the control may start at 73 but not at 72. Both
            // positions are in the parent's coordinates, so label and control need the same
            // parent.
            const int ink = label->x() + label->contentsRect().left()
                            + label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(ink + 2 < control->x(), qPrintable(name));
        }
    }
    for (QAbstractButton* button : form1().findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            QVERIFY2(captionFits(*button),
                     qPrintable(button->objectName() + ": " + button->text()));
}

void TestTranslation::labelsStayInsideTheirWindowAndApart_data()
{
    QTest::addColumn<WindowOf>("window");
    QTest::newRow("help window") << WindowOf(help);
    QTest::newRow("About box") << WindowOf(about);
    QTest::newRow("VIP window") << WindowOf(vip);
    QTest::newRow("password changer") << WindowOf(changer);
    QTest::newRow("check script") << WindowOf(checkScript);
    QTest::newRow("Press a key") << WindowOf(keyCapture);
}

void TestTranslation::labelsStayInsideTheirWindowAndApart()
{
    QFETCH(WindowOf, window);
    buildIn(kRussian);
    QWidget& shown = window(*m_set.windows);
    QList<QLabel*> labels;
    // An empty label shows nothing, so it may lie under or beside something else.
    for (QLabel* label : shown.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            labels.append(label);
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels) {
        const QRect place = label->geometry();
        const QString name = label->objectName() + QStringLiteral(": ") + label->text();
        QVERIFY2(shown.rect().contains(place), qPrintable(name));
        QVERIFY2(place.width() >= label->sizeHint().width(), qPrintable(name));
        // A wrapped label can be wide enough and still cut off its last line, so its height is
        // checked for the width it really has.
        if (label->wordWrap())
            QVERIFY2(place.height() >= label->heightForWidth(place.width()), qPrintable(name));
        for (const QLabel* other : labels)
            QVERIFY2(other == label || !place.intersects(other->geometry()),
                     qPrintable(name + " and " + other->objectName()));
        // A focus policy other than NoFocus picks out what the player can click into or tab to.
        // Frames and plain containers have none, and a label may stand on them.
        for (const QWidget* control : shown.findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!place.intersects(control->geometry()),
                         qPrintable(name + " and " + control->objectName()));
    }
    for (const QAbstractButton* button : shown.findChildren<QAbstractButton*>())
        QVERIFY2(captionFits(*button), qPrintable(button->objectName() + ": " + button->text()));
}

// The keyboard map's menu of a key: every line in Russian, but the key's and
// the weapons' own names, and every menu within the screen.
void TestTranslation::keyMapMenuIsRussianAndFits()
{
    buildIn(kRussian);
    TKeyboardMap& map = m_set.windows->keyboardMap();
    map.show();
    // Binding f first gives the key something to take off, which is what makes the menu offer the
    // entry looked for below.
    m_set.mainWindow()
        .findChild<QComboBox*>(QStringLiteral("ComboBox17"))
        ->setEditText(QStringLiteral("f"));
    map.showKeyMenu(map.view().indexOf("f"));
    QMenu* menu = map.keyMenu();
    QVERIFY(menu);
    const QRect screen = menu->screen()->availableGeometry();
    std::vector<QMenu*> menus{menu};
    bool tookOff = false;
    for (QAction* item : menu->actions()) {
        if (item->menu())
            menus.push_back(item->menu());
        tookOff = tookOff || item->text().startsWith(QStringLiteral("Снять"));
    }
    QVERIFY(tookOff);
    // This guards the loop below: a menu without its submenus would otherwise pass with hardly a
    // line checked.
    QVERIFY(menus.size() > 5);
    for (QMenu* each : menus) {
        QVERIFY2(each->sizeHint().width() <= screen.width(), qPrintable(each->title()));
        QVERIFY2(each->sizeHint().height() <= screen.height(), qPrintable(each->title()));
        for (QAction* item : each->actions()) {
            const QString text = item->text();
            // The weapons' slots ("1-1") and the menu's key are names.
            QVERIFY2(!hasLatinWord(QString(text).remove(QStringLiteral(" f"))) || hasCyrillic(text),
                     qPrintable(text));
        }
    }
    menu->close();
}

void TestTranslation::aboutBoxLinesRead_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << QStringList{QStringLiteral("en")};
    QTest::newRow("Russian") << kRussian;
}

// The author line fits inside the box, the contact line reads on its grey.
void TestTranslation::aboutBoxLinesRead()
{
    QFETCH(QStringList, languages);
    buildIn(languages);
    testing::checkAboutBoxLines(m_set.windows->aboutBox());
}

void TestTranslation::saveSpeaksRussian()
{
    buildIn(kRussian);
    auto* name = m_set.find<QLineEdit>(QStringLiteral("Edit6"));
    // This name leads out of the save folder, so the save has to fail. The expected message shows
    // the path as it was put together, with the ".." still in it.
    name->setText(QStringLiteral("../elsewhere"));
    form1().Button6Click();
    form1().Button7Click();
    QCOMPARE(
        m_set.prompts.errors,
        QStringList{QStringLiteral("Не удаётся создать файл ")
                    + QDir::toNativeSeparators(m_set.path({}) + QStringLiteral("/../elsewhere.cfg"))
                    + u'.'});

    name->setText(QStringLiteral("mine"));
    form1().Button7Click();
    // The whole list is compared, so this also shows that the failed save before it reported no
    // success. The console command stays in English because the player types it as it stands.
    QCOMPARE(m_set.prompts.messages,
             (QStringList{
                 QStringLiteral("Поздравляем! Ваш конфиг создан!"),
                 QStringLiteral("Чтобы включить конфиг, наберите в консоли \"exec mine.cfg\"")}));
}

void TestTranslation::readChoicesNamesTheControlsInRussian()
{
    buildIn(kRussian);
    // The script has just this one setting, so the report has to use the singular of the Russian
    // plural forms and list the other settings as missing.
    m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))
        ->setPlainText(QStringLiteral("bind \"w\" \"+forward\"\n"));
    m_set.find<QAction>(QStringLiteral("ReadChoices1"))->trigger();
    QVERIFY(!m_set.prompts.messages.isEmpty());
    const QString report = m_set.prompts.messages.constLast();
    const QString head = QStringLiteral("Из скрипта прочитана 1 настройка.\n\nВ скрипте нет:\n");
    QVERIFY2(report.startsWith(head), qPrintable(report));
    // The others by their Russian pages and names, the way the pages show
    // them, one to a line.
    const QStringList names = report.mid(head.size()).split(u'\n');
    // Back is not in the script, so it is listed; Forward was read from it, so it must not be.
    QVERIFY(names.contains(QStringLiteral("Управление \u203A Назад")));
    QVERIFY(!names.contains(QStringLiteral("Управление \u203A Вперёд")));
    for (const QString& shown : names)
        QVERIFY2(!hasLatinWord(shown) || hasCyrillic(shown), qPrintable(shown));
}

void TestTranslation::qtTextsAreRussian()
{
    buildIn(kRussian);
    // The editor's context menu is Qt's own.
    const std::unique_ptr<QMenu> menu(
        m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))->createStandardContextMenu());
    QStringList items;
    // Qt puts the shortcut after a tab in the same text, and it is cut off before comparing.
    for (const QAction* action : menu->actions())
        items.append(action->text().section(u'\t', 0, 0)); // without its shortcut
    QVERIFY2(items.contains(QStringLiteral("Выделить всё")), qPrintable(items.join(u',')));
}

void TestTranslation::whriteConfigWritesTheSameScript()
{
    buildIn(kRussian);
    // The standard choices set the controls, and Button6 then writes the script from them into the
    // editor. The golden file is the one used for English, so a translated word in the script
    // would show as a difference.
    m_set.find<QAction>(QStringLiteral("Standart1"))->trigger();
    QVERIFY(m_set.click(QStringLiteral("Button6")));
    QVERIFY(
        testing::matchesGolden(editorBytes(*m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))),
                               QStringLiteral("standard.cfg")));
    // and Save puts those bytes into the file
    m_set.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("standard"));
    QVERIFY(m_set.click(QStringLiteral("Button7")));
    QFile saved(m_set.path(QStringLiteral("standard.cfg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file's bytes are compared as they are, with no line ends changed, so this also checks
    // what Save does to them.
    QVERIFY(testing::matchesGolden(saved.readAll(), QStringLiteral("standard.cfg")));
}

void TestTranslation::drawnAndListedWordsAreRussian_data()
{
    QTest::addColumn<ShownWords>("words");
    QTest::addColumn<int>("count");
    // The expected counts of the first two rows come from the program's own tables, so a new
    // colour or mouse button needs no change here.
    QTest::newRow("colour box") << ShownWords(colourBoxWords)
                                << static_cast<int>(consoleColours().size());
    QTest::newRow("mouse on the keyboard map")
        << ShownWords(mouseButtonWords)
        << static_cast<int>(std::ranges::count(keymap::mapKeys(), true, &keymap::MapKey::onMouse));
    // One size for each of the three files that copySizeWords writes.
    QTest::newRow("sizes in the Restore window") << ShownWords(copySizeWords) << 3;
}

void TestTranslation::drawnAndListedWordsAreRussian()
{
    QFETCH(ShownWords, words);
    QFETCH(int, count);
    buildIn(kRussian);
    const QStringList shown = words(m_set);
    // The count is checked first because an empty list would pass the loop below. That loop is
    // stricter than everyTextIsRussian: each entry needs a Cyrillic letter, even one made up
    // mostly of digits.
    QCOMPARE(shown.size(), count);
    for (const QString& word : shown)
        QVERIFY2(hasCyrillic(word), qPrintable(word));
}

// The colour box shows a colour's Russian name; the script still gets the
// line the game reads for it.
void TestTranslation::aColourChosenInRussianWritesItsLine()
{
    buildIn(kRussian);
    auto* box = m_set.find<QComboBox>(QStringLiteral("ComboBox24"));
    auto* memo = m_set.find<QPlainTextEdit>(QStringLiteral("memo1"));
    for (int row = 0; row < box->count(); ++row) {
        // The box lists the colours in the order of consoleColours(), so the row number finds the
        // line that belongs to the colour shown.
        const ConsoleColour& colour = consoleColours()[static_cast<std::size_t>(row)];
        box->setCurrentIndex(row);
        QVERIFY(m_set.click(QStringLiteral("Button6")));
        QVERIFY2(memo->toPlainText().contains(QString::fromLatin1(colour.line)),
                 qPrintable(box->currentText()));
        // and Read choices from script shows it again by its Russian name
        box->setEditText(QString());
        // The box has just been emptied, so the name can come back only by being read from the
        // script; otherwise the comparison would hold without any reading.
        form1().ReadChoices1Click();
        QCOMPARE(box->currentText(), box->itemText(row));
    }
}

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
