#pragma once

#include "control_io.h"

#include <string>

class QPlainTextEdit;

namespace bindsmith {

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
