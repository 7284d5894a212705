// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/frmScripts.h"

#include "elements/ScriptElement.h"
#include "platform/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmScripts::frmScripts(const QString &docFilename, QWidget *parent)
    : QDialog(parent), m_docFilename(docFilename)
{
    setObjectName(QStringLiteral("frmScripts"));
    setWindowTitle(QStringLiteral("Scripts"));
    m_lang = new QComboBox;
    m_lang->setObjectName(QStringLiteral("cboLang"));
    m_lang->setEditable(true);
    // Both lists are editable, so a language or type not in the list is accepted. The accessors
    // return currentText as typed.
    m_lang->addItems(ScriptElement::Languages());
    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("cboScripttype"));
    m_type->setEditable(true);
    m_type->addItems(ScriptElement::Types());
    m_source = new QLineEdit;
    m_source->setObjectName(QStringLiteral("txtSource"));
    auto *browse = new QToolButton;
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Browse"));
    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(browse);
    // Tab and Enter belong to the script text while it has the focus.
    m_script = new QPlainTextEdit;
    m_script->setObjectName(QStringLiteral("txtScript"));
    m_script->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_script->setTabChangesFocus(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Script&language:"), m_lang);
    form->addRow(QStringLiteral("Script&type:"), m_type);
    auto *sourceLabel = new QLabel(QStringLiteral("&Source:"));
    sourceLabel->setBuddy(m_source);
    form->addRow(sourceLabel, sourceRow);
    form->addRow(QStringLiteral("S&cript:"), m_script);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    auto *layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the form, and with it the script box, the extra height when the
    // dialog grows.
    layout->addLayout(form, 1);
    layout->addWidget(buttons);

    connect(browse, &QToolButton::clicked, this, &frmScripts::browse);
    // No field is required, so OK always accepts. This is the only place m_cancel becomes false.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_cancel = false;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// These three return the texts as they stand, untrimmed.
QString frmScripts::language() const { return m_lang->currentText(); }
QString frmScripts::type() const { return m_type->currentText(); }
QString frmScripts::sourcePath() const { return m_source->text(); }
// QPlainTextEdit separates lines with "\n", and each one becomes CR LF, so "a\nb" is returned as
// "a\r\nb".
QString frmScripts::script() const
{
    // Generated markup joins its lines with CR LF.
    return m_script->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// Browsing starts in the document's folder when the document has a name. Only the first chosen
// file is taken, with its full path as the prompter returns it.
void frmScripts::browse()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Script Files");
    request.filter = QStringLiteral("Script Files (*.js *.vbs);;All Files (*)");
    if (!m_docFilename.isEmpty())
        request.directory = QFileInfo(m_docFilename).absolutePath();
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (!chosen.isEmpty())
        m_source->setText(chosen.first());
}
