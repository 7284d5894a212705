// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every item of the menu bar's menus a keyboard mnemonic (Alt+X, I), unique per menu.
#include "app/MenuMnemonics.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QSet>

#include <functional>

namespace {

// An action's caption as the program set it, and the caption with the letter we added: when
// the action still shows the latter, the former is its real caption.
const char *const kBase = "pmMnemonicBase";
const char *const kShown = "pmMnemonicShown";

bool usable(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

MenuMnemonics::MenuMnemonics(QMenuBar *bar) : QObject(bar)
{
    for (QMenu *menu : bar->findChildren<QMenu *>())
        watch(menu);
}

QChar MenuMnemonics::of(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

QStringList MenuMnemonics::assign(const QStringList &captions)
{
    QSet<QChar> used;
    for (const QString &c : captions) {
        const QChar m = of(c);
        if (!m.isNull())
            used.insert(m);
    }
    // Per caption without a mnemonic: the places it could take one, best first (word starts,
    // then other letters and digits, then signs); a tab starts the key text at the right.
    const qsizetype n = captions.size();
    QList<QList<qsizetype>> places(n);
    for (qsizetype k = 0; k < n; ++k) {
        const QString &c = captions.at(k);
        if (c.isEmpty() || !of(c).isNull())
            continue;
        const qsizetype end = c.contains(u'\t') ? c.indexOf(u'\t') : c.size();
        QSet<QChar> seen;
        for (int pass = 0; pass < 3; ++pass) {
            for (qsizetype i = 0; i < end; ++i) {
                if (c.at(i) == u'&') {
                    ++i;
                    continue;
                }
                const QChar ch = c.at(i).toLower();
                const bool wordStart = i == 0 || !c.at(i - 1).isLetterOrNumber();
                const bool fits = pass == 2 ? !ch.isSpace() && ch.isPrint() && !usable(ch)
                                            : usable(ch) && (pass == 1 || wordStart);
                if (fits && !used.contains(ch) && !seen.contains(ch)) {
                    seen.insert(ch);
                    places[k].append(i);
                }
            }
        }
    }
    // As many captions as possible get a character of their own (a matching between captions
    // and characters, grown by augmenting paths): a long menu must not run out early because
    // the first items took the letters the later ones needed.
    QHash<QChar, qsizetype> owner;            // character -> caption
    QList<qsizetype> chosen(n, -1);           // caption -> place in it
    std::function<bool(qsizetype, QSet<QChar> &)> take = [&](qsizetype k, QSet<QChar> &visited) {
        for (qsizetype at : places.at(k)) {
            const QChar ch = captions.at(k).at(at).toLower();
            if (visited.contains(ch))
                continue;
            visited.insert(ch);
            const auto other = owner.constFind(ch);
            if (other == owner.constEnd() || take(other.value(), visited)) {
                owner.insert(ch, k);
                chosen[k] = at;
                return true;
            }
        }
        return false;
    };
    for (qsizetype k = 0; k < n; ++k) {
        QSet<QChar> visited;
        if (!places.at(k).isEmpty())
            take(k, visited);
    }
    QStringList out;
    out.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        const QString &c = captions.at(k);
        out.append(chosen.at(k) < 0 ? c : c.left(chosen.at(k)) + u'&' + c.mid(chosen.at(k)));
    }
    return out;
}

void MenuMnemonics::apply(QMenu *menu)
{
    QList<QAction *> items;
    QStringList captions;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString shown = a->property(kShown).toString();
        const QString base = (!shown.isEmpty() && a->text() == shown)
                                 ? a->property(kBase).toString()
                                 : a->text();
        items.append(a);
        captions.append(base);
    }
    const QStringList marked = assign(captions);
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction *a = items.at(i);
        if (marked.at(i) == captions.at(i)) {
            a->setProperty(kShown, QVariant());
            if (a->text() != captions.at(i))
                a->setText(captions.at(i));
            continue;
        }
        a->setProperty(kBase, captions.at(i));
        a->setProperty(kShown, marked.at(i));
        if (a->text() != marked.at(i))
            a->setText(marked.at(i));
    }
}

void MenuMnemonics::watch(QMenu *menu)
{
    if (menu->property("pmMnemonicsWatched").toBool())
        return;
    menu->setProperty("pmMnemonicsWatched", true);
    menu->installEventFilter(this);
}

bool MenuMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    // Show comes after every aboutToShow handler has filled and enabled the menu's items.
    if (event->type() == QEvent::Show) {
        if (auto *menu = qobject_cast<QMenu *>(watched)) {
            apply(menu);
            // Submenus added after the start (tools, help files) are watched from now on.
            for (QAction *a : menu->actions()) {
                if (QMenu *sub = a->menu())
                    watch(sub);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
