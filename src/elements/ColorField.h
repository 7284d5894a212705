// SPDX-License-Identifier: GPL-3.0-or-later
// A colour field of the element dialogs: its text ("#RRGGBB" or a name) and the button that
// opens the colour dialog.
#pragma once

#include <QWidget>

class QLineEdit;

class ColorField : public QWidget {
    Q_OBJECT
public:
    // index names the children as the dialogs' callers know them: txtColor<index> and
    // cmdColor<index>.
    ColorField(const QString &text, int index, QWidget *parent = nullptr);

    QString text() const;
    // The text field, a label's buddy.
    QLineEdit *edit() const { return m_edit; }

signals:
    // The text was written in its usual form after an edit, or a colour was chosen.
    void colorChanged();

private:
    void choose();

    QLineEdit *m_edit;
};
