// SPDX-License-Identifier: GPL-3.0-or-later
// Announces settings keys whose values a dialog changed, so the parts that keep them take them again.
#pragma once

#include "base/SettingKey.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <initializer_list>

class SettingsChanges : public QObject {
    Q_OBJECT
public:
    static SettingsChanges &instance();

    // Calls fn in context's thread, while context lives, each time one of keys changes in
    // file. A numbered key matches every number.
    static QMetaObject::Connection watch(QObject *context, const QString &file,
                                         std::initializer_list<SettingKey> keys,
                                         std::function<void()> fn);
    // Tells the watchers of file that these keys ("Section/Name") hold other values now.
    static void announce(const QString &file, const QStringList &keys);

    // "Section/Name" of a key, as announce takes it.
    static QString id(const QString &section, const QString &name);

signals:
    void changed(const QString &file, const QStringList &keys);
};
