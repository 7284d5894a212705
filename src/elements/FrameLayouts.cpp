// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/FrameLayouts.h"

#include <QStringList>

namespace {

QString frameset(const char *kind, const char *sizes)
{
    return QStringLiteral("<FRAMESET ") + QLatin1String(kind) + QStringLiteral("=\"") +
           QLatin1String(sizes) + QStringLiteral("\">");
}

QString frame(int depth, const char *file)
{
    // The frame line is indented by depth tabs to match its nesting level.
    return QString(depth, u'\t') + QStringLiteral("<FRAME src=\"") + QLatin1String(file) +
           QStringLiteral("\">");
}

QStringList layout(int k)
{
    const QString end = QStringLiteral("\t</FRAMESET>");
    switch (k) {
    // Layouts 1 to 4 are a single split: 1 and 2 into rows, 3 and 4 into columns. Odd k gives
    // 30%,70% and even k gives 70%,30%, so k = 4 gives cols="70%,30%".
    case 1: case 2: case 3: case 4:
        return {frameset(k <= 2 ? "rows" : "cols", k % 2 ? "30%,70%" : "70%,30%"),
                frame(1, "top.htm"), frame(1, "bottom.htm")};
    case 5:
        return {frameset("cols", "30%,70%"), frame(1, "left.html"),
                u'\t' + frameset("rows", "30%,70%"), frame(2, "top.htm"),
                frame(2, "bottom.htm"), end};
    // Layouts 5 to 8 nest a second frameset one tab deeper, closed by end. The outer frameset is
    // closed in Text.
    case 6:
        return {frameset("cols", "30%,70%"), u'\t' + frameset("rows", "30%,70%"),
                frame(2, "top.htm"), frame(2, "bottom.htm"), end, frame(1, "right.htm")};
    case 7: case 8:
        return {frameset("rows", "30%,70%"), frame(1, "top.htm"),
                u'\t' + frameset("cols", k == 7 ? "30%,70%" : "70%,30%"),
                frame(2, "left.htm"), frame(2, "right.htm"), end};
    case 9:
        return {frameset("rows", "10%,80%,10%"), frame(1, "top.htm"), frame(1, "center.htm"),
                frame(1, "bottom.htm")};
    // An unknown layout gives no lines, so Text returns only the NOFRAMES part and the closing
    // tag.
    default:
        return {};
    }
}

} // namespace

namespace FrameLayouts {

QString Text(int k, bool tagLcase)
{
    QStringList lines = layout(k);
    lines << QStringLiteral("<NOFRAMES>")
          << QStringLiteral("\tDein Browser unterst&uuml;tzt keine Frames!")
          << QStringLiteral("</NOFRAMES>") << QStringLiteral("</FRAMESET>");
    QString text = lines.join(QStringLiteral("\r\n"));
    if (tagLcase) {
        // The order matters. Replace is case-sensitive, so once NOFRAMES and FRAMESET are lower
        // case, the FRAME pass touches only FRAME tags. Running FRAME first would leave frameSET
        // and NOframeS.
        for (const char *word : {"NOFRAMES", "FRAMESET", "FRAME"})
            text.replace(QLatin1String(word), QString::fromLatin1(word).toLower());
    }
    return text;
}

} // namespace FrameLayouts
