// SPDX-License-Identifier: GPL-3.0-or-later
// The "Special Character" window: the entity table as a list; a click inserts an entity.
#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;

class frmSpecChar : public QWidget {
    Q_OBJECT
public:
    // owner: the main window, above which the tool window floats. specCharFile: the entity
    // table (config/SpecChar.txt); its absence is reported and the list stays empty.
    // iniFile: where the position is kept (Windows/SpecCharLeft, SpecCharTop, twips).
    frmSpecChar(const QString &specCharFile, const QString &iniFile, QWidget *owner);

    QListWidget *lstSpecChar() const { return m_list; }

signals:
    // An entity to insert with EinfuegenOne; the caller gives the editor the focus back.
    void insertText(const QString &entity);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load(const QString &specCharFile);
    void itemClicked(QListWidgetItem *item);
    double dpi() const;

    QString m_iniFile;
    QListWidget *m_list = nullptr;
};
