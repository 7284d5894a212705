// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout keys in the settings file: bars, position, panes, twips.
#include "app/MainLayout.h"

#include "base/mINI.h"

#include <cmath>

const QStringList &MainLayout::tabKeys()
{
    static const QStringList keys{"Default", "Text", "Table", "List", "Form", "Color", "Browser"};
    return keys;
}

const QStringList &MainLayout::restoredTabKeys()
{
    static const QStringList keys{"Default", "Text", "Table", "List", "Form", "Browser"};
    return keys;
}

int MainLayout::toInt(const QString &value, int def)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (ok)
        return n;
    // Decimal text with a fraction still counts by its whole part.
    const double d = value.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(d) : def;
}

QString MainLayout::get(const QString &section, const QString &key, const QString &def) const
{
    return mINI::GetINIString(m_ini, section, key, def);
}

bool MainLayout::barVisible(const QString &key) const
{
    return mINI::IsTrue(get("ToolBar", key, "-1"));
}

void MainLayout::setBarVisible(const QString &key, bool visible) const
{
    mINI::WriteINI(m_ini, "ToolBar", key, visible ? "-1" : "0");
}

MainLayout::Placement MainLayout::placement() const
{
    Placement p;
    p.left = toInt(get("Windows", "MainLeft", "1000"), 1000);
    p.top = toInt(get("Windows", "MainTop", "1000"), 1000);
    p.width = toInt(get("Windows", "MainWidth", "13000"), 13000);
    p.height = toInt(get("Windows", "MainHeight", "9800"), 9800);
    p.state = toInt(get("Windows", "MainWinState", "0"), 0);
    return p;
}

void MainLayout::writePlacement(const Placement &p) const
{
    if (p.state == Normal) {
        mINI::WriteINI(m_ini, "Windows", "MainLeft", QString::number(p.left));
        mINI::WriteINI(m_ini, "Windows", "MainTop", QString::number(p.top));
        mINI::WriteINI(m_ini, "Windows", "MainWidth", QString::number(p.width));
        mINI::WriteINI(m_ini, "Windows", "MainHeight", QString::number(p.height));
    }
    if (p.state != Minimized)
        mINI::WriteINI(m_ini, "Windows", "MainWinState", QString::number(p.state));
}

int MainLayout::outputHeight() const
{
    return toInt(get("Settings", "OutputHeight", "1700"), 1700);
}

void MainLayout::writeOutputHeight(int twips) const
{
    mINI::WriteINI(m_ini, "Settings", "OutputHeight", QString::number(twips));
}

bool MainLayout::sofortTags() const
{
    return mINI::IsTrue(get("Settings", "SofortTags", "0"));
}

void MainLayout::writeSofortTags(bool on) const
{
    mINI::WriteINI(m_ini, "Settings", "SofortTags", on ? "1" : "0");
}

MainLayout::Explorer MainLayout::explorer() const
{
    Explorer e;
    e.show = mINI::IsTrue(get("Explorer", "Show", "1"));
    e.docked = mINI::IsTrue(get("Explorer", "ExDocked", "1"));
    e.left = toInt(get("Explorer", "ExLeft", "10"), 10);
    e.top = toInt(get("Explorer", "ExTop", "10"), 10);
    e.width = toInt(get("Explorer", "ExWidth", "3000"), 3000);
    e.height = toInt(get("Explorer", "ExHeight", "7000"), 7000);
    e.align = toInt(get("Explorer", "AlignEx", "3"), 3);
    return e;
}

int MainLayout::twipsToPixels(int twips, double dpi)
{
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

int MainLayout::pixelsToTwips(int pixels, double dpi)
{
    return dpi > 0 ? static_cast<int>(std::lround(pixels * 1440.0 / dpi)) : pixels * 15;
}
