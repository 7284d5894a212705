// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's code list lvCode: the snippet files of the Scripts folders.
#pragma once

#include <QListWidget>

#include <functional>

class CodeList : public QListWidget {
    Q_OBJECT
public:
    enum { PathRole = Qt::UserRole };
    explicit CodeList(QWidget *parent = nullptr);

    // Fills the list from the given files (name without extension, key the full path).
    void fill(const QStringList &paths);
    QString selectedPath() const;

    // The text a drag of a snippet carries; "" starts no drag.
    std::function<QString(const QString &)> dragText;

signals:
    // A drag out of the list ended (dropped or not).
    void dragEnded();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
