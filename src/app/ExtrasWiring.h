// SPDX-License-Identifier: GPL-3.0-or-later
// E&xtras: starting and stopping TinyWeb, "Use Serveraddress", "Look for Updates",
// "Check Spelling...".
#pragma once

#include "app/CommandSet.h"

#include <QObject>
#include <QString>

class cTinyWeb;
class MainContext;

class ExtrasWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    // updateAddress: where the update file is read; empty leaves "Look for Updates" disabled.
    ExtrasWiring(MainContext &main, const QString &updateAddress);
    ~ExtrasWiring() override;
    // The update file's address this build was configured with (PENNIMORE_UPDATE_URL).
    static QString buildUpdateAddress();

    void mnuExtrasTW_Click();
    void mnuExtrasUseServer_Click();
    void mnuExtrasUpdate_Click();
    // "Check Spelling...": the spelling dialog on the active document.
    void mnuExtrasSpelling_Click();

private:
    void showTinyState(bool running);
    void extrasAboutToShow();

    MainContext &m_main;
    QString m_updateAddress;
    cTinyWeb *m_tiny = nullptr; // created at the first use of "TinyWeb"
    CommandSet::Handlers m_handlers;
};
