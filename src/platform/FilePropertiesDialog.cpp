// SPDX-License-Identifier: GPL-3.0-or-later
// The property sheet of one file or folder: path, type, size, dates and permissions.
#include "platform/FilePropertiesDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

// Builds the sheet from one QFileInfo read when the dialog opens: a header row with a 32-pixel
// icon and the bold name, then one form row per field through addRow, then a Close button. Nothing
// is read again while the dialog stays open.
FilePropertiesDialog::FilePropertiesDialog(const QString &path, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FilePropertiesDialog"));
    const QFileInfo info(path);
    setWindowTitle(info.fileName() + QStringLiteral(" Properties"));
    auto *top = new QVBoxLayout(this);

    auto *head = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(QFileIconProvider().icon(info).pixmap(32, 32));
    head->addWidget(icon);
    // For a root such as "/", fileName() is empty, so the header shows the absolute path instead.
    auto *name = new QLabel(info.fileName().isEmpty() ? info.absoluteFilePath() : info.fileName(),
                            this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    head->addWidget(name, 1);
    top->addLayout(head);

    m_form = new QFormLayout;
    top->addLayout(m_form);
    const QLocale locale;
    // A time the file system does not report gives an invalid QDateTime, which shows as "-".
    // Creation time is the one most often missing.
    auto date = [&](const QDateTime &t) {
        return t.isValid() ? locale.toString(t, QLocale::ShortFormat) : QStringLiteral("-");
    };
    addRow(QStringLiteral("Name"), info.fileName());
    addRow(QStringLiteral("Location"), info.absolutePath());
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info);
    // Files show the MIME description followed by the MIME name in parentheses. Folders show only
    // "Folder".
    addRow(QStringLiteral("Type"), info.isDir() ? QStringLiteral("Folder")
                                                : mime.comment() + QStringLiteral(" (") +
                                                      mime.name() + u')');
    // Rows are added only when they apply: "Link to" only for a symbolic link, "Size" only for a
    // non-folder. value() answers an empty string for a row that was left out.
    if (info.isSymLink()) addRow(QStringLiteral("Link to"), info.symLinkTarget());
    if (!info.isDir()) addRow(QStringLiteral("Size"), sizeText(info.size()));
    addRow(QStringLiteral("Created"), date(info.birthTime()));
    addRow(QStringLiteral("Modified"), date(info.lastModified()));
    addRow(QStringLiteral("Accessed"), date(info.lastRead()));
    addRow(QStringLiteral("Permissions"), permissionText(info.permissions()));
    addRow(QStringLiteral("Owner"), info.owner() + u':' + info.group());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The only button is Close, which emits rejected, so the dialog always ends through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
    setMinimumWidth(420);
}

// The label's object name, "val" plus the field name, is the key value() searches for. The field
// name itself becomes the caption, with a colon added.
void FilePropertiesDialog::addRow(const QString &field, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("val") + field);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    m_form->addRow(field + u':', label);
}

QString FilePropertiesDialog::value(const QString &field) const
{
    // The search goes by object name among the dialog's children. It returns an empty QString for
    // any field that has no row.
    const auto *label = findChild<QLabel *>(QStringLiteral("val") + field);
    return label ? label->text() : QString();
}

// There are nine flags: owner, then group, then others, each in the order read, write, execute.
// Each set flag gives its letter and each clear one gives '-'. For example,
// ReadOwner|WriteOwner|ReadGroup|ReadOther gives "rw-r--r--".
QString FilePropertiesDialog::permissionText(QFile::Permissions p)
{
    const struct {
        QFile::Permission bit;
        char c;
    } bits[] = {{QFile::ReadOwner, 'r'}, {QFile::WriteOwner, 'w'}, {QFile::ExeOwner, 'x'},
                {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
                {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'}};
    QString text;
    for (const auto &b : bits) text += p.testFlag(b.bit) ? QChar::fromLatin1(b.c) : u'-';
    return text;
}

// Below 1024 bytes only the exact count is shown, e.g. "512 bytes". Otherwise the size appears in
// 1024-based units with one decimal, followed by the exact count. For example, 1536 gives "1.5 KB
// (1,536 bytes)" in an English locale.
QString FilePropertiesDialog::sizeText(qint64 bytes)
{
    const QLocale locale;
    const QString exact = locale.toString(bytes) + QStringLiteral(" bytes");
    if (bytes < 1024) return exact;
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat) +
           QStringLiteral(" (") + exact + u')';
}
