// SPDX-License-Identifier: GPL-3.0-or-later
// The property sheet of one file or folder: path, type, size, dates and permissions.
#pragma once

#include <QDialog>
#include <QFileInfo>

class QFormLayout;

class FilePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertiesDialog(const QString &path, QWidget *parent = nullptr);

    // The texts shown, by field name ("Name", "Location", "Type", "Size", "Created",
    // "Modified", "Accessed", "Permissions", "Owner").
    QString value(const QString &field) const;

    // "rwxr-x---" style text of the permission bits.
    static QString permissionText(QFile::Permissions p);
    // "1.5 KB (1,536 bytes)" style text.
    static QString sizeText(qint64 bytes);

private:
    void addRow(const QString &field, const QString &text);
    QFormLayout *m_form = nullptr;
};
