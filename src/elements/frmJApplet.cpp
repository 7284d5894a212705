// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/frmJApplet.h"

#include "platform/Prompter.h"
#include "base/mDateien.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

frmJApplet::frmJApplet(const QString &docFilename, QWidget *parent)
    : QDialog(parent), m_docFilename(docFilename)
{
    setObjectName(QStringLiteral("frmJApplet"));
    setWindowTitle(QStringLiteral("Java Applet"));
    // Makes a line edit carrying the given object name.
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        return e;
    };
    m_code = edit("txtFile0");
    m_codebase = edit("txtFile1");
    m_name = edit("txtName");
    m_alt = edit("txtAltText");
    m_height = edit("txtHeight");
    m_width = edit("txtWidth");
    m_vspace = edit("txtVSpace");
    m_hspace = edit("txtHSpace");
    // Sizes are pixels or percentages.
    auto *sizes = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")),
                                                  this);
    // One validator, owned by the dialog, serves all four size boxes. It accepts only digits and
    // '%', and it accepts an empty box.
    for (QLineEdit *e : {m_height, m_width, m_vspace, m_hspace})
        e->setValidator(sizes);
    m_align = new QComboBox;
    m_align->setObjectName(QStringLiteral("cboAlign"));
    // The empty first entry means no alignment, and fields() then returns "" for align.
    m_align->addItems({QString(), QStringLiteral("left"), QStringLiteral("right"),
                       QStringLiteral("top"), QStringLiteral("bottom"),
                       QStringLiteral("middle")});

    auto *browse = new QToolButton;
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Browse"));
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(browse);
    // The asterisk and the dark red colour mark the one field that cmdOK_Click requires.
    auto *codeLabel = new QLabel(QStringLiteral("&Code File (Applet)*:"));
    codeLabel->setBuddy(m_code);
    codeLabel->setStyleSheet(QStringLiteral("color: #800000"));

    auto *form = new QFormLayout;
    form->addRow(codeLabel, codeRow);
    form->addRow(QStringLiteral("Code&base:"), m_codebase);
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("Alternative Text:"), m_alt);
    form->addRow(QStringLiteral("Height:"), m_height);
    form->addRow(QStringLiteral("Width:"), m_width);
    form->addRow(QStringLiteral("&VSpace:"), m_vspace);
    form->addRow(QStringLiteral("H&Space:"), m_hspace);
    form->addRow(QStringLiteral("Align:"), m_align);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(browse, &QToolButton::clicked, this, &frmJApplet::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmJApplet::cmdOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Returns the texts exactly as typed, untrimmed and unchecked. Align is "" while the empty entry
// is chosen.
AppletFields frmJApplet::fields() const
{
    AppletFields f;
    f.code = m_code->text();
    f.codebase = m_codebase->text();
    f.name = m_name->text();
    f.alt = m_alt->text();
    f.width = m_width->text();
    f.height = m_height->text();
    f.vspace = m_vspace->text();
    f.hspace = m_hspace->text();
    f.align = m_align->currentText();
    return f;
}

// Browsing starts in the folder of the document when it has a name; otherwise no directory is set.
// Of the chosen files, only the first is used.
void frmJApplet::browse()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Java Applets");
    request.filter = QStringLiteral("Class Files (*.class);;All Files (*)");
    if (!m_docFilename.isEmpty())
        request.directory = QFileInfo(m_docFilename).absolutePath();
    const QStringList chosen = Prompter::instance().openFiles(request);
    if (chosen.isEmpty())
        return;
    // The code box gets only the file name. The code base comes from AppletTag::CodebaseOf,
    // applied to the file's URL as mDateien::File2URL makes it relative to the document.
    m_code->setText(QFileInfo(chosen.first()).fileName());
    m_codebase->setText(
        AppletTag::CodebaseOf(mDateien::File2URL(chosen.first(), m_docFilename, false)));
}

// A code that is empty or only spaces keeps the dialog open, with the focus back on the code box.
// This path is the only place m_cancel becomes false; reject leaves it true.
void frmJApplet::cmdOK_Click()
{
    if (m_code->text().trimmed().isEmpty()) {
        Prompter::instance().message(QStringLiteral("Enter a Codefile."), Prompter::Critical,
                                     Prompter::OkOnly);
        m_code->setFocus();
        return;
    }
    m_cancel = false;
    accept();
}
