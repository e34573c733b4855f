// The Open and Save config dialogs as a player uses them from the keyboard:
// a name typed with the completion list open, then Enter.
#include "qt_prompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace bindsmith;

namespace {

using Choose = std::optional<QString> (QtPrompts::*)();

// What the player met in the dialog, step by step.
struct Meeting {
    bool typed = false;
    bool listShown = false;
    int waited = 0; // looks at the dialog since the name was typed
    QString dialogTitle;
};

// The folder's files reach the dialog's completion from a thread of its own:
// a name typed before they came shows no list. The player types the last
// letter again now and then, as one does when nothing shows, and gives up
// after a while (the list never showed) rather than waiting for ever.
constexpr int kRetypeEvery = 10;
constexpr int kGiveUpAfter = 3000;

} // namespace

Q_DECLARE_METATYPE(Choose)

class TestFileDialogs final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void completionListGoesWithTheDialog_data();
    void completionListGoesWithTheDialog();
};

void TestFileDialogs::completionListGoesWithTheDialog_data()
{
    QTest::addColumn<Choose>("choose");
    QTest::newRow("Open config") << Choose(&QtPrompts::chooseFileToOpen);
    QTest::newRow("Save config") << Choose(&QtPrompts::chooseFileToSave);
}

// The name typed shows the completion list of the folder's files; Enter
// takes the name and closes the dialog, and the list goes with it, so the
// next click reaches the window under it.
void TestFileDialogs::completionListGoesWithTheDialog()
{
    QFETCH(Choose, choose);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const char* name : {"bindsmith.cfg", "bindsmith_lan.cfg"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QWidget window;
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtPrompts prompts;
    prompts.setWindow(&window);
    prompts.setStartFolder(folder.path());

    Meeting met;
    QTimer player;
    player.setInterval(20);
    QObject::connect(&player, &QTimer::timeout, [&met] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        if (!met.typed) {
            met.typed = true;
            met.dialogTitle = dialog->windowTitle();
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, QStringLiteral("bindsmith"));
            return;
        }
        QCompleter* completer = name->completer();
        if (!completer || !completer->popup()->isVisible()) {
            ++met.waited;
            if (met.waited >= kGiveUpAfter) {
                dialog->reject();
            } else if (met.waited % kRetypeEvery == 0) {
                QTest::keyClick(name, Qt::Key_Backspace);
                QTest::keyClicks(name, QStringLiteral("h"));
            }
            return;
        }
        met.listShown = true;
        QWidget* keys = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : static_cast<QWidget*>(name);
        QTest::keyClick(keys, Qt::Key_Return);
    });
    player.start();
    const std::optional<QString> chosen = (prompts.*choose)();
    player.stop();

    QVERIFY(met.typed);
    QVERIFY2(met.listShown, "the completion list never showed");
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).completeBaseName(), QStringLiteral("bindsmith"));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        QVERIFY2(!shown->isVisible() || shown == &window,
                 qPrintable(QStringLiteral("%1 (%2) still shown")
                                .arg(shown->objectName(), shown->metaObject()->className())));
    }
}

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
