// The hints on the pages and what the keyboard map is drawn from: after every
// change of a text the script is written from, the script is written again in
// memory and its binds played as the game plays them.
#include "form1.h"

#include "form1_layout.h"
#include "hint_marks.h"
#include "next_start_folder.h"
#include "startup_config.h"
#include "window_operations.h"

#include <QTabWidget>

namespace bindsmith {

void TForm1::buildHints()
{
    m_hintMarks = new HintMarks(m_controls, *m_controls.widget<QTabWidget>("tab"), this);
    updateHints();
}

void TForm1::updateHints()
{
    if (m_hintsHeld > 0) {
        m_hintsPending = true;
        return;
    }
    m_scriptKeys = readScriptKeys(m_controls);
    if (m_nextStart)
        m_nextStartHints = nextStartHints(m_scriptKeys, *m_nextStart);
    m_hintMarks->show(m_scriptKeys, m_nextStartHints);
    Q_EMIT scriptKeysChanged();
}

void TForm1::changeManyControls(const std::function<void()>& change)
{
    ++m_hintsHeld;
    change();
    if (--m_hintsHeld == 0 && m_hintsPending) {
        m_hintsPending = false;
        updateHints();
    }
}

void TForm1::setNextStartFolder(std::function<QString()> folder)
{
    m_nextStartFolder = std::move(folder);
    if (!m_nextStartWatch)
        m_nextStartWatch = std::make_unique<FolderWatch>([this] { reloadNextStart(); });
}

QByteArray TForm1::scriptFileName() const
{
    return StartupConfig::scriptFileOf(QString::fromStdString(m_controls.text("Edit6")))
        .value_or(QByteArray());
}

void TForm1::reloadNextStart()
{
    // Read once the window is on the screen, not while the program starts.
    if (!m_nextStartFolder || !m_painted || !m_hintMarks)
        return;
    const QString folder = m_nextStartFolder();
    const QByteArray script = scriptFileName();
    FolderNextStart read = readNextStart(folder, {script.constData(), std::size_t(script.size())});
    m_nextStartWatch->watch(read.lookedAt);
    m_nextStartSource
        = std::make_unique<NextStartSource>(nextStartSourceOf(folder, script, read.lookedAt));
    m_nextStart = std::make_unique<NextStart>(std::move(read.start));
    updateHints();
}

void TForm1::reloadNextStartIfChanged()
{
    if (m_nextStartSource && m_nextStartFolder
        && nextStartSourceOf(m_nextStartFolder(), scriptFileName(), m_nextStartSource->lookedAt)
               == *m_nextStartSource)
        return;
    reloadNextStart();
}

void TForm1::NextStart1Click()
{
    if (m_companions.nextStart)
        showWindow(m_companions.nextStart->window());
}

QString TForm1::shownPlaceOf(std::string_view control) const { return form1::shownNameOf(control); }

void TForm1::showControl(std::string_view control)
{
    const int page = form1::pageOf(control);
    if (page < 0)
        return;
    m_controls.widget<QTabWidget>("tab")->setCurrentIndex(page);
    showWindow(*this);
    m_controls.widget<QWidget>(control)->setFocus(Qt::OtherFocusReason);
}

void TForm1::KeyboardMap1Click()
{
    if (m_companions.keyboardMap)
        showWindow(m_companions.keyboardMap->window());
}

} // namespace bindsmith
