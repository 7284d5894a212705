// SPDX-License-Identifier: GPL-3.0-or-later
// The update file "lfupdate.txt": its fields, and what its version means for this program.
#include "UpdateFile.h"

#include <QList>
#include <QUrl>

#include <optional>

UpdateFile UpdateFile::parse(const QString &text)
{
    QString flat = text;
    // Line breaks go before the split, so "1.2.3;de;en;\r\nNews" gives version "1.2.3" and news
    // ["News"]. Fields missing at the end read as "".
    flat.remove(QLatin1Char('\r'));
    flat.remove(QLatin1Char('\n'));
    const QStringList fields = flat.split(QLatin1Char(';'));
    UpdateFile f;
    f.version = fields.value(0).trimmed();
    f.downloadDe = fields.value(1).trimmed();
    f.downloadEn = fields.value(2).trimmed();
    f.news = fields.mid(3);
    return f;
}

QString UpdateFile::newsText() const
{
    QString text;
    // An empty news list gives "", and a single line gives that line plus one line break.
    for (const QString &line : news) text += line + QLatin1Char('\n');
    return text;
}

namespace {
std::optional<QList<quint64>> numbers(const QString &version)
{
    const QString v = version.trimmed();
    if (v.isEmpty()) return std::nullopt;
    QList<quint64> parts;
    for (const QString &part : v.split(QLatin1Char('.'))) {
        // An empty part rejects "1..2", ".3" and "2.". A character other than 0 to 9 rejects
        // "v1.2" and "1.2b", and also rejects signs and spaces inside a part.
        if (part.isEmpty()) return std::nullopt;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        bool ok = false;
        const quint64 n = part.toULongLong(&ok);
        // A part too large for 64 bits fails here.
        if (!ok) return std::nullopt;
        parts << n;
    }
    return parts;
}
} // namespace

namespace UpdateRules {

int compareVersions(const QString &a, const QString &b)
{
    const auto na = numbers(a);
    const auto nb = numbers(b);
    // When either side is unreadable: both unreadable gives 0, only a unreadable gives -1, only b
    // unreadable gives 1.
    if (!na || !nb) return (na ? 1 : 0) - (nb ? 1 : 0);
    const qsizetype n = qMax(na->size(), nb->size());
    for (qsizetype i = 0; i < n; ++i) {
        // Missing parts read as 0, so "1.2" equals "1.2.0". "1.10.0" against "1.9.3" first differs
        // at the second part, where 10 > 9, giving 1.
        const quint64 x = na->value(i, 0);
        const quint64 y = nb->value(i, 0);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool isVersion(const QString &version)
{
    return numbers(version).has_value();
}

bool isNewer(const QString &offered, const QString &running)
{
    // An unreadable running version therefore lets any readable offered version count as newer.
    return numbers(offered).has_value() && compareVersions(offered, running) > 0;
}

bool isOpenableLink(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace UpdateRules
