#pragma once

#include "script_source.h"

#include <QObject>
#include <QString>

#include <map>
#include <string>

class QPlainTextEdit;

namespace bindsmith {

// The main window's controls and menu items by name, and the one way the
// window finds them; the generator reads the text of a key box, edit or
// masked edit, and the tick of a check box, through it.
class FormControls final : public ControlReader, public ControlWriter {
public:
    void add(const QString& name, QObject* control);

    // The control of that name, which the window's table guarantees to be
    // there and of that type.
    template <typename Widget>
    Widget* widget(std::string_view name) const
    {
        auto* widget = qobject_cast<Widget*>(find(name));
        Q_ASSERT_X(widget, "FormControls", "no control of that name and type");
        return widget;
    }

    QObject* find(std::string_view name) const;
    QString textOf(std::string_view name) const;
    void setTextOf(std::string_view name, const QString& text) const;
    void setTickedOf(std::string_view name, bool ticked) const;

    std::string text(std::string_view control) const override;
    bool isTicked(std::string_view checkBox) const override;

    void setText(std::string_view control, std::string_view text) override;
    void setTicked(std::string_view checkBox, bool ticked) override;

private:
    std::map<std::string, QObject*, std::less<>> m_controls;
};

// Collects the generated lines and hands them to the editor in one step:
// the editor pays for a text change once per script, not once per line.
class EditorLineSink final : public LineSink {
public:
    void clear() override;
    void appendLine(std::string_view line) override;

    // Replaces the editor's text with the lines, each followed by a line end.
    void commitTo(QPlainTextEdit& editor) const;

private:
    std::string m_text;
};

} // namespace bindsmith
