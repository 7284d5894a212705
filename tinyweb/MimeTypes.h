// SPDX-License-Identifier: GPL-3.0-or-later
// The Content-Type of a served file, from its name.
#pragma once

#include <QByteArray>
#include <QString>

namespace MimeTypes {
// The web's own types come from a fixed table (the answer must not depend on the desktop's
// MIME database); other names ask the database, and unknown ones are octet streams.
QByteArray forFile(const QString &fileName);
}
