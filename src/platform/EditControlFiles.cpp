// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: line breaks for saving, printing.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"

#include "base/SafeFile.h"
#include "base/AnsiText.h"

#include <Qsci/qsciprinter.h>

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryFile>

using Sci = QsciScintillaBase;

// Every line break, whether CR, LF or CR LF, is written as d->eol. Example with eol LF: a, CR LF,
// b, CR, c becomes a, LF, b, LF, c.
QString EditControl::textForSaving() const
{
    const QString text = Text();
    const QString eol = d->eol;
    QString out;
    // This leaves room for a little growth, as when LF breaks become CR LF.
    out.reserve(text.size() + text.size() / 32);
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    const QChar *run = p;
    // One pass: copy runs between line breaks, write each break in the chosen form.
    while (p < end) {
        const char16_t c = p->unicode();
        if (c == u'\r' || c == u'\n') {
            out.append(run, p - run);
            out.append(eol);
            // A CR followed by LF is one break, so the LF is skipped and does not produce a second
            // eol.
            if (c == u'\r' && p + 1 < end && p[1] == u'\n')
                ++p;
            run = p + 1;
        }
        ++p;
    }
    // This copies the text after the last break; text with no break at all is copied whole here.
    out.append(run, end - run);
    return out;
}

// --- printing ---

namespace {

// Prints the text with the title at the top of each page and "Page N of M" at its foot.
class SourcePrinter : public QsciPrinter {
public:
    explicit SourcePrinter(const QString &title) : QsciPrinter(QPrinter::HighResolution),
        m_title(title) {}

    void setTotal(int total) { m_total = total; }
    int pages() const { return m_pages; }

    // QsciPrinter calls this for each page, with drawing false when it only lays out. The head and
    // foot bands are cut from area before that test, so both passes get the same text height and
    // the same page breaks.
    void formatPage(QPainter &painter, bool drawing, QRect &area, int page) override
    {
        // The highest page number seen is the page count that printOn reads back.
        m_pages = qMax(m_pages, page);
        const QFont font(QStringLiteral("Sans"), 9);
        const QFontMetrics fm(font, painter.device());
        const int line = fm.height();
        const QRect head(area.left(), area.top(), area.width(), line);
        const QRect foot(area.left(), area.bottom() - line, area.width(), line);
        area.adjust(0, line * 2, 0, -line * 2);
        if (!drawing) return;
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter,
                         fm.elidedText(m_title, Qt::ElideMiddle, head.width()));
        // Without a count, as when the scratch file could not be opened, only the page number is
        // shown.
        const QString number = m_total > 0 ? QStringLiteral("Page %1 of %2").arg(page).arg(m_total)
                                           : QStringLiteral("Page %1").arg(page);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter, number);
        painter.restore();
    }

private:
    QString m_title;
    int m_total = 0;
    int m_pages = 0;
};

// Only the page and job choices are copied; callers set the output format, file and printer name
// themselves.
void copySettings(const QPrinter &from, QPrinter *to)
{
    to->setPageLayout(from.pageLayout());
    to->setPageRanges(from.pageRanges());
    to->setCopyCount(from.copyCount());
    to->setCollateCopies(from.collateCopies());
    to->setColorMode(from.colorMode());
    to->setDuplex(from.duplex());
    to->setDocName(from.docName());
    to->setFullPage(from.fullPage());
}

} // namespace

std::unique_ptr<QPrinter> EditControl::makeSourcePrinter(const QString &title) const
{
    auto printer = std::make_unique<SourcePrinter>(title);
    printer->setDocName(title);
    printer->setWrapMode(QsciScintilla::WrapWord);
    return printer;
}

bool EditControl::printOn(QPrinter *printer, bool selectionOnly)
{
    // Only printers from makeSourcePrinter carry the title and page count, so any other printer is
    // refused.
    auto *sp = dynamic_cast<SourcePrinter *>(printer);
    if (!sp)
        return false;
    int from = -1, to = -1;
    // A non-empty selection becomes its first and last line. With -1 for both, the whole document
    // is printed.
    if (selectionOnly && d->send(Sci::SCI_GETSELECTIONEMPTY) == 0) {
        from = int(d->send(Sci::SCI_LINEFROMPOSITION, d->send(Sci::SCI_GETSELECTIONSTART)));
        to = int(d->send(Sci::SCI_LINEFROMPOSITION, d->send(Sci::SCI_GETSELECTIONEND)));
    }
    // "of M" needs the count first: the same layout laid out once into a scratch PDF.
    {
        // The counting printer gets the same layout, resolution and wrap mode, so its pages break
        // where the real ones will. It gets no page range, so it counts every page. If the file
        // cannot be opened, setTotal is skipped and the foot shows only the page number.
        QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/pennimore-pages-XXXXXX.pdf"));
        if (scratch.open()) {
            // The file is closed so the printer can write to it by name; it is removed when
            // scratch goes out of scope.
            scratch.close();
            SourcePrinter counter(QString{});
            copySettings(*sp, &counter);
            counter.setPageRanges({});
            counter.setOutputFormat(QPrinter::PdfFormat);
            counter.setOutputFileName(scratch.fileName());
            counter.setResolution(sp->resolution());
            counter.setWrapMode(QsciScintilla::WrapWord);
            counter.printRange(d->view, from, to);
            sp->setTotal(counter.pages());
        }
    }
    return sp->printRange(d->view, from, to) > 0;
}

bool EditControl::PrintContents(QPrinter *printer, bool selectionOnly, const QString &title)
{
    if (!printer)
        return false;
    // QScintilla lays out pages on a printer of its own; it takes the caller's choices.
    std::unique_ptr<QPrinter> sp = makeSourcePrinter(title);
    copySettings(*printer, sp.get());
    sp->setOutputFormat(printer->outputFormat());
    sp->setOutputFileName(printer->outputFileName());
    // A printer name only applies to native output.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        sp->setPrinterName(printer->printerName());
    // copySettings has overwritten the name makeSourcePrinter set, so an empty title keeps the
    // caller's own document name.
    if (!title.isEmpty()) sp->setDocName(title);
    return printOn(sp.get(), selectionOnly);
}
