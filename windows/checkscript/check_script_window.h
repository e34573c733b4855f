#pragma once

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <vector>

class QLabel;
class QModelIndex;
class QThread;
class QTreeView;

namespace bindsmith {

struct ScriptFinding;

namespace checkscript {
class FindingsModel;
}

// The Check script window (Options > Check script): every place where the
// game will do something other than the editor's script seems to say, with
// its line and one sentence why. Activating a row (Enter, a double-click)
// asks for the editor's cursor on that line.
class TCheckScript final : public QWidget {
    Q_OBJECT

public:
    // The script's bytes as Save would write them now.
    using ScriptSource = std::function<QByteArray()>;

    explicit TCheckScript(QWidget* parent = nullptr);
    ~TCheckScript() override;

    void setSource(ScriptSource script);
    // The key boxes that hold no key now, by the names the player knows them
    // by: the entry of the script's binds of no key names them when they are
    // as many as those binds, as they are in a script the boxes wrote.
    using EmptyBoxNames = std::function<QStringList()>;
    void setEmptyBoxNames(EmptyBoxNames names);

    // Reads the script as it is now and lists what the game does otherwise.
    // A script larger than kCheckedAtOnce is checked on a thread of its own,
    // so that the window answers meanwhile; the list follows when it is done
    // (checkDone), and a newer check replaces one not done yet.
    void check();

    // The size up to which the check runs on the window's thread: it takes
    // well under 50 ms there (bench/README.md).
    static constexpr qsizetype kCheckedAtOnce = 1024 * 1024;

    QTreeView& list() const { return *m_list; }
    QLabel& summary() const { return *m_summary; }

Q_SIGNALS:
    // A row was activated: the editor's line, counted from 1.
    void lineChosen(int line);
    // The list shows the findings of the latest check.
    void checkDone();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rowActivated(const QModelIndex& index);
    void showFindings(std::vector<ScriptFinding> findings);

    ScriptSource m_script;
    std::size_t m_latestCheck = 0;    // counts the checks asked for
    std::vector<QThread*> m_checking; // threads still checking, waited for at the end
    EmptyBoxNames m_emptyBoxNames;
    QLabel* m_summary;
    checkscript::FindingsModel* m_findings;
    QTreeView* m_list;
};

} // namespace bindsmith
