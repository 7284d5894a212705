// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser of templates and scripts: new page from a template, save as template, insert a
// script.
#pragma once

#include "templates/TemplateStore.h"

#include <QDialog>
#include <QHash>
#include <QIcon>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class PreviewBrowser;

class frmNewFromTemplate : public QDialog {
    Q_OBJECT

public:
    enum class Mode {
        New,     // pick a template for a new document
        Save,    // name a template to save the active document as
        Script,  // pick a script to insert
    };

    // The address "More Scripts" opens.
    static inline const QString moreScriptsAddress =
        QStringLiteral("https://developer.mozilla.org/docs/Web/JavaScript");

    // iniFile: the settings file with the default template and the window's size.
    frmNewFromTemplate(const TemplateStore &store, Mode mode, const QString &iniFile,
                       QWidget *parent = nullptr);

    // True when the window was left with "Cancel" or its close box.
    bool Cancel() const { return m_cancel; }
    // The chosen item's file ("" when cancelled).
    QString Filename() const { return m_filename; }
    // Save mode: the text of the name box.
    QString typedName() const;
    void setTypedName(const QString &name);
    // The default template's name ("" in script mode).
    QString defaultName() const { return m_default; }

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reload(const QString &select = QString());
    QString currentName() const;
    void pick();
    void startRename();
    void finishRename(QListWidgetItem *item);
    void renameFile(const QString &from, const QString &to);
    void deleteCurrent();
    void asDefault();
    void previewHtml();
    void previewText();
    void noPreview();
    QString previewOf(const QString &path) const;
    void showMenu(const QPoint &globalPos);
    void updateMarks();
    QIcon iconFor(const QString &name);
    void storeSize();

    TemplateStore m_store;
    Mode m_mode;
    QString m_iniFile;
    QString m_default;
    bool m_cancel = true;
    QString m_filename;
    QString m_renaming;  // the name whose label is being edited
    QHash<QString, QIcon> m_icons;

    QListWidget *lvTemplate = nullptr;
    QPlainTextEdit *txtPreview = nullptr;
    PreviewBrowser *webPreview = nullptr;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLineEdit *txtFileName = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdNoPreview = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_open = nullptr;
    QAction *m_previewHtml = nullptr;
    QAction *m_previewText = nullptr;
    QAction *m_firstSeparator = nullptr;
    QAction *m_last = nullptr;
};
