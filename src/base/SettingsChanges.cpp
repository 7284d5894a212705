// SPDX-License-Identifier: GPL-3.0-or-later
// Announces settings keys whose values a dialog changed, so the parts that keep them take them again.
#include "base/SettingsChanges.h"

#include <QRegularExpression>

#include <utility>

SettingsChanges &SettingsChanges::instance()
{
    static SettingsChanges changes;
    return changes;
}

QString SettingsChanges::id(const QString &section, const QString &name)
{
    // Keys are matched as the settings file matches them: without regard to case.
    return (section + u'/' + name).toCaseFolded();
}

QMetaObject::Connection SettingsChanges::watch(QObject *context, const QString &file,
                                               std::initializer_list<SettingKey> keys,
                                               std::function<void()> fn)
{
    // A numbered key ("Name_%1") matches its every number.
    QList<QRegularExpression> patterns;
    for (const SettingKey &k : keys) {
        QStringList parts = id(k.sectionName(), QLatin1String(k.name)).split(QLatin1String("%1"));
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QString pattern = parts.join(QLatin1String(".*"));
        patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    }
    return connect(&instance(), &SettingsChanges::changed, context,
                   [file, patterns = std::move(patterns), fn = std::move(fn)](
                       const QString &changedFile, const QStringList &changedKeys) {
                       if (changedFile != file)
                           return;
                       for (const QString &key : changedKeys) {
                           for (const QRegularExpression &p : patterns) {
                               if (p.match(key).hasMatch()) {
                                   fn();
                                   return;
                               }
                           }
                       }
                   });
}

void SettingsChanges::announce(const QString &file, const QStringList &keys)
{
    if (!keys.isEmpty())
        emit instance().changed(file, keys);
}
