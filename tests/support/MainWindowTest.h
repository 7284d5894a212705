// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a program folder in a temporary folder, for the tests of its commands.
#pragma once

#include "app/CommandSet.h"
#include "app/frmMain.h"
#include "base/AppPaths.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// SetUp makes the folders and the paths; start() builds and loads the window, so a test can
// write settings first. TearDown drops unsaved changes (no question) and closes the window.
// The scripted prompter answers every question the window asks.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_paths = std::make_unique<AppPaths>(m_dir.path(), QStringLiteral("tester"));
    }
    void TearDown() override
    {
        if (!m_main)
            return;
        for (frmDocument *d : files().documents())
            d->setSave(false);
        m_main->close();
    }
    frmMain &start(const QStringList &documents = {})
    {
        m_main = std::make_unique<frmMain>(*m_paths);
        m_main->MDIForm_Load(documents);
        return *m_main;
    }
    FileCommands &files() const { return *m_main->fileCommands(); }
    QString ini() const { return m_paths->iniFile(); }
    // Runs a command as its menu item would: its rule must allow it now.
    void trigger(CommandName name) { run(name.toString()); }
    template <RuntimeCommandName S>
    void trigger(S &&name) { run(QString(std::forward<S>(name))); }

    QTemporaryDir m_dir;
    ScriptedPrompter m_prompter;
    std::unique_ptr<AppPaths> m_paths;
    std::unique_ptr<frmMain> m_main;

private:
    void run(const QString &name)
    {
        QAction *a = m_main->commands().action(name);
        ASSERT_NE(a, nullptr) << qPrintable(name);
        m_main->commands().refreshAction(a);
        ASSERT_TRUE(a->isEnabled()) << qPrintable(name);
        a->trigger();
    }
};
