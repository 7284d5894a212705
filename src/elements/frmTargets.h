// SPDX-License-Identifier: GPL-3.0-or-later
// frmTargets: Insert > All Targets. A tool window beside the editor that lists the anchor
// names and the references to anchors of one document, in page order or sorted, and inserts
// new ones into that document.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListView;
class QModelIndex;
class QStringListModel;

class frmTargets : public QDialog {
    Q_OBJECT
public:
    struct Document {
        // The page's whole text as UTF-8 (it may point into the editor's buffer: it is read
        // at once); empty once the document is gone.
        std::function<QByteArray()> utf8;
        // The document's entity conversion for inserted text (identity when it has none).
        std::function<QString(const QString &)> convert;
        bool tagLcase = false;
    };

    // The sort states come from Settings/RefSort and Settings/TargetsSort of iniFile and go
    // back there on closing; showHelp opens a help topic (61).
    frmTargets(Document document, const QString &iniFile, std::function<void(int)> showHelp,
               QWidget *parent = nullptr);

    // Empties the lists and fills them from the document again.
    void refresh();

signals:
    // An insertion for the document the window was opened for: open before, close after
    // the selection.
    void insertRequested(const QString &open, const QString &close);

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void showSorted();
    void chooseTarget(const QModelIndex &index);
    void chooseReference(const QModelIndex &index);
    void insertFrom(QLineEdit *box);
    void saveSettings();

    Document m_document;
    QString m_iniFile;
    std::function<void(int)> m_showHelp;
    bool m_saved = false;
    QStringListModel *m_references;
    QStringListModel *m_referencesSorted;
    QStringListModel *m_targets;
    QStringListModel *m_targetsSorted;
    QListView *m_lstReference;
    QListView *m_lstReferenceS;
    QListView *m_lstTargets;
    QListView *m_lstTargetsS;
    QCheckBox *m_sortReferences;
    QCheckBox *m_sortTargets;
    QLineEdit *m_newRef;
    QLineEdit *m_newTarget;
};
