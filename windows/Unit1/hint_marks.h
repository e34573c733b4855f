#pragma once

#include "next_start.h"
#include "script_keys.h"

#include <QObject>
#include <QString>

#include <string_view>
#include <vector>

class QTabWidget;
class QWidget;

namespace bindsmith {

class FormControls;

// Shows the hints on the pages without moving or resizing anything: a marked
// key box gets a warning frame and sign painted over its edges, the reason as
// its tooltip and accessible description; the tab of its page gets the sign
// painted in its corner and a tooltip, which screen readers give as the tab's
// description. The signs lie over the controls rather than in them, so no
// tab grows and no page is laid out again. Only what changed is touched.
class HintMarks final : public QObject {
    Q_OBJECT

public:
    HintMarks(const FormControls& controls, QTabWidget& notebook, QObject* parent);

    // The hints of the script's keys, and of the keys a file running after
    // the script takes at the next start.
    void show(const ScriptKeys& keys, const std::vector<NextStartHint>& nextStart = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        std::string_view control;
        int page = -1;
        QWidget* mark = nullptr; // made the first time the box is marked
        QString reason;
    };

    void mark(Box& box, const QString& reason);
    void markPages();
    void placeTabMarks();

    const FormControls& m_controls;
    QTabWidget& m_notebook;
    std::vector<Box> m_boxes; // every key box of the script, in its order
    std::vector<int> m_markedOnPage;
    std::vector<QWidget*> m_tabMarks; // by page; made the first time a page is marked
};

} // namespace bindsmith
