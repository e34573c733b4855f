#include "hint_marks.h"
#include "form1_layout.h"

#include "form_controls.h"
#include "hint_texts.h"
#include "plain_tool_tip.h"
#include "script_order.h"
#include "warning_sign.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace bindsmith {
namespace {

// The sign's side: small enough to leave a box's text and most of its
// drop-down button free, and a tab's caption.
constexpr int kSignSide = 9;

// A sign over another widget: it takes no clicks and no focus, so what lies
// below works as before.
class Overlay : public QWidget {
public:
    explicit Overlay(QWidget* below)
        : QWidget(below)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("hintMark"));
    }
};

// Over the whole box, drawn only at its edges: a warning-coloured frame and
// the sign in the top right corner of the box's field, beside its drop-down
// arrow rather than over it.
class BoxMark final : public Overlay {
public:
    explicit BoxMark(QWidget* box)
        : Overlay(box)
    {
        box->installEventFilter(this);
        follow(*box);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(kWarningColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        // A pixel apart: the sign's smoothed edge stays off the arrow.
        paintWarningSign(painter, QRectF(fieldRight() - kSignSide - 1, 0, kSignSide, kSignSide));
    }

    // Where the box's field ends on the right: where the style puts the
    // drop-down arrow, else the box's edge.
    int fieldRight() const
    {
        const auto* box = qobject_cast<const QComboBox*>(parentWidget());
        if (!box)
            return width();
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.subControls = QStyle::SC_All;
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, box);
        return arrow.isValid() ? std::min(arrow.left(), width()) : width();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            follow(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void follow(const QWidget& box)
    {
        setGeometry(box.rect());
        raise(); // above the box's own line edit
    }
};

// The sign alone, in a tab's top right corner.
class TabMark final : public Overlay {
public:
    using Overlay::Overlay;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintWarningSign(painter, rect());
    }
};

} // namespace

HintMarks::HintMarks(const FormControls& controls, QTabWidget& notebook, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_notebook(notebook)
    , m_markedOnPage(static_cast<std::size_t>(notebook.count()), 0)
    , m_tabMarks(static_cast<std::size_t>(notebook.count()), nullptr)
{
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form != ScriptLine::Form::Bind)
                continue;
            Box& box = m_boxes.emplace_back();
            box.control = row.control;
            box.page = form1::pageOf(row.control);
        }
    }
    // The tabs move when the tab bar is laid out again; their signs follow.
    notebook.tabBar()->installEventFilter(this);
}

void HintMarks::show(const ScriptKeys& keys, const std::vector<NextStartHint>& nextStart)
{
    bool pagesChanged = false;
    for (Box& box : m_boxes) {
        const KeyHint* hint = keys.hintOf(box.control);
        QString reason = hint ? hintText(*hint) : QString();
        for (const NextStartHint& later : nextStart) {
            if (later.control != box.control)
                continue;
            if (!reason.isEmpty())
                reason += u'\n';
            reason += nextStartHintText(later);
        }
        if (reason == box.reason)
            continue;
        pagesChanged |= reason.isEmpty() != box.reason.isEmpty();
        mark(box, reason);
    }
    if (pagesChanged)
        markPages();
}

bool HintMarks::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        placeTabMarks();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HintMarks::mark(Box& box, const QString& reason)
{
    const bool wasMarked = !box.reason.isEmpty();
    box.reason = reason;
    // A box whose page is not made yet holds no key, so it gets no hint;
    // were one to come, asking for the box makes its page.
    auto* widget = m_controls.widget<QWidget>(box.control);
    if (!box.mark && !reason.isEmpty())
        box.mark = new BoxMark(widget);
    if (box.mark)
        box.mark->setVisible(!reason.isEmpty());
    // The reason quotes the box's text: the tooltip shows it as typed, and
    // screen readers, which take descriptions as plain text, get it as is.
    widget->setToolTip(plainToolTip(reason));
    widget->setAccessibleDescription(reason);
    if (box.page >= 0)
        m_markedOnPage[static_cast<std::size_t>(box.page)]
            += (reason.isEmpty() ? 0 : 1) - (wasMarked ? 1 : 0);
}

void HintMarks::markPages()
{
    for (int page = 0; page < m_notebook.count(); ++page) {
        const auto at = static_cast<std::size_t>(page);
        const QString text = pageHintText(m_markedOnPage[at]);
        if (m_notebook.tabToolTip(page) == text)
            continue;
        m_notebook.setTabToolTip(page, text);
        if (!m_tabMarks[at] && !text.isEmpty())
            m_tabMarks[at] = new TabMark(m_notebook.tabBar());
        if (m_tabMarks[at])
            m_tabMarks[at]->setVisible(!text.isEmpty());
    }
    placeTabMarks();
}

void HintMarks::placeTabMarks()
{
    for (int page = 0; page < m_notebook.count(); ++page) {
        if (QWidget* sign = m_tabMarks[static_cast<std::size_t>(page)]) {
            const QRect tab = m_notebook.tabBar()->tabRect(page);
            sign->setGeometry(tab.right() - kSignSide - 1, tab.top() + 1, kSignSide, kSignSide);
            sign->raise();
        }
    }
}

} // namespace bindsmith
