// SPDX-License-Identifier: GPL-3.0-or-later
// Colour swatches beside the colour values of style sheets, style elements and style
// attributes; a click on one changes its value through the colour dialog.
#include "editing/ColorSwatches.h"

#include "editing/ColorValues.h"
#include "platform/EditControl.h"
#include "platform/Prompter.h"
#include "platform/SwatchMargin.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace {

// How far above the first line on screen a page is read to know whether that line lies in a
// style element: the line with the nearest "<style" or "</style", at most this many lines.
constexpr int kLookBackLines = 400;

} // namespace

ColorSwatches *ColorSwatches::attach(EditControl *editor)
{
    return new ColorSwatches(editor);
}

ColorSwatches::ColorSwatches(EditControl *editor) : QObject(editor), m_editor(editor)
{
    m_margin = new SwatchMargin(editor);
    // Changes and scrolling come in bursts: the swatches follow once the burst is over.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(40);
    connect(m_timer, &QTimer::timeout, this, &ColorSwatches::refresh);
    connect(editor, &EditControl::TextChange, m_timer, qOverload<>(&QTimer::start));
    connect(m_margin, &SwatchMargin::viewChanged, m_timer, qOverload<>(&QTimer::start));
    connect(m_margin, &SwatchMargin::clicked, this, [this](const SwatchMargin::Swatch &s) {
        choose(s.line, s.from, s.to);
    });
    m_timer->start();
}

void ColorSwatches::refresh()
{
    if (!m_editor)
        return;
    const QString language = m_editor->language();
    const bool css = language == u"CSS";
    if (!css && language != u"HTML") {
        m_shown = false;
        m_margin->setSwatches({}, false);
        return;
    }
    const auto [first, last] = m_margin->visibleLines();
    // The lines on screen and, for a page, the stretch above that says whether they start
    // inside a style element.
    int from = first;
    if (css) {
        // A declaration may begin a few lines up.
        from = std::max(0, first - 3);
    } else {
        for (int l = first - 1; l >= std::max(0, first - kLookBackLines); --l) {
            from = l;
            const QString text = m_editor->lineText(l);
            if (text.contains(QLatin1String("<style"), Qt::CaseInsensitive)
                || text.contains(QLatin1String("</style"), Qt::CaseInsensitive))
                break;
        }
    }
    QStringList lines;
    for (int l = from; l <= last && l < m_editor->LineCount(); ++l)
        lines << m_editor->lineText(l);
    const QString text = lines.join(u'\n');
    QList<qsizetype> starts;    // offset of each line of text
    qsizetype at = 0;
    for (const QString &line : std::as_const(lines)) {
        starts << at;
        at += line.size() + 1;
    }
    const qsizetype screenStart = first - from < starts.size() ? starts[first - from] : text.size();
    const QList<ColorValues::Value> values =
        css ? ColorValues::InCss(text, screenStart) : ColorValues::InHtml(text, screenStart);
    QList<SwatchMargin::Swatch> swatches;
    for (const ColorValues::Value &v : values) {
        const qsizetype index = std::upper_bound(starts.begin(), starts.end(), v.start)
                                - starts.begin() - 1;
        const int col = int(v.start - starts[index]);
        // A value that runs on over a line break gets no swatch.
        if (col + v.length > lines[index].size())
            continue;
        swatches.append({from + int(index), col, col + int(v.length), v.color});
    }
    // Style sheets always show the margin; pages from their first colour in style on, so
    // the text does not move sideways as colours scroll in and out of view.
    m_shown = m_shown || css || !swatches.isEmpty();
    m_margin->setSwatches(swatches, m_shown);
}

void ColorSwatches::choose(int line, int from, int to)
{
    if (!m_editor || m_editor->isReadOnly())
        return;
    const QString old = m_editor->lineText(line).mid(from, to - from);
    const QColor color = ColorValues::Parse(old);
    if (!color.isValid())
        return;
    const std::optional<QColor> chosen = Prompter::instance().color(color, QStringLiteral("Color"));
    if (!chosen || !m_editor)
        return;
    const QString text = ColorValues::Written(old, *chosen);
    if (text == old)
        return;
    // The text may have changed while the dialog was open: only the same value is replaced.
    if (m_editor->lineText(line).mid(from, to - from) != old)
        return;
    m_editor->SetSel({line, from, line, to});
    m_editor->setSelText(text);
    m_editor->SetSel({line, from, line, from + int(text.size())});
}
