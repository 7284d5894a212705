// SPDX-License-Identifier: GPL-3.0-or-later
// What paired tags and abbreviations cost while typing in a 1 MB page: the time per keystroke
// in a document window with both on against both off (ratio printed), and the time of one
// "</" completion and of one abbreviation expansion in the middle of that page.
#include "BenchPage.h"
#include "documents/TestDocumentHost.h"

#include "base/mINI.h"
#include "platform/EditControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// What an author types into a page: words, spaces, start tags (whose ">" the aids answer),
// and a Tab after a word (which the aids look at and leave to the indentation).
const char kTyping[] = "some words <b>in bold text and <em>more here\t";

// Milliseconds per keystroke typing the text count times at the caret.
double typeKeys(frmDocument *doc, int count)
{
    QWidget *keys = doc->htmText()->focusProxy();
    const int length = int(sizeof(kTyping) - 1);
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < count; ++r) {
        for (int i = 0; i < length; ++i) {
            if (kTyping[i] == '\t')
                QTest::keyClick(keys, Qt::Key_Tab);
            else
                QTest::keyClick(keys, kTyping[i]);
        }
        QCoreApplication::processEvents();
    }
    return t.nsecsElapsed() / 1e6 / (count * length);
}

void setAids(const QString &ini, bool on)
{
    const char *v = on ? "1" : "0";
    mINI::WriteINI(ini, "Editor", "PairedTags", v);
    mINI::WriteINI(ini, "Editor", "Abbreviations", v);
}

// Milliseconds of one key sequence, the median of rounds, each undone after.
double once(frmDocument *doc, const QString &keys, bool tab, int rounds)
{
    EditControl *e = doc->htmText();
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        const EditControl::Range at = e->GetSel();
        QTest::keyClicks(e->focusProxy(), keys.left(keys.size() - 1));
        QElapsedTimer t;
        t.start();
        if (tab)
            QTest::keyClick(e->focusProxy(), Qt::Key_Tab);
        else
            QTest::keyClicks(e->focusProxy(), keys.right(1));
        ms.push_back(t.nsecsElapsed() / 1e6);
        while (e->CanUndo() && e->GetSel() != at)
            e->Undo();
        e->SetSel(at);
    }
    return BenchPage::median(ms);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    if (!BenchPage::write(page, 1024 * 1024)) return 1;
    TestDocumentHost host;
    frmDocument *doc = host.commands->LoadNewDoc(page);
    if (!doc) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    // The caret in a paragraph in the middle of the page.
    EditControl *e = doc->htmText();
    const int line = e->LineCount() / 2;
    e->SetSel({line, 20, line, 20});
    e->SetFocus();

    // Rounds alternate, so a busy machine slows both alike.
    constexpr int rounds = 15, repeats = 3;
    std::vector<double> off, on;
    for (int r = 0; r < rounds; ++r) {
        setAids(host.iniFile(), false);
        off.push_back(typeKeys(doc, repeats));
        setAids(host.iniFile(), true);
        on.push_back(typeKeys(doc, repeats));
    }
    const double a = BenchPage::median(off), b = BenchPage::median(on);
    std::printf("1 MB page, %d rounds of %d keys: per key with paired tags and abbreviations "
                "off %.3f ms, on %.3f ms; ratio %.2fx (aim <= 1.1x)\n",
                rounds, int(repeats * (sizeof(kTyping) - 1)), a, b, b / a);

    const double slash = once(doc, QStringLiteral("<i>x</"), false, 9);
    const double tab = once(doc, QStringLiteral("ul>li*3>a"), true, 9);
    // A key in a start tag's name that renames its end tag too.
    std::vector<double> renames;
    for (int r = 0; r < 9; ++r) {
        const EditControl::Range at = e->GetSel();
        QTest::keyClicks(e->focusProxy(), QStringLiteral("<b>x"));
        e->SetSel({at.startLine, at.startCol + 2, at.startLine, at.startCol + 2});
        QElapsedTimer t;
        t.start();
        QTest::keyClick(e->focusProxy(), Qt::Key_I);
        renames.push_back(t.nsecsElapsed() / 1e6);
        while (e->CanUndo() && e->GetSel() != at)
            e->Undo();
        e->SetSel(at);
    }
    std::printf("in the middle of the page: \"</\" completion %.2f ms, expanding ul>li*3>a "
                "%.2f ms, renaming a start tag and its end tag %.2f ms (one key each)\n",
                slash, tab, BenchPage::median(renames));
    return 0;
}
