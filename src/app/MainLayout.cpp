// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout keys in the settings file: bars, position, panes, twips.
#include "app/MainLayout.h"

#include <cmath>
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

// Built once on first call and returned by reference. buildArea adds one tab per key in this order
// and stores the key as the tab's data.
const QStringList &MainLayout::tabKeys()
{
    static const QStringList keys{"Default", "Text", "Table", "List", "Form", "Color", "Browser",
                                  "HTML5"};
    return keys;
}

// Same keys and order as tabKeys() but without Color.
const QStringList &MainLayout::restoredTabKeys()
{
    static const QStringList keys{"Default", "Text", "Table", "List", "Form", "Browser", "HTML5"};
    return keys;
}

bool MainLayout::barVisible(const QString &key) const
{
    return Setting::flag(m_ini, Key::ToolBarVisible, key);
}

void MainLayout::setBarVisible(const QString &key, bool visible) const
{
    Setting::writeFlag(m_ini, Key::ToolBarVisible, visible, key);
}

MainLayout::Placement MainLayout::placement() const
{
    // The Placement defaults are all replaced by whatever Setting::number reads for each key.
    Placement p;
    p.left = Setting::number(m_ini, Key::WindowsMainLeft);
    p.top = Setting::number(m_ini, Key::WindowsMainTop);
    p.width = Setting::number(m_ini, Key::WindowsMainWidth);
    p.height = Setting::number(m_ini, Key::WindowsMainHeight);
    p.state = Setting::number(m_ini, Key::WindowsMainWinState);
    return p;
}

void MainLayout::writePlacement(const Placement &p, int outputHeight,
                                std::optional<bool> sofortTags) const
{
    SettingsGroup group(m_ini);
    // Bounds are stored only for a normal window. A maximised or minimised window leaves the
    // file's last normal bounds in place. For example, state 2 writes only WinState=2.
    if (p.state == Normal) {
        group.setNumber(Key::WindowsMainLeft, p.left);
        group.setNumber(Key::WindowsMainTop, p.top);
        group.setNumber(Key::WindowsMainWidth, p.width);
        group.setNumber(Key::WindowsMainHeight, p.height);
    }
    // A minimised state is never stored, so placement() reads back the earlier Normal or Maximized
    // value instead of 1.
    if (p.state != Minimized) group.setNumber(Key::WindowsMainWinState, p.state);
    // The default of -1 leaves the stored height as it is. A height of 0 is still written.
    if (outputHeight >= 0) group.setNumber(Key::SettingsOutputHeight, outputHeight);
    if (sofortTags) group.setFlag(Key::SettingsSofortTags, *sofortTags);
    // Every setNumber and setFlag call above goes through this one group, and commit ends it.
    group.commit();
}

int MainLayout::outputHeight() const
{
    return Setting::number(m_ini, Key::SettingsOutputHeight);
}

bool MainLayout::sofortTags() const
{
    return Setting::flag(m_ini, Key::SettingsSofortTags);
}

MainLayout::Explorer MainLayout::explorer() const
{
    Explorer e;
    // As in placement(), each default in Explorer is replaced by the value read for its key.
    e.show = Setting::flag(m_ini, Key::ExplorerShow);
    e.docked = Setting::flag(m_ini, Key::ExplorerExDocked);
    e.left = Setting::number(m_ini, Key::ExplorerExLeft);
    e.top = Setting::number(m_ini, Key::ExplorerExTop);
    e.width = Setting::number(m_ini, Key::ExplorerExWidth);
    e.height = Setting::number(m_ini, Key::ExplorerExHeight);
    e.align = Setting::number(m_ini, Key::ExplorerAlignEx);
    return e;
}
