// SPDX-License-Identifier: GPL-3.0-or-later
// "Run": asks for a program, folder, document or Internet address to open.
#include "tools/frmRun.h"

#include "platform/Prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The history fills the drop-down in the order given.
frmRun::frmRun(const QStringList &history, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRun"));
    setWindowTitle(QStringLiteral("Run"));
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(QStringLiteral("Type in the name of a Program, Folder, Document "
                                             "or an Internet resource."),
                              this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    cboLine = new QComboBox(this);
    cboLine->setObjectName(QStringLiteral("cboLine"));
    cboLine->setEditable(true);
    // NoInsert keeps Enter from adding the line to the drop-down; ask updates the history list
    // itself.
    cboLine->setInsertPolicy(QComboBox::NoInsert);
    cboLine->addItems(history);
    // addItems makes the first history entry current, so the edit text is cleared to start empty.
    cboLine->setEditText(QString());     // no preselected entry
    cboLine->setMinimumWidth(360);
    layout->addWidget(cboLine);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *browseButton =
        buttons->addButton(QStringLiteral("&Browse..."), QDialogButtonBox::ActionRole);
    connect(browseButton, &QPushButton::clicked, this, &frmRun::browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void frmRun::browse()
{
    Prompter::FileRequest request;
    request.title = QStringLiteral("Browse");
    request.filter = QStringLiteral("All Files (*)");
    const QStringList files = Prompter::instance().openFiles(request);
    if (files.isEmpty()) return;
    // Only the first chosen file is used.
    QString file = files.first();
    // Quoted so that a name with blanks stays one word of the command line.
    if (file.contains(QLatin1Char(' ')) || file.contains(QLatin1Char('\'')))
        file = QLatin1Char('\'') + file.replace(QLatin1String("'"), QLatin1String("'\\''"))
               + QLatin1Char('\'');
    cboLine->setEditText(file);
}

QString frmRun::ask(QStringList &history, QWidget *parent)
{
    frmRun dialog(history, parent);
    if (dialog.exec() != QDialog::Accepted) return QString();
    // Trimmed, so a line of only blanks returns empty and is not stored.
    const QString line = dialog.cboLine->currentText().trimmed();
    if (!line.isEmpty()) {
        // A repeated line moves to the front instead of appearing twice. The list is then cut to
        // 20 entries, dropping the oldest.
        history.removeAll(line);
        history.prepend(line);
        while (history.size() > 20) history.removeLast();
    }
    return line;
}
