// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept between runs: the open documents with their caret lines, and the project.
#include "documents/Session.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

namespace Session {

void write(const QString &iniFile, const State &state)
{
    SettingsGroup group(iniFile);
    const int before = Setting::number(iniFile, Key::SessionCount);
    const int count = int(state.documents.size());
    group.setNumber(Key::SessionCount, count);
    for (int i = 0; i < count; ++i) {
        group.set(Key::SessionFile, state.documents.at(i).file, i);
        group.setNumber(Key::SessionLine, state.documents.at(i).line, i);
    }
    // Entries of a longer session before are emptied, so no stale file comes back.
    for (int i = count; i < before; ++i) {
        group.set(Key::SessionFile, QString(), i);
        group.setNumber(Key::SessionLine, 0, i);
    }
    group.setNumber(Key::SessionActive, state.active);
    group.set(Key::SessionProject, state.project);
    group.commit();
}

State read(const QString &iniFile)
{
    State state;
    const int count = qBound(0, Setting::number(iniFile, Key::SessionCount), 10000);
    for (int i = 0; i < count; ++i) {
        const QString file = Setting::text(iniFile, Key::SessionFile, i);
        if (!file.isEmpty())
            state.documents.append({file, qMax(0, Setting::number(iniFile, Key::SessionLine, i))});
    }
    state.active = qBound(0, Setting::number(iniFile, Key::SessionActive),
                          qMax(0, int(state.documents.size()) - 1));
    state.project = Setting::text(iniFile, Key::SessionProject);
    return state;
}

bool restoreOn(const QString &iniFile)
{
    return Setting::flag(iniFile, Key::SessionRestore);
}

} // namespace Session
