// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout keys in the settings file: bars, position, panes, twips.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class MainLayout {
public:
    // Window states as the settings file stores them.
    enum WinState { Normal = 0, Minimized = 1, Maximized = 2 };

    struct Placement {     // twips
        int left = 1000;
        int top = 1000;
        int width = 13000;
        int height = 9800;
        int state = Normal;
    };

    explicit MainLayout(const QString &iniFile) : m_ini(iniFile) {}

    // Keys of the toolbar tabs in their order, and their captions.
    static const QStringList &tabKeys();   // Default Text Table List Form Color Browser HTML5
    // The tabs whose visibility the start-up restores (Color is only written).
    static const QStringList &restoredTabKeys();

    // ToolBar/<key>, default shown.
    bool barVisible(const QString &key) const;
    // Writes "-1" or "0".
    void setBarVisible(const QString &key, bool visible) const;

    Placement placement() const;
    // Position and size only for a normal window; the state unless minimised; with them, in
    // one write, the output pane's height (twips, when not negative) and the check box
    // "Insert immediately" (when given).
    void writePlacement(const Placement &p, int outputHeight = -1,
                        std::optional<bool> sofortTags = std::nullopt) const;

    int outputHeight() const;                    // twips
    bool sofortTags() const;

    struct Explorer {
        bool show = true;
        bool docked = true;
        int left = 10, top = 10, width = 3000, height = 7000;   // twips
        int align = 3;
    };
    Explorer explorer() const;

private:
    QString m_ini;
};
