// SPDX-License-Identifier: GPL-3.0-or-later
// EditControl: line breaks for saving, printing.
#include "platform/EditControl.h"

#include "platform/EditControlPrivate.h"

#include "base/SafeFile.h"
#include "base/AnsiText.h"

#include <Qsci/qsciprinter.h>

using Sci = QsciScintillaBase;

QString EditControl::textForSaving() const
{
    const QString text = Text();
    const QString eol = d->crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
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
            if (c == u'\r' && p + 1 < end && p[1] == u'\n')
                ++p;
            run = p + 1;
        }
        ++p;
    }
    out.append(run, end - run);
    return out;
}

// --- printing ---

bool EditControl::PrintContents(QPrinter *printer, bool selectionOnly)
{
    if (!printer)
        return false;
    // QScintilla lays out pages on a printer of its own; it takes the caller's choices.
    QsciPrinter sp(QPrinter::HighResolution);
    sp.setOutputFormat(printer->outputFormat());
    sp.setOutputFileName(printer->outputFileName());
    if (printer->outputFormat() == QPrinter::NativeFormat)
        sp.setPrinterName(printer->printerName());
    sp.setPageLayout(printer->pageLayout());
    sp.setPageRanges(printer->pageRanges());
    sp.setCopyCount(printer->copyCount());
    sp.setCollateCopies(printer->collateCopies());
    sp.setColorMode(printer->colorMode());
    sp.setDuplex(printer->duplex());
    sp.setDocName(printer->docName());
    sp.setFullPage(printer->fullPage());
    sp.setWrapMode(QsciScintilla::WrapWord);
    int from = -1, to = -1;
    if (selectionOnly && d->send(Sci::SCI_GETSELECTIONEMPTY) == 0) {
        from = int(d->send(Sci::SCI_LINEFROMPOSITION, d->send(Sci::SCI_GETSELECTIONSTART)));
        to = int(d->send(Sci::SCI_LINEFROMPOSITION, d->send(Sci::SCI_GETSELECTIONEND)));
    }
    return sp.printRange(d->view, from, to) > 0;
}
