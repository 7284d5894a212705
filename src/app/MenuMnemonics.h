// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every item of the menu bar's menus a keyboard mnemonic (Alt+X, I), unique per menu.
#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QMenuBar;

class MenuMnemonics : public QObject {
    Q_OBJECT
public:
    // Watches the bar's menus (and every submenu and context menu under it): each time a
    // menu shows, its visible items without a mnemonic of their own get one. Menus fill
    // and rename their items while the program runs, so the letters follow the menu as shown.
    explicit MenuMnemonics(QMenuBar *bar);

    // The lower-case mnemonic of a caption ('&' before it, "&&" is a plain ampersand), or
    // a null character.
    static QChar of(const QString &caption);
    // The captions with a mnemonic added where they have none, as many as the characters
    // allow: a letter or digit that starts a word, else another letter or digit, else a sign;
    // captions with one of their own keep it. A caption stays without one only when every
    // character of it is another caption's mnemonic.
    static QStringList assign(const QStringList &captions);

    static void apply(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QMenu *menu);
};
