// SPDX-License-Identifier: GPL-3.0-or-later
// The IntelliSense list: a small topmost window below the caret that never takes activation.
#pragma once

#include "editing/IntelliSenseEntries.h"

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

// One list serves every document window; IntelliSense loads it on first use and unloads it
// with the last document. Its size is kept in Editor/IntelliSenseWidth and
// Editor/IntelliSenseHeight (twips) and written when it unloads.
class frmIntelli : public QWidget {
    Q_OBJECT
public:
    // tagsFile: config/tags.txt; iniFile: the settings file.
    frmIntelli(const QString &tagsFile, const QString &iniFile);
    ~frmIntelli() override;

    // Selects and shows the first entry that begins with text (any case) and remembers the
    // length of text in FindLen.
    void FindString(const QString &text);
    int FindLen() const { return m_findLen; }
    // Shows the window without activating it.
    void ShowIntelliS();
    // Moves the selection one entry up (-1) or down (1), not past either end.
    void moveSelection(int delta);
    // The selected entry; nullptr when none is selected.
    const IntelliEntry *selectedEntry() const;
    const QList<IntelliEntry> &entries() const { return m_entries; }
    QListWidget *lvIntelliSense() const { return m_list; }

signals:
    // Tab or double click (newLine false), Enter (newLine true) in the list.
    void insertRequested();
    void hideRequested();
    // Any other key while the list has the focus: the editor takes it back.
    void focusBackRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    static constexpr int BorderWidth = 3;
    double dpi() const;
    Qt::Edges edgesAt(const QPoint &pos) const;

    QString m_iniFile;
    QList<IntelliEntry> m_entries;
    QListWidget *m_list;
    int m_findLen = 0;
    QSize m_loadedSize;
};
