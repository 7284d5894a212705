// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > "Metatags...": collects META tags, offering a value or a list of values for the
// well-known names.
#pragma once

#include "elements/MetaTags.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

class frmMetaTags : public QDialog {
    Q_OBJECT
public:
    // configDir holds metae.txt, metan.txt, lang.txt and doctype.txt (with a trailing "/").
    frmMetaTags(const QString &configDir, const MetaTags::Context &context, bool tagLcase,
                QWidget *parent = nullptr);
    ~frmMetaTags() override;

    bool Cancel() const { return m_cancel; }
    // The finished tags in the list's (sorted) order.
    QStringList lines() const;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillNames();
    void nameChanged(const QString &name);
    void addTag();
    void removeTag();
    void removeAll();
    void UpdateButtons();

    QString m_configDir;
    MetaTags::Context m_context;
    bool m_tagLcase;
    bool m_cancel = true;
    QRadioButton *m_httpEquiv, *m_name;
    QComboBox *m_metaName, *m_choose;
    QLineEdit *m_content;
    QListWidget *m_list;
    QAction *m_new, *m_remove, *m_removeAll;
};
