// SPDX-License-Identifier: GPL-3.0-or-later
// Where a document's preview is written and by which address the browser shows it.
#pragma once

#include <QString>

namespace PreviewRules {

// "~pm_" + name beside a saved document (so relative links work): the name its copy for a
// browser wants (PreviewCopies takes the next free one when a file has it).
QString PreviewFileFor(const QString &filename);

struct AddressInput {
    QString previewFile;
    bool projectOpen = false;
    bool psReplaceRoot = false;   // project option: preview through the server address
    QString psRootDir;
    QString psServerAdd;
    bool serverReplace = false;   // Server/Replace, used without a project
    QString serverRoot;           // Server/Root
    QString serverAddress;        // Server/Address
    bool offlineSetting = true;   // Allg/Offline
};
struct Address {
    QString address;
    bool online = false;
    bool plainFile = true;        // no server address involved
    // Why a server address was asked for but the file is shown from disk ("" otherwise).
    QString fallbackReason;
};
// Server address + the preview file relative to the site's root when a server is used,
// else the path with every space as "%20". A server without an address, or a file outside
// the server's root folder, has no address that would show it: the file is shown from disk
// and fallbackReason says why.
Address AddressFor(const AddressInput &in);
// The address to hand the browser for an Address (a file address for a plain file).
QString NavigationUrl(const Address &address, const QString &previewFile);
// True when the browser, now at current, already shows next and only needs a refresh.
bool ShowsAlready(const QString &current, const Address &next);

} // namespace PreviewRules
