// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of messages that report a failed file or program step with its error.
#include "base/ErrorText.h"

namespace ErrorText {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString message(const QString &headline, const QString &description, std::optional<int> number)
{
    QString text = headline + kCrLf;
    if (number) text += QStringLiteral("    Errornumber: ") + QString::number(*number) + kCrLf;
    return text + QStringLiteral("    Errordescription: ") + description;
}

QString fileHeadline(const QString &what, const QString &path)
{
    return what + QStringLiteral(" '") + path + QStringLiteral("' because of...") + kCrLf;
}

} // namespace ErrorText
