#include "plain_tool_tip.h"

#include <QTextDocument>

namespace bindsmith {

QString plainToolTip(const QString& text)
{
    // The same test the tooltip makes: a text it shows as plain stays as it
    // is, so ordinary tooltips keep their look.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

} // namespace bindsmith
