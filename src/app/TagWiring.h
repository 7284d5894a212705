// SPDX-License-Identifier: GPL-3.0-or-later
// The Format menu's element commands: matching tag, select element or contents, remove and
// wrap with a tag, on the active document.
#pragma once

#include "app/CommandSet.h"

#include <QObject>
#include <QString>

class MainContext;

class TagWiring : public QObject {
    Q_OBJECT
public:
    // The commands handled here, by name.
    const CommandSet::Handlers &handlers() const { return m_handlers; }
    explicit TagWiring(MainContext &main);

private:
    MainContext &m_main;
    QString m_lastWrap = QStringLiteral("div");   // the tag the wrap dialog offers
    CommandSet::Handlers m_handlers;
};
