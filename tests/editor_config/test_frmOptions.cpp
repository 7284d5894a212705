// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog driven as a user would: fields, enabling, filters, pages, Apply and OK.
#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingText.h"
#include "base/SystemColor.h"
#include "base/mINI.h"
#include "editor_config/ColorNumber.h"
#include "editor_config/frmOptions.h"

#include "support/ScriptedPrompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Looks up a widget by object name. A miss is recorded as a failure naming it, and null is still
// returned.
template<typename W>
W *field(const QWidget &dialog, const char *name)
{
    W *w = dialog.findChild<W *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// QAbstractButton covers push buttons, check boxes and radio buttons alike; the click lands on the
// button's centre.
void click(const QWidget &dialog, const char *name)
{
    QTest::mouseClick(field<QAbstractButton>(dialog, name), Qt::LeftButton);
}

// The radio buttons of a Choice or Either field: <field>0, <field>1, …
QList<QRadioButton *> options(const QWidget &dialog, const char *field)
{
    // Probes <field>0, <field>1 and so on, stopping at the first name not found, so the buttons
    // must be numbered from 0 without gaps.
    QList<QRadioButton *> found;
    while (auto *o = dialog.findChild<QRadioButton *>(QLatin1String(field)
                                                      + QString::number(found.size())))
        found.append(o);
    return found;
}

// Each test gets its own temporary folder, so no profile exists until a dialog writes one.
struct OptionsFixture : ::testing::Test {
    QTemporaryDir dir;
    AppPaths paths{dir.path(), QStringLiteral("tester")};
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(OptionsFixture, FreshProfileShowsDefaultsAndDependentEnabling)
{
    frmOptions dialog(paths);
    EXPECT_EQ(field<QSpinBox>(dialog, "spnRecent")->value(), 20);
    EXPECT_EQ(field<QSpinBox>(dialog, "spnRecent")->maximum(), 500);
    EXPECT_TRUE(field<QRadioButton>(dialog, "optStart0")->isChecked());
    EXPECT_EQ(field<QLineEdit>(dialog, "txtTimeFormat")->text(), "hh:nn:ss");
    // programDir() already ends with a separator, since the file name is appended directly.
    EXPECT_EQ(field<QLineEdit>(dialog, "txtLogfile")->text(), paths.programDir() + "pmlog.txt");
    EXPECT_EQ(field<QLineEdit>(dialog, "txtExDefPath")->text(), paths.programDir());
    EXPECT_EQ(field<QComboBox>(dialog, "cboDefExt")->count(), 15);
    EXPECT_EQ(dialog.tabs()->count(), 8);
    EXPECT_EQ(dialog.tabs()->tabText(6), "HTTP Server");
    EXPECT_EQ(dialog.tabs()->tabText(7), "Page Check");

    // "Display Time in Statusbar" follows "Enable Log", and is unchecked with it.
    auto *log = field<QCheckBox>(dialog, "chkEnLog");
    auto *stat = field<QCheckBox>(dialog, "chkLogStat");
    EXPECT_TRUE(stat->isChecked());
    EXPECT_FALSE(stat->isEnabled());
    log->setChecked(true);
    EXPECT_TRUE(stat->isEnabled());
    log->setChecked(false);
    EXPECT_FALSE(stat->isEnabled());
    EXPECT_FALSE(stat->isChecked());

    // Keeping the previous path disables the default path box and its browse button; keeping the
    // last type disables the default extension combo.
    field<QCheckBox>(dialog, "chkExPrevPath")->setChecked(true);
    EXPECT_FALSE(field<QLineEdit>(dialog, "txtExDefPath")->isEnabled());
    EXPECT_FALSE(field<QPushButton>(dialog, "cmdExBrowse")->isEnabled());
    field<QCheckBox>(dialog, "chkExLastType")->setChecked(true);
    EXPECT_FALSE(field<QComboBox>(dialog, "cboDefExt")->isEnabled());
}

TEST_F(OptionsFixture, LabelsWithoutABuddyShowTheirAmpersandsAsWritten)
{
    // Only a label with a buddy turns "&&" into "&"; any other label shows both.
    frmOptions dialog(paths);
    // Guards against the loop passing only because the label was never found.
    bool prefixNote = false;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->buddy()) {
            EXPECT_FALSE(label->text().contains(QStringLiteral("&&")))
                << qPrintable(label->text());
        }
        if (label->text().endsWith(QStringLiteral("Name from the Document"))) {
            prefixNote = true;
            EXPECT_EQ(label->text(), QStringLiteral("& Name from the Document"));
        }
    }
    EXPECT_TRUE(prefixNote);
}

// values() snapshots every bound field, keyed by object name, just before OK. A second dialog
// reading the written file must give the same snapshot.
TEST_F(OptionsFixture, SettingsWrittenByOkReadBackUnchanged)
{
    mOptions::Values written;
    {
        frmOptions dialog(paths);
        field<QSpinBox>(dialog, "spnRecent")->setValue(1);
        field<QRadioButton>(dialog, "optStart3")->setChecked(true);
        auto *date = field<QLineEdit>(dialog, "txtDateFormat");
        date->clear();
        // keyClicks types one character at a time, so the field's input handling runs as it does
        // for a user.
        QTest::keyClicks(date, "yyyy-mm-dd");
        field<QCheckBox>(dialog, "chkTagLCase")->setChecked(true);
        field<QRadioButton>(dialog, "optLog1")->setChecked(true);
        QTest::keyClicks(field<QLineEdit>(dialog, "txtEmail"), "ann@example.org");
        QTest::keyClicks(field<QLineEdit>(dialog, "txtBrowserName2"), "Lynx");
        field<QComboBox>(dialog, "cboDefExt")->setCurrentIndex(14);
        field<QRadioButton>(dialog, "optExAction1")->setChecked(true);
        QTest::keyClicks(field<QLineEdit>(dialog, "txtPort"), "8080");
        // Queued for the colour dialog that cmdRulercolor1 opens.
        prompter.answer(QColor(0x12, 0x34, 0x56));
        click(dialog, "cmdRulercolor1");
        written = dialog.values();
        click(dialog, "cmdOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Showing 1 stores 0, as with every shown-plus-one field.
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Allg", "MaxRecent", ""), "0");
    // The colour is stored with red in the low byte: 0x12 + 0x34*256 + 0x56*65536 = 0x563412 =
    // 5649426.
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Editor", "RulerForeColor", ""),
              QString::number(0x563412));
    // The untouched system colour goes back as the number it was.
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Editor", "RulerBackColor", ""),
              "-2147483633");
    frmOptions again(paths);
    EXPECT_EQ(again.values(), written);
    EXPECT_EQ(written["spnRecent"], 1);
    EXPECT_EQ(written["txtBrowserName2"], "Lynx");
}

// The first Apply writes the whole profile, with the program folder as the explorer path. OK with
// a missing path then shows a critical message and keeps the dialog open on page index 5. It still
// writes the sections before Explorer, so CboLines becomes 42, and leaves Explorer and Server as
// the first Apply wrote them.
TEST_F(OptionsFixture, ApplyWithMissingExplorerPathWritesPartAndKeepsDialogOpen)
{
    frmOptions dialog(paths);
    dialog.show();
    click(dialog, "cmdApply");   // the program folder exists: Apply succeeds
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Explorer", "DefPath", ""),
              paths.programDir());

    auto *path = field<QLineEdit>(dialog, "txtExDefPath");
    path->setText(dir.filePath("gone"));
    field<QCheckBox>(dialog, "chkExPrevPath")->setChecked(true);   // checked or not
    field<QSpinBox>(dialog, "spnTagLines")->setValue(42);
    QTest::keyClicks(field<QLineEdit>(dialog, "txtIP"), "10.0.0.1");
    // The reply to the error message box.
    prompter.answer(Prompter::Ok, QStringLiteral("This Path doesn't exist."));
    click(dialog, "cmdOK");
    ASSERT_EQ(prompter.asked().size(), 1);
    EXPECT_EQ(prompter.asked()[0].text, "This Path doesn't exist.");
    EXPECT_EQ(prompter.asked()[0].icon, int(Prompter::Critical));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.tabs()->currentIndex(), 5);
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Settings", "CboLines", ""), "42");
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Explorer", "DefPath", ""),
              paths.programDir());
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Explorer", "PrevPath", ""), "0");
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Server", "IP", ""), "");
}

// The profile file is not even created, so Cancel writes no key at all.
TEST_F(OptionsFixture, CancelWritesNothing)
{
    frmOptions dialog(paths);
    field<QSpinBox>(dialog, "spnRecent")->setValue(7);
    click(dialog, "cmdCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(paths.iniFile()));
}

// The port box drops everything but digits, and the address box drops everything but digits and
// dots, spaces included, so "8a0-8x" becomes "808". Backspace still edits normally.
TEST_F(OptionsFixture, PortAndAddressAcceptOnlyTheirCharacters)
{
    frmOptions dialog(paths);
    auto *port = field<QLineEdit>(dialog, "txtPort");
    auto *ip = field<QLineEdit>(dialog, "txtIP");
    QTest::keyClicks(port, "8a0-8x");
    QTest::keyClicks(ip, "192.16x8.0.1 ");
    EXPECT_EQ(port->text(), "808");
    EXPECT_EQ(ip->text(), "192.168.0.1");
    QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_EQ(port->text(), "80");
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the pages and wrap: 0 to 1, back to 0, back again to 7
// (the last page), then forward from 7 to 0. Focus starts in a line edit, so the keys must work
// from inside a field.
TEST_F(OptionsFixture, CtrlTabWalksThePagesRound)
{
    frmOptions dialog(paths);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget *focus = field<QLineEdit>(dialog, "txtDateFormat");
    focus->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
    QTest::keyClick(&dialog, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&dialog, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 7);
    QTest::keyClick(&dialog, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
}

TEST_F(OptionsFixture, BrowseButtonsGoThroughThePrompter)
{
    frmOptions dialog(paths);
    // Each answer is taken by the next prompt. A QStringList answers the file-open prompt, a
    // QString answers the folder and log file prompts, and a null QVariant acts as a cancel.
    prompter.answer(QStringList{"/usr/bin/gimp"});
    click(dialog, "cmdBrowse4");
    prompter.answer(QString("/srv/logs"));
    click(dialog, "cmdBrowseRoot1");
    prompter.answer(QVariant());   // cancelled: the box keeps its text
    click(dialog, "cmdExBrowse");
    prompter.answer(QString("/var/log/pm.txt"));
    click(dialog, "cmdBrowseLogfile");
    EXPECT_EQ(field<QLineEdit>(dialog, "txtBrowser4")->text(), "/usr/bin/gimp");
    EXPECT_EQ(field<QLineEdit>(dialog, "txtRootDir1")->text(), "/srv/logs");
    EXPECT_EQ(field<QLineEdit>(dialog, "txtExDefPath")->text(), paths.programDir());
    EXPECT_EQ(field<QLineEdit>(dialog, "txtLogfile")->text(), "/var/log/pm.txt");
    // Collects the titles of the four prompts in the order they were asked.
    QStringList titles;
    for (const auto &a : prompter.asked()) titles << a.text;
    EXPECT_EQ(titles, (QStringList{"Browse", "Ordner suchen", "Browse for Folder", "Logdatei"}));
}

// Find reads the PATH environment variable, which is pointed at a folder holding only an empty
// file named epiphany with the owner-execute bit set; the file's content plays no part.
TEST_F(OptionsFixture, FindPutsTheOnlyInstalledBrowserInTheFirstRow)
{
    QDir(dir.path()).mkpath("bin");
    QFile program(dir.filePath("bin/epiphany"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", dir.filePath("bin").toLocal8Bit());
    frmOptions dialog(paths);
    field<QLineEdit>(dialog, "txtBrowserName1")->setText("Old");
    click(dialog, "cmdFindBrowser");
    // Restored right after the click so the rest of this test and later tests see the usual PATH.
    qputenv("PATH", oldPath);
    EXPECT_EQ(field<QLineEdit>(dialog, "txtBrowserName0")->text(), "GNOME Web");
    EXPECT_EQ(field<QLineEdit>(dialog, "txtBrowser0")->text(), dir.filePath("bin/epiphany"));
    // Row 1 had a name, but nothing was found for it, so Find empties it.
    EXPECT_EQ(field<QLineEdit>(dialog, "txtBrowserName1")->text(), "");
}

// Unchecking a rule in lvCheckRules is written as the rule id with a leading minus. Rules left
// checked are not listed, so only "-img-alt" appears. A second dialog reads that back: img-alt
// stays off and duplicate-id stays on.
TEST_F(OptionsFixture, PageCheckRulesAreSwitchedOffAndStayOff)
{
    // Searches the tree recursively for an item whose text is the id, giving null if the tree or
    // the item is missing.
    const auto ruleRow = [](frmOptions &dialog, const QString &id) -> QTreeWidgetItem * {
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lvCheckRules"));
        const QList<QTreeWidgetItem *> found =
            list ? list->findItems(id, Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem *>();
        return found.isEmpty() ? nullptr : found.first();
    };
    {
        frmOptions dialog(paths);
        QTreeWidgetItem *alt = ruleRow(dialog, QStringLiteral("img-alt"));
        ASSERT_NE(alt, nullptr);
        EXPECT_EQ(alt->checkState(0), Qt::Checked);
        alt->setCheckState(0, Qt::Unchecked);
        field<QCheckBox>(dialog, "chkCheckLive")->setChecked(false);
        // cmdApply_Click returns true when writing succeeded; the default explorer path exists
        // here.
        EXPECT_TRUE(dialog.cmdApply_Click());
    }
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Check", "Rules", ""), "-img-alt");
    EXPECT_EQ(mINI::GetINIString(paths.iniFile(), "Check", "Live", ""), "0");
    frmOptions again(paths);
    EXPECT_EQ(ruleRow(again, QStringLiteral("img-alt"))->checkState(0), Qt::Unchecked);
    EXPECT_EQ(ruleRow(again, QStringLiteral("duplicate-id"))->checkState(0), Qt::Checked);
    EXPECT_FALSE(field<QCheckBox>(again, "chkCheckLive")->isChecked());
}

// Return in a line edit on the first page accepts the dialog and hides it. Each row opens a fresh
// dialog, and prompter.clear() drops anything left queued or recorded before the next row.
TEST_F(OptionsFixture, EnterInAFieldIsOk)
{
    const struct {
        const char *name;
        bool browseFirst;   // a "..." button was clicked before, as a user picks a file
    } rows[] = {{"straight", false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        frmOptions dialog(paths);
        dialog.show();
        // Key events go to the active window, so the test waits for activation and not only for
        // exposure.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Picks the first visible "..." button and cancels its prompt, so a prompt has been opened
        // and closed before Return is pressed.
        if (row.browseFirst) {
            QPushButton *browse = nullptr;
            for (QPushButton *b : dialog.findChildren<QPushButton *>())
                if (b->text() == "..." && b->isVisible() && !browse)
                    browse = b;
            ASSERT_NE(browse, nullptr);
            prompter.answer(QVariant());   // the file or folder dialog, cancelled
            QTest::mouseClick(browse, Qt::LeftButton);
        }
        auto *date = field<QLineEdit>(dialog, "txtDateFormat");
        dialog.tabs()->setCurrentWidget(dialog.tabs()->widget(0));
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        prompter.clear();
    }
}

// Every row of the binding table, through the dialog as a user works it: a fresh profile shows
// the key's default; a changed field reaches the file with OK and shows again on reopening.
TEST_F(OptionsFixture, EveryBoundFieldShowsItsDefaultAndRoundTrips)
{
    using mOptions::Field;
    const QString existing = dir.filePath("explorer");   // the explorer path must exist
    ASSERT_TRUE(QDir(dir.path()).mkpath("explorer"));
    // One binding row, the text OK should write for it, and a check to run on a reopened dialog.
    struct Expect {
        const mOptions::Binding *row;
        QString stored;                                 // the text OK writes
        std::function<void(const QWidget &)> shown;     // checks the reopened field
    };
    QList<Expect> expected;
    {
        frmOptions dialog(paths);
        int i = 0;
        // i counts rows from 1 so each row gets a distinct value. For example, a text row at
        // position 10 becomes "text 10", and a port row there becomes "8010".
        for (const mOptions::Binding &b : mOptions::bindings()) {
            SCOPED_TRACE(b.field);
            ++i;
            const QString def = b.key->defaultText();
            const QString name = QLatin1String(b.field);
            switch (b.kind) {
            case Field::Check: {
                auto *box = field<QCheckBox>(dialog, b.field);
                ASSERT_NE(box, nullptr);
                // The default text is parsed as a truth value. The box is then flipped, so the
                // written value always differs from the default.
                EXPECT_EQ(box->isChecked(), SettingText::toTruth(def).value());
                const bool on = !box->isChecked();
                box->setChecked(on);
                // b is captured by copy, so the check keeps its row after the loop ends.
                expected.append({&b, on ? "1" : "0", [b, on](const QWidget &d) {
                                     EXPECT_EQ(field<QCheckBox>(d, b.field)->isChecked(), on);
                                 }});
                break;
            }
            case Field::Text:
            case Field::Path: {
                auto *box = field<QLineEdit>(dialog, b.field);
                ASSERT_NE(box, nullptr);
                // Path fields show their default resolved against the program folder; text fields
                // show the default text itself.
                EXPECT_EQ(box->text(), b.kind == Field::Path
                                           ? Setting::defaultPath(*b.key, paths.programDir())
                                           : def);
                // Port and address boxes take digits (and dots) only.
                const QString text = name == "txtExDefPath" ? existing
                               : name.startsWith("txtPort") || name.startsWith("txtIP")
                                   ? QString::number(8000 + i)
                                   : QStringLiteral("text %1").arg(i);
                // setText skips typing, but the explorer path must still exist, because OK checks
                // it and otherwise skips the Explorer and Server keys.
                box->setText(text);
                expected.append({&b, text, [b, text](const QWidget &d) {
                                     EXPECT_EQ(field<QLineEdit>(d, b.field)->text(), text);
                                 }});
                break;
            }
            case Field::Number:
            case Field::ShownPlusOne: {
                auto *spin = field<QSpinBox>(dialog, b.field);
                ASSERT_NE(spin, nullptr);
                // Shown-plus-one kinds display stored + 1. min + 3 is written as min + 2 for them,
                // so a range starting at 1 shows 4 and writes 3.
                const int stored = SettingText::toWhole(def).value();
                const int shown = b.kind == Field::ShownPlusOne ? stored + 1 : stored;
                EXPECT_EQ(spin->value(), shown);
                EXPECT_EQ(spin->minimum(), b.min);
                EXPECT_EQ(spin->maximum(), b.max);
                const int value = b.min + 3;
                spin->setValue(value);
                const int written = b.kind == Field::ShownPlusOne ? value - 1 : value;
                expected.append({&b, QString::number(written), [b, value](const QWidget &d) {
                                     EXPECT_EQ(field<QSpinBox>(d, b.field)->value(), value);
                                 }});
                break;
            }
            case Field::Choice:
            case Field::Either: {
                // The default text is the index of the checked button; choosing the last button
                // writes its index.
                const QList<QRadioButton *> radios = options(dialog, b.field);
                ASSERT_GE(radios.size(), 2);
                EXPECT_TRUE(radios[SettingText::toWhole(def).value()]->isChecked());
                const int last = int(radios.size()) - 1;
                radios[last]->setChecked(true);
                expected.append({&b, QString::number(last), [b, last](const QWidget &d) {
                                     EXPECT_TRUE(options(d, b.field)[last]->isChecked());
                                 }});
                break;
            }
            case Field::Index: {
                // The default text is the current index; the last entry is chosen and its index is
                // written.
                auto *box = field<QComboBox>(dialog, b.field);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->currentIndex(), SettingText::toWhole(def).value());
                const int last = box->count() - 1;
                box->setCurrentIndex(last);
                expected.append({&b, QString::number(last), [b, last](const QWidget &d) {
                                     EXPECT_EQ(field<QComboBox>(d, b.field)->currentIndex(),
                                               last);
                                 }});
                break;
            }
            case Field::Color: {
                auto *swatch = field<QLabel>(dialog, b.field);
                ASSERT_NE(swatch, nullptr);
                // The swatch label's window colour shows the default, parsed as a system colour
                // number and converted. The button's name is the label's name with lblRulerColor
                // replaced by cmdRulercolor, and the queued colour is written as
                // ColorNumber::fromColor gives it.
                EXPECT_EQ(swatch->palette().color(QPalette::Window),
                          ColorNumber::toColor(SystemColor::parse(def).value()));
                const QColor c(i, 2 * i, 3 * i);
                prompter.answer(c);
                QString button = name;
                click(dialog, qPrintable(button.replace("lblRulerColor", "cmdRulercolor")));
                expected.append({&b, QString::number(ColorNumber::fromColor(c)),
                                 [b, c](const QWidget &d) {
                                     EXPECT_EQ(field<QLabel>(d, b.field)
                                                   ->palette().color(QPalette::Window),
                                               c);
                                 }});
                break;
            }
            case Field::Rules: {
                auto *list = field<QTreeWidget>(dialog, b.field);
                ASSERT_NE(list, nullptr);
                // Finds the img-alt item in the named tree of whichever dialog it is given, so the
                // same lambda serves the reopened dialog.
                const auto rule = [](const QWidget &d, const char *f) {
                    return field<QTreeWidget>(d, f)
                        ->findItems("img-alt", Qt::MatchExactly | Qt::MatchRecursive)
                        .value(0);
                };
                ASSERT_NE(rule(dialog, b.field), nullptr);
                // The rules default is empty, so every rule starts checked, and unchecking img-alt
                // writes "-img-alt".
                EXPECT_TRUE(def.isEmpty());
                EXPECT_EQ(rule(dialog, b.field)->checkState(0), Qt::Checked);
                rule(dialog, b.field)->setCheckState(0, Qt::Unchecked);
                expected.append({&b, "-img-alt", [b, rule](const QWidget &d) {
                                     EXPECT_EQ(rule(d, b.field)->checkState(0), Qt::Unchecked);
                                 }});
                break;
            }
            }
        }
        click(dialog, "cmdOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // One Expect per binding shows that every row reached a case of the switch.
    ASSERT_EQ(expected.size(), qsizetype(mOptions::bindings().size()));
    frmOptions again(paths);
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.row->field);
        // Rows with n below zero have unnumbered keys, and the others pass n. The "absent"
        // fallback makes a key OK never wrote differ from any expected text.
        EXPECT_EQ(mINI::GetINIString(paths.iniFile(), e.row->key->sectionName(),
                                     e.row->key->keyName(e.row->n < 0 ? SettingArg()
                                                                      : SettingArg(e.row->n)),
                                     "absent"),
                  e.stored);
        e.shown(again);
    }
}

TEST_F(OptionsFixture, AFieldNoPageMakesIsMadeFromItsRow)
{
    // "txtGraphExt" is laid out by nothing but its row: a box under its caption on its page.
    frmOptions dialog(paths);
    // The row names a page index and a caption. The box must sit inside that tab's page, and a
    // label on the page must carry the caption text.
    const mOptions::Binding *row = mOptions::binding("txtGraphExt");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->caption, nullptr);
    auto *box = field<QLineEdit>(dialog, "txtGraphExt");
    ASSERT_NE(box, nullptr);
    QWidget *page = dialog.tabs()->widget(int(row->page));
    EXPECT_TRUE(page->isAncestorOf(box));
    bool captioned = false;
    for (const QLabel *label : page->findChildren<QLabel *>())
        captioned = captioned || label->text() == QLatin1String(row->caption);
    EXPECT_TRUE(captioned);
}

TEST_F(OptionsFixture, AProfileReadsBackAndOkLeavesItAsItWas)
{
    // A profile as this program writes it, with other programs' keys among ours: opening the
    // dialog and pressing OK changes no byte.
    QFile file(paths.iniFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines end in CRLF. Keys the dialog does not bind, namely OneInstance, RulerMode, ExDocked
    // and the whole [Other] section, must survive OK unchanged. DefPath is the test folder, which
    // exists, so the path check passes.
    const QByteArray profile =
        "[Allg]\r\nMaxRecent=7\r\nStart=4\r\nSCExcept=<>\r\nGraphExt=.png\r\nOffline=0\r\n"
        "DateFormat=yyyy-mm-dd\r\nTimeFormat=hh:nn\r\nBackup=1\r\nLCFiles=1\r\nPicDim=0\r\n"
        "AltText=0\r\nOneInstance=0\r\n"
        "[Log]\r\nEnable=1\r\nFilename=/var/log/pm.txt\r\nStatBar=0\r\nFolder=/var/log/\r\n"
        "Option=1\r\nDocFolder=0\r\nPrefix=log_\r\n"
        "[Editor]\r\nTooltipsFile=0\r\nIntelliSense=0\r\nConvSpChar=0\r\nNewLine=1\r\n"
        "RulerVisible=0\r\nRulerBackColor=-2147483633\r\nRulerForeColor=255\r\nTagLCase=1\r\n"
        "RulerMode=1\r\n"
        "[Settings]\r\nCboLines=33\r\n"
        "[Browser]\r\nPfad_0=/usr/bin/firefox\r\nName_0=Firefox\r\nPfad_1=\r\nName_1=\r\n"
        "Pfad_2=\r\nName_2=\r\n"
        "[FTP_Prog]\r\nPfad_0=\r\nName_0=\r\n[Grafik]\r\nPfad_0=/usr/bin/gimp\r\nName_0=GIMP\r\n"
        "[StyleAss]\r\nPfad_0=\r\nName_0=\r\n"
        "[Pers]\r\nName=Ann\r\nEmail=ann@example.org\r\nHomepage=https://example.org/\r\n"
        "[Explorer]\r\nPrevPath=1\r\nDefPath=" + dir.path().toUtf8() + "\r\nDefExt=3\r\n"
        "LastType=1\r\nOpenOp=1\r\nExOption=1\r\nExDocked=0\r\n"
        "[Server]\r\nReplace=1\r\nRoot=/srv/www\r\nAddress=http://localhost/\r\n"
        "LogDir=/srv/log\r\nPort=81\r\nIP=10.0.0.2\r\n"
        "[Check]\r\nLive=0\r\nRules=-img-alt\r\n"
        "[Other]\r\nKey=kept\r\n";
    file.write(profile);
    file.close();
    {
        frmOptions dialog(paths);
        // MaxRecent=7 shows as 8.
        EXPECT_EQ(field<QSpinBox>(dialog, "spnRecent")->value(), 8);
        EXPECT_TRUE(field<QRadioButton>(dialog, "optExAction1")->isChecked());
        EXPECT_FALSE(field<QCheckBox>(dialog, "chkDocFolder")->isChecked());
        click(dialog, "cmdOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared as std::string so that a mismatch prints both texts.
    EXPECT_EQ(file.readAll().toStdString(), profile.toStdString());
}
