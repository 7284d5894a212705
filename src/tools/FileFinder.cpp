// SPDX-License-Identifier: GPL-3.0-or-later
// "Find File/Folder": files and folders whose name matches a pattern, under one folder.
#include "tools/FileFinder.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace FileFinder {

qsizetype find(const Request &request, const std::function<void(const QString &)> &found,
               const std::atomic_bool &cancel)
{
    const QString pattern = request.pattern.trimmed().isEmpty() ? QStringLiteral("*")
                                                                : request.pattern.trimmed();
    QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
        pattern, QRegularExpression::UnanchoredWildcardConversion));
    re.setPattern(QStringLiteral("\\A(?:") + re.pattern() + QStringLiteral(")\\z"));
    if (!request.caseSensitive)
        re.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    // No FollowSymlinks: QDirIterator then lists a link but does not descend through it.
    QDirIterator it(request.folder,
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    qsizetype count = 0;
    while (!cancel.load(std::memory_order_relaxed) && it.hasNext()) {
        it.next();
        if (re.match(it.fileName()).hasMatch()) {
            ++count;
            found(it.filePath());
        }
    }
    return count;
}

} // namespace FileFinder
