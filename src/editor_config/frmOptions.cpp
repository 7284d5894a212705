// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Options": most program settings on seven pages, written on Apply and OK.
#include "editor_config/frmOptions.h"

#include "base/AppPaths.h"
#include "checkrules/CheckRules.h"
#include "editor_config/ColorNumber.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer with its own type. The names matter because
// completeFields, value and setValue find every field by the name in its binding.
template<typename W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QCheckBox *check(const QString &name, const QString &caption)
{
    return named(new QCheckBox(caption), name);
}

QLineEdit *edit(const QString &name) { return named(new QLineEdit, name); }

// The five start options in stored order. generalPage names their radio buttons optStart0 to
// optStart4, and the number of the checked button is the stored value.
QStringList startOptionNames()
{
    return {QStringLiteral("Do nothing"),
            QStringLiteral("Show 'Open' Dialog"),
            QStringLiteral("Show 'New from Template' Dialog"),
            QStringLiteral("Load new Default Template"),
            QStringLiteral("Open last File")};
}

// Entries of the explorer's default file type list, by position.
QStringList defaultExtNames()
{
    // A position in this list is the stored defExt value, through the combo box cboDefExt on the
    // page "Explorer"; e.g. 1 means HTML files.
    return {QStringLiteral("Pennimore Projects (*.pmp)"),
            QStringLiteral("HTML Files (*.htm;*.html;*.shtml)"),
            QStringLiteral("Active Server Pages (*.asp)"),
            QStringLiteral("Cascading Style Sheets (*.css)"),
            QStringLiteral("Java Files (*.java)"),
            QStringLiteral("Java Scripts (*.js)"),
            QStringLiteral("Perl Files (*.pl;*.cgi;*.cf)"),
            QStringLiteral("VB (*.bas;*.frm;*.cls;*.ctl;*.dsr;*.pag;*.dob)"),
            QStringLiteral("VB Scripts (*.vbs)"),
            QStringLiteral("C/C++ Files (*.c;*.cpp;*.cxx;*.h;*.hpp;*.hxx)"),
            QStringLiteral("Pascal Files (*.pas;*.pp)"),
            QStringLiteral("SQL Files (*.sql)"),
            QStringLiteral("Textfiles (*.txt)"),
            QStringLiteral("Picture Files (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.dib)"),
            QStringLiteral("All Files  (*.*)")};
}

// Adds a field made from its binding row at the end of its page: a check box on a row of its
// own, a text box under its caption, any other box beside it.
void addToPage(QWidget *page, const QString &caption, QWidget *field)
{
    // On a form page, a check box takes a row of its own and a text box gets its caption on the
    // row above. Any other field, such as a spin box, sits beside its caption.
    if (auto *form = qobject_cast<QFormLayout *>(page->layout())) {
        if (qobject_cast<QCheckBox *>(field)) {
            form->addRow(field);
        } else if (qobject_cast<QLineEdit *>(field)) {
            form->addRow(new QLabel(caption));
            form->addRow(field);
        } else {
            form->addRow(caption, field);
        }
        return;
    }
    // A page with neither a form nor a box layout gets nothing added.
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    if (!box)
        return;
    // Before the stretch that ends a page of stacked rows.
    int at = box->count();
    // Pages of stacked rows end in addStretch, and inserting before that spacer keeps the new
    // field with the others. For example, a layout of six items whose last is the stretch takes
    // the field at position 5.
    if (at > 0 && box->itemAt(at - 1)->spacerItem())
        --at;
    // Anything but a check box is wrapped in a row, with its caption on the left and the field
    // taking the spare width.
    if (!qobject_cast<QCheckBox *>(field)) {
        auto *row = new QWidget;
        auto *l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(caption));
        l->addWidget(field, 1);
        field = row;
    }
    box->insertWidget(at, field);
}

// A path box with its browse button in one row.
QWidget *withButton(QWidget *box, QPushButton *button)
{
    // The box takes all spare width, and the button keeps its own size.
    auto *row = new QWidget;
    auto *l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(box, 1);
    l->addWidget(button);
    return row;
}

} // namespace

// The pages are built first, then completeFields adds the fields no page lays out itself, and only
// then are the stored values loaded. That order matters because setValue finds each field by name,
// so all of them must exist.
frmOptions::frmOptions(const AppPaths &paths, QWidget *parent)
    : QDialog(parent), m_iniFile(paths.iniFile()), m_programDir(paths.programDir()),
      m_tabs(named(new QTabWidget, QStringLiteral("tbsOptions")))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    m_tabs->addTab(generalPage(), QStringLiteral("General"));
    m_tabs->addTab(logPage(), QStringLiteral("Log Edittime"));
    m_tabs->addTab(miscPage(), QStringLiteral("Miscellaneous"));
    m_tabs->addTab(personalPage(), QStringLiteral("Personal"));
    m_tabs->addTab(programsPage(), QStringLiteral("Programs"));
    m_tabs->addTab(explorerPage(), QStringLiteral("Explorer"));
    m_tabs->addTab(serverPage(), QStringLiteral("HTTP Server"));
    m_tabs->addTab(checkPage(), QStringLiteral("Page Check"));
    // Runs while the pages still belong to the tab widget alone, which is where it looks for
    // fields.
    completeFields();

    auto *buttons = new QDialogButtonBox;
    auto *ok = named(buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole),
                     QStringLiteral("cmdOK"));
    auto *cancel = named(buttons->addButton(QStringLiteral("Cancel"),
                                            QDialogButtonBox::RejectRole),
                         QStringLiteral("cmdCancel"));
    auto *apply = named(buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::ApplyRole),
                        QStringLiteral("cmdApply"));
    auto *help = named(buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole),
                       QStringLiteral("cmdHelp"));
    // The box's own roles would close the dialog; each button decides for itself here.
    disconnect(buttons, nullptr, this, nullptr);
    connect(ok, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    // Cancel closes without writing, but anything already written by Apply stays written.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Apply writes but keeps the dialog open; its result is dropped here.
    connect(apply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(help, &QPushButton::clicked, this, [] { mHelpView::ShowHelp(mHelp::CtxOptions); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    // Only now is the button inside the dialog: Enter in any field means OK.
    ok->setDefault(true);

    // Ctrl+Tab / Ctrl+Shift+Tab walk the pages round, wherever the focus is.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // Ctrl+Shift+Tab may arrive as Backtab or as Tab with Shift, so both forms go back one page.
    auto *prev = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    auto *prev2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { switchPage(1); });
    connect(prev, &QShortcut::activated, this, [this] { switchPage(-1); });
    connect(prev2, &QShortcut::activated, this, [this] { switchPage(-1); });
    mHelpView::InstallF1(this, mHelp::CtxOptions);

    // The stored values are loaded last, once every field exists; setValues ends with
    // updateEnabling.
    setValues(mOptions::read(m_iniFile, m_programDir));
}

// The hourglass shows only while the dialog is built, not while it is open. The dialog is deleted
// when exec returns.
void frmOptions::mnuViewOptions_Click(const AppPaths &paths, QWidget *parent)
{
    frmOptions *dialog = nullptr;
    {
        Hourglass busy;
        dialog = new frmOptions(paths, parent);
    }
    dialog->exec();
    delete dialog;
}

// The button is one and a half times as wide as it is high, e.g. 36 pixels for a height of 24.
QPushButton *frmOptions::browseButton(const QString &name)
{
    auto *b = named(new QPushButton(QStringLiteral("...")), name);
    b->setToolTip(QStringLiteral("Browse"));
    b->setFixedWidth(b->sizeHint().height() * 3 / 2);
    return b;
}

QWidget *frmOptions::generalPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // No range is set here. completeFields gives the spin box its binding's range when that range
    // is not empty.
    auto *spnRecent = named(new QSpinBox, QStringLiteral("spnRecent"));
    form->addRow(QStringLiteral("Count Recent Files:"), spnRecent);

    auto *start = named(new QGroupBox(QStringLiteral("At Startup")), QStringLiteral("fraStart"));
    auto *startLayout = new QVBoxLayout(start);
    const QStringList names = startOptionNames();
    // The numbers must run from 0 without gaps, because value and setValue find the options by
    // counting up from optStart0 until a name is missing.
    for (int i = 0; i < 5; ++i) {
        m_optStart[i] = named(new QRadioButton(names[i]), QStringLiteral("optStart%1").arg(i));
        startLayout->addWidget(m_optStart[i]);
    }
    form->addRow(start);

    auto *txtDateFormat = edit(QStringLiteral("txtDateFormat"));
    auto *txtTimeFormat = edit(QStringLiteral("txtTimeFormat"));
    form->addRow(QStringLiteral("Dateformat:"), txtDateFormat);
    form->addRow(QStringLiteral("Timeformat:"), txtTimeFormat);
    form->addRow(new QLabel(QStringLiteral("Note: use 'n' for Minutes, 'm' is reserved for "
                                           "Month.")));
    auto *chkWebOffline = check(QStringLiteral("chkWebOffline"),
                            QStringLiteral("Webbrowser as default Offline"));
    auto *chkBackup = check(QStringLiteral("chkBackup"),
                        QStringLiteral("Backup file (*.bak) from Original File"));
    form->addRow(chkWebOffline);
    form->addRow(chkBackup);
    auto *spnTagLines = named(new QSpinBox, QStringLiteral("spnTagLines"));
    form->addRow(QStringLiteral("Count of visible lines in  ComboBox \"Tags\":"), spnTagLines);
    auto *txtSC = edit(QStringLiteral("txtSC"));
    form->addRow(new QLabel(
        QStringLiteral("Excepted Characters from Converting from/into HTML Code:")));
    form->addRow(txtSC);
    return page;
}

QWidget *frmOptions::logPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // Turning the log off also clears the status bar time, and that box stays disabled until the
    // log is on again.
    m_chkEnLog = check(QStringLiteral("chkEnLog"), QStringLiteral("Enable Log"));
    m_chkLogStat = check(QStringLiteral("chkLogStat"),
                         QStringLiteral("Display Time in Statusbar (requires Programrestart)"));
    form->addRow(m_chkEnLog);
    form->addRow(m_chkLogStat);
    connect(m_chkEnLog, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) m_chkLogStat->setChecked(false);
        updateEnabling();
    });

    auto *options = named(new QGroupBox(QStringLiteral("Options")), QStringLiteral("fraLog"));
    auto *grid = new QGridLayout(options);
    m_optLog[0] = named(new QRadioButton(QStringLiteral("One File for all Documents")),
                        QStringLiteral("optLog0"));
    m_optLog[1] = named(new QRadioButton(QStringLiteral("For each Document a separate File")),
                        QStringLiteral("optLog1"));
    m_txtLogfile = edit(QStringLiteral("txtLogfile"));
    m_txtLogFolder = edit(QStringLiteral("txtLogFolder"));
    auto *chkDocFolder = check(QStringLiteral("chkDocFolder"), QStringLiteral("Folder from Document"));
    auto *txtlogPrefix = edit(QStringLiteral("txtlogPrefix"));
    auto *browseFile = browseButton(QStringLiteral("cmdBrowseLogfile"));
    auto *browseFolder = browseButton(QStringLiteral("cmdBrowseLogFolder"));
    grid->addWidget(m_optLog[0], 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("File:")), 1, 0);
    grid->addWidget(withButton(m_txtLogfile, browseFile), 1, 1, 1, 2);
    grid->addWidget(m_optLog[1], 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Folder:")), 3, 0);
    grid->addWidget(withButton(m_txtLogFolder, browseFolder), 3, 1, 1, 2);
    grid->addWidget(chkDocFolder, 4, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Prefix:")), 5, 0);
    grid->addWidget(txtlogPrefix, 5, 1);
    // "&" shown as it is, not as a mnemonic.
    grid->addWidget(new QLabel(QStringLiteral("& Name from the Document")), 5, 2);
    form->addRow(options);

    // The dialog starts at the log file stored in the settings file, read through its binding, not
    // at the text in the box. An empty answer leaves the box unchanged.
    connect(browseFile, &QPushButton::clicked, this, [this] {
        Prompter::FileRequest req;
        req.title = QStringLiteral("Logdatei");
        req.filter = QStringLiteral("Textfiles (*.txt);;All Files (*)");
        req.fileName = mOptions::read(*mOptions::binding(QStringLiteral("txtLogfile")),
                                      m_iniFile, m_programDir).toString();
        const QString file = Prompter::instance().saveFile(req);
        if (!file.isEmpty()) m_txtLogfile->setText(file);
    });
    // An empty answer from the folder dialog leaves the box as it is.
    connect(browseFolder, &QPushButton::clicked, this, [this] {
        const QString dir = Prompter::instance().folder(
            QStringLiteral("Find Folder for Protocols"), m_txtLogFolder->text());
        if (!dir.isEmpty()) m_txtLogFolder->setText(dir);
    });
    return page;
}

QWidget *frmOptions::miscPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *chkTooltip = check(QStringLiteral("chkTooltip"),
                         QStringLiteral("Tooltips for Files if this file exists"));
    auto *chkIntelliSense = check(QStringLiteral("chkIntelliSense"), QStringLiteral("IntelliSense"));
    auto *chkCpecChar = check(QStringLiteral("chkCpecChar"),
                          QStringLiteral("Convert Special Characters automatically into HTML "
                                         "Code"));
    auto *chkNewLine = check(QStringLiteral("chkNewLine"),
                         QStringLiteral("Jump into next line after inserting <BR>"));
    auto *chkLowerCFile = check(QStringLiteral("chkLowerCFile"),
                            QStringLiteral("Insert Filenames in lower case (not recommended)"));
    auto *chkPicDim = check(QStringLiteral("chkPicDim"),
                        QStringLiteral("Insert Height and Width from Pictures"));
    auto *chkAlt = check(QStringLiteral("chkAlt"),
                     QStringLiteral("Insert Alttext (filename - size) for Pictures (e.g. "
                                    "'picture.jpg - 10 kb')"));
    auto *chkTagLCase = check(QStringLiteral("chkTagLCase"),
                          QStringLiteral("Insert HTML Tags in lower case"));
    auto *chkRuler = check(QStringLiteral("chkRuler"), QStringLiteral("Show Ruler"));
    // Each option takes a row of its own.
    for (QCheckBox *c : {chkTooltip, chkIntelliSense, chkCpecChar, chkNewLine,
                         chkLowerCFile, chkPicDim, chkAlt, chkTagLCase, chkRuler})
        form->addRow(c);
    const QString captions[2] = {QStringLiteral("Backcolor:"), QStringLiteral("Forecolor:")};
    for (int i = 0; i < 2; ++i) {
        // The swatch's object name ties it to its Color binding: value and setValue compare the
        // binding's field name with lblRulerColor0 and lblRulerColor1.
        m_lblRulerColor[i] = named(new QLabel, QStringLiteral("lblRulerColor%1").arg(i));
        m_lblRulerColor[i]->setFixedSize(48, 20);
        m_lblRulerColor[i]->setFrameShape(QFrame::Box);
        m_lblRulerColor[i]->setAutoFillBackground(true);
        auto *button = browseButton(QStringLiteral("cmdRulercolor%1").arg(i));
        // The tool tip "Browse" set by browseButton is removed, since these buttons choose
        // colours.
        button->setToolTip(QString());
        auto *row = new QWidget;
        auto *l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_lblRulerColor[i]);
        l->addWidget(button);
        l->addStretch();
        form->addRow(captions[i], row);
        // i is captured by value, so each button edits its own colour. No answer from the colour
        // dialog changes nothing; otherwise the colour is stored as a colour number and the swatch
        // repainted.
        connect(button, &QPushButton::clicked, this, [this, i] {
            const auto c = Prompter::instance().color(ColorNumber::toColor(m_rulerColor[i]),
                                                      QString());
            if (!c) return;
            m_rulerColor[i] = ColorNumber::fromColor(*c);
            showRulerColor(i);
        });
    }
    return page;
}

QWidget *frmOptions::personalPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    auto *note = new QLabel(QStringLiteral("Enter here some personal data, this is useful, "
                                           "because some Wizards use this data."));
    note->setWordWrap(true);
    form->addRow(note);
    auto *txtPersName = edit(QStringLiteral("txtPersName"));
    m_txtEmail = edit(QStringLiteral("txtEmail"));
    m_txtHomepage = edit(QStringLiteral("txtHomepage"));
    form->addRow(QStringLiteral("Name:"), txtPersName);
    auto *goMail = named(new QPushButton(QStringLiteral("Go")), QStringLiteral("cmdGoEmail"));
    auto *goHome = named(new QPushButton(QStringLiteral("Go")), QStringLiteral("cmdGoHomepage"));
    form->addRow(QStringLiteral("Email Address:"), withButton(m_txtEmail, goMail));
    form->addRow(QStringLiteral("Homepage URL:"), withButton(m_txtHomepage, goHome));
    // Nothing happens for an empty box. Otherwise the text is opened as a mailto URL by the
    // desktop's mail handler.
    connect(goMail, &QPushButton::clicked, this, [this] {
        if (!m_txtEmail->text().isEmpty())
            QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + m_txtEmail->text()));
    });
    connect(goHome, &QPushButton::clicked, this, [this] {
        if (!m_txtHomepage->text().isEmpty())
            QDesktopServices::openUrl(QUrl::fromUserInput(m_txtHomepage->text()));
    });
    return page;
}

QWidget *frmOptions::programsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // Row i of the grid holds program i, and its boxes are named with i, e.g. txtBrowserName0 and
    // txtBrowser0 for the first browser.
    const QString labels[mOptions::ProgramRows] = {
        QStringLiteral("First Browser:"), QStringLiteral("Second Browser:"),
        QStringLiteral("Third Browser:"), QStringLiteral("FTP Program:"),
        QStringLiteral("Graphicprogram:"), QStringLiteral("External Style Sheets Wizard:")};
    for (int i = 0; i < mOptions::ProgramRows; ++i) {
        m_txtBrowserName[i] = edit(QStringLiteral("txtBrowserName%1").arg(i));
        m_txtBrowser[i] = edit(QStringLiteral("txtBrowser%1").arg(i));
        // Both boxes of a row go through eventFilter, which shows their text as a tool tip when it
        // is cut off.
        m_txtBrowserName[i]->installEventFilter(this);
        m_txtBrowser[i]->installEventFilter(this);
        auto *browse = browseButton(QStringLiteral("cmdBrowse%1").arg(i));
        grid->addWidget(new QLabel(labels[i]), i, 0);
        grid->addWidget(m_txtBrowserName[i], i, 1);
        grid->addWidget(m_txtBrowser[i], i, 2);
        grid->addWidget(browse, i, 3);
        grid->setColumnStretch(2, 1);
        // The file dialog starts at the row's current path, and the first file chosen replaces it.
        connect(browse, &QPushButton::clicked, this, [this, i] {
            Prompter::FileRequest req;
            req.title = QStringLiteral("Browse");
            req.filter = QStringLiteral("Programs (*);;All Files (*)");
            req.fileName = m_txtBrowser[i]->text();
            const QStringList files = Prompter::instance().openFiles(req);
            if (!files.isEmpty()) m_txtBrowser[i]->setText(files.first());
        });
    }
    auto *find = named(new QPushButton(QStringLiteral("Find")),
                       QStringLiteral("cmdFindBrowser"));
    connect(find, &QPushButton::clicked, this, &frmOptions::cmdFindBrowser_Click);
    // Find sits under the last program row, and the stretch below pushes all rows to the top.
    grid->addWidget(find, mOptions::ProgramRows, 0);
    grid->addWidget(new QLabel(QStringLiteral("Can only find browsers installed on this "
                                              "system (Firefox, Chromium, Chrome, ...).")),
                    mOptions::ProgramRows, 1, 1, 3);
    grid->setRowStretch(mOptions::ProgramRows + 1, 1);
    return page;
}

QWidget *frmOptions::explorerPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *initial = named(new QGroupBox(QStringLiteral("Initial Path")),
                          QStringLiteral("fraExPath"));
    auto *il = new QVBoxLayout(initial);
    m_chkExPrevPath = check(QStringLiteral("chkExPrevPath"), QStringLiteral("Last used Path"));
    m_txtExDefPath = edit(QStringLiteral("txtExDefPath"));
    m_cmdExBrowse = browseButton(QStringLiteral("cmdExBrowse"));
    il->addWidget(m_chkExPrevPath);
    il->addWidget(withButton(m_txtExDefPath, m_cmdExBrowse));
    layout->addWidget(initial);
    // Ticking "Last used Path" disables the path box and its browse button through updateEnabling.
    connect(m_chkExPrevPath, &QCheckBox::toggled, this, &frmOptions::updateEnabling);
    connect(m_cmdExBrowse, &QPushButton::clicked, this, [this] {
        const QString dir = Prompter::instance().folder(QStringLiteral("Browse for Folder"),
                                                        m_txtExDefPath->text());
        if (!dir.isEmpty()) m_txtExDefPath->setText(dir);
    });

    auto *type = named(new QGroupBox(QStringLiteral("Default Filetype")),
                       QStringLiteral("fraExType"));
    auto *tl = new QVBoxLayout(type);
    m_chkExLastType = check(QStringLiteral("chkExLastType"),
                            QStringLiteral("Last used Filetype"));
    m_cboDefExt = named(new QComboBox, QStringLiteral("cboDefExt"));
    m_cboDefExt->addItems(defaultExtNames());
    tl->addWidget(m_chkExLastType);
    tl->addWidget(m_cboDefExt);
    layout->addWidget(type);
    // Ticking "Last used Filetype" disables the file type list.
    connect(m_chkExLastType, &QCheckBox::toggled, this, &frmOptions::updateEnabling);

    auto *chkExAction = check(QStringLiteral("chkExAction"), QStringLiteral("With singleclick"));
    m_optExAction[0] = named(new QRadioButton(QStringLiteral("Open selected file")),
                             QStringLiteral("optExAction0"));
    m_optExAction[1] = named(new QRadioButton(QStringLiteral("Insert selected file")),
                             QStringLiteral("optExAction1"));
    layout->addWidget(chkExAction);
    layout->addWidget(m_optExAction[0]);
    layout->addWidget(m_optExAction[1]);
    // addToPage inserts any fields that completeFields adds to this page above this stretch.
    layout->addStretch();
    return page;
}

QWidget *frmOptions::serverPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *own = named(new QGroupBox(QStringLiteral("You have a HTTP Server installed and "
                                                   "running")),
                      QStringLiteral("fraServer"));
    auto *form = new QFormLayout(own);
    form->addRow(new QLabel(QStringLiteral("This works only with already saved files.")));
    form->addRow(new QLabel(QStringLiteral("Only used when no Project is opened.")));
    auto *chkReplaceRoot = check(QStringLiteral("chkReplaceRoot"),
                             QStringLiteral("Replace the Root Directory with the HTTP Address"));
    form->addRow(chkReplaceRoot);
    // txtRootDir0 holds the homepage's root directory and txtRootDir1 the log folder of the
    // TinyWeb group. Their browse buttons are numbered the same way.
    for (int i = 0; i < 2; ++i) m_txtRootDir[i] = edit(QStringLiteral("txtRootDir%1").arg(i));
    auto *browseRoot = browseButton(QStringLiteral("cmdBrowseRoot0"));
    form->addRow(QStringLiteral("Root Directory from your Homepage:"),
                 withButton(m_txtRootDir[0], browseRoot));
    auto *txtDomain = edit(QStringLiteral("txtDomain"));
    form->addRow(QStringLiteral("Address (with \"http://\"):"), txtDomain);
    layout->addWidget(own);

    auto *tiny = named(new QGroupBox(QStringLiteral("TinyWeb HTTP Server")),
                       QStringLiteral("fraTinyWeb"));
    auto *tf = new QFormLayout(tiny);
    auto *browseLog = browseButton(QStringLiteral("cmdBrowseRoot1"));
    tf->addRow(QStringLiteral("Directory for the Log files:"),
               withButton(m_txtRootDir[1], browseLog));
    m_txtPort = edit(QStringLiteral("txtPort"));
    m_txtIP = edit(QStringLiteral("txtIP"));
    // Keys other than these are dropped, and so is pasted text that holds others.
    m_txtPort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_txtPort));
    // The validators limit the characters only, so an address such as 1.2.3 is accepted as typed.
    m_txtIP->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), m_txtIP));
    tf->addRow(QStringLiteral("Port (optional, default is 8080):"), m_txtPort);
    tf->addRow(QStringLiteral("IP Address (optional):"), m_txtIP);
    layout->addWidget(tiny);
    layout->addStretch();
    for (int i = 0; i < 2; ++i) {
        // Each browse button is bound to its own box by the captured index.
        connect(i == 0 ? browseRoot : browseLog, &QPushButton::clicked, this, [this, i] {
            const QString dir = Prompter::instance().folder(QStringLiteral("Ordner suchen"),
                                                            m_txtRootDir[i]->text());
            if (!dir.isEmpty()) m_txtRootDir[i]->setText(dir);
        });
    }
    return page;
}

QWidget *frmOptions::checkPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *chkCheckLive = check(QStringLiteral("chkCheckLive"),
                           QStringLiteral("Check pages while typing (problems in the margin, "
                                          "the Problems tab and F8)"));
    layout->addWidget(chkCheckLive);
    layout->addWidget(new QLabel(QStringLiteral("Rules of the page check and of Check "
                                                "Project:")));
    m_lvCheckRules = named(new QTreeWidget, QStringLiteral("lvCheckRules"));
    m_lvCheckRules->setHeaderLabels({QStringLiteral("Rule"), QStringLiteral("Looks for")});
    m_lvCheckRules->setColumnWidth(0, 200);
    // Each category becomes a top-level item and collects the rules whose category equals its
    // name. With ItemIsAutoTristate, the category's box follows its rules: checked, unchecked or
    // partly checked.
    for (const QString &name : pagecheck::categories()) {
        auto *category = new QTreeWidgetItem(m_lvCheckRules, {name});
        category->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                           | Qt::ItemIsAutoTristate);
        for (const pagecheck::Rule &rule : pagecheck::rules()) {
            if (rule.category != name)
                continue;
            auto *row = new QTreeWidgetItem(category, {rule.id, rule.title});
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            // Every rule starts checked, and setValues then sets the stored states.
            row->setCheckState(0, Qt::Checked);
        }
        category->setExpanded(true);
    }
    layout->addWidget(m_lvCheckRules, 1);
    auto *silence = new QLabel(QStringLiteral("A page silences rules for itself with a "
                                              "comment: <!-- pennimore-ignore: img-alt, "
                                              "obsolete -->"));
    // Plain text, so the sample comment is shown as written instead of being read as an HTML
    // comment and hidden.
    silence->setTextFormat(Qt::PlainText);
    layout->addWidget(silence);
    return page;
}

void frmOptions::completeFields()
{
    for (const mOptions::Binding &b : mOptions::bindings()) {
        // For each binding, the field is looked up by name. One that its page did not build is
        // made from the binding's kind and caption and added to the page at index b.page.
        const QString name = QLatin1String(b.field);
        // The pages are not in the dialog's layout yet: they are the tab widget's.
        QWidget *field = m_tabs->findChild<QWidget *>(name);
        // A binding without a caption, or of a kind not made here, gets no new field.
        if (!field && b.caption) {
            const QString caption = QLatin1String(b.caption);
            switch (b.kind) {
            case mOptions::Field::Check: field = check(name, caption); break;
            case mOptions::Field::Text:
            case mOptions::Field::Path: field = edit(name); break;
            case mOptions::Field::Number:
            case mOptions::Field::ShownPlusOne:
                field = named(new QSpinBox, name);
                break;
            default: break;   // radio groups, lists and swatches are laid out by their page
            }
            if (field)
                addToPage(m_tabs->widget(int(b.page)), caption, field);
        }
        // Only a binding with max above min sets a range; any other keeps QSpinBox's default range
        // of 0 to 99.
        if (auto *spin = qobject_cast<QSpinBox *>(field); spin && b.max > b.min)
            spin->setRange(b.min, b.max);
    }
}

// Reads one binding's field as a QVariant of the type its kind uses: a bool, text, a number, an
// option index, a colour number or the list of rules.
QVariant frmOptions::value(const mOptions::Binding &b) const
{
    using mOptions::Field;
    const QString name = QLatin1String(b.field);
    switch (b.kind) {
    case Field::Check: return findChild<QCheckBox *>(name)->isChecked();
    case Field::Text:
    case Field::Path: return findChild<QLineEdit *>(name)->text();
    case Field::Number:
    case Field::ShownPlusOne: return findChild<QSpinBox *>(name)->value();
    case Field::Index: return findChild<QComboBox *>(name)->currentIndex();
    case Field::Choice:
    case Field::Either:
        // Counts up from name0 and returns the number of the checked option. With optStart2
        // checked it returns 2; with none checked it returns 0 once the first missing name ends
        // the loop.
        for (int i = 0;; ++i) {
            const auto *option = findChild<QRadioButton *>(name + QString::number(i));
            if (!option)
                return 0;
            if (option->isChecked())
                return i;
        }
    case Field::Color:
        // The colour comes from m_rulerColor, not from the swatch's palette, and a name matching
        // neither swatch gives 0.
        for (int i = 0; i < 2; ++i) {
            if (m_lblRulerColor[i]->objectName() == name)
                return m_rulerColor[i];
        }
        return 0;
    case Field::Rules: {
        // Starts from no rules and enables each rule whose row is checked, so the result follows
        // the tree alone, not the defaults.
        pagecheck::RuleSet rules = pagecheck::RuleSet::none();
        for (int c = 0; c < m_lvCheckRules->topLevelItemCount(); ++c) {
            const QTreeWidgetItem *category = m_lvCheckRules->topLevelItem(c);
            for (int r = 0; r < category->childCount(); ++r) {
                const QTreeWidgetItem *rule = category->child(r);
                rules.setEnabled(rule->text(0), rule->checkState(0) == Qt::Checked);
            }
        }
        return rules.toList();
    }
    }
    return {};
}

// The reverse of value: writes one value into its field, and brings numbers outside a list or a
// group of options into range.
void frmOptions::setValue(const mOptions::Binding &b, const QVariant &value)
{
    using mOptions::Field;
    const QString name = QLatin1String(b.field);
    switch (b.kind) {
    case Field::Check: findChild<QCheckBox *>(name)->setChecked(value.toBool()); break;
    case Field::Text:
    case Field::Path: findChild<QLineEdit *>(name)->setText(value.toString()); break;
    case Field::Number:
    case Field::ShownPlusOne: findChild<QSpinBox *>(name)->setValue(value.toInt()); break;
    case Field::Index: {
        auto *box = findChild<QComboBox *>(name);
        // For example, 20 with 15 file types shows the last one, and -1 shows the first.
        box->setCurrentIndex(qBound(0, value.toInt(), box->count() - 1));
        break;
    }
    case Field::Choice:
    case Field::Either: {
        // A number past the options chooses the nearest one.
        QList<QRadioButton *> options;
        // Collects name0, name1 and so on until a name is missing. For example, 7 with five start
        // options checks optStart4.
        while (auto *o = findChild<QRadioButton *>(name + QString::number(options.size())))
            options.append(o);
        if (!options.isEmpty())
            options[qBound(0, value.toInt(), int(options.size()) - 1)]->setChecked(true);
        break;
    }
    case Field::Color:
        for (int i = 0; i < 2; ++i) {
            if (m_lblRulerColor[i]->objectName() == name) {
                // Stores the number and repaints that swatch.
                m_rulerColor[i] = value.toInt();
                showRulerColor(i);
            }
        }
        break;
    case Field::Rules: {
        // The stored string is applied on top of the defaults; if apply rejects it, the tree shows
        // the defaults.
        pagecheck::RuleSet rules = pagecheck::RuleSet::defaults();
        if (!rules.apply(value.toString(), nullptr))
            rules = pagecheck::RuleSet::defaults();
        for (int c = 0; c < m_lvCheckRules->topLevelItemCount(); ++c) {
            QTreeWidgetItem *category = m_lvCheckRules->topLevelItem(c);
            for (int r = 0; r < category->childCount(); ++r) {
                QTreeWidgetItem *rule = category->child(r);
                rule->setCheckState(0, rules.enabled(rule->text(0)) ? Qt::Checked
                                                                    : Qt::Unchecked);
            }
        }
        break;
    }
    }
}

// One entry per binding, keyed by its field name.
mOptions::Values frmOptions::values() const
{
    mOptions::Values v;
    for (const mOptions::Binding &b : mOptions::bindings())
        v.insert(QLatin1String(b.field), value(b));
    return v;
}

// Fields without an entry in values keep what they show. updateEnabling runs last because setting
// a check box to the state it already has emits no toggled signal.
void frmOptions::setValues(const mOptions::Values &values)
{
    for (const mOptions::Binding &b : mOptions::bindings()) {
        const auto it = values.constFind(QLatin1String(b.field));
        if (it != values.constEnd())
            setValue(b, *it);
    }
    updateEnabling();
}

void frmOptions::updateEnabling()
{
    m_chkLogStat->setEnabled(m_chkEnLog->isChecked());
    m_txtExDefPath->setEnabled(!m_chkExPrevPath->isChecked());
    m_cmdExBrowse->setEnabled(!m_chkExPrevPath->isChecked());
    m_cboDefExt->setEnabled(!m_chkExLastType->isChecked());
}

void frmOptions::showRulerColor(int i)
{
    // The swatch fills its own background, so the Window colour of its palette is the colour
    // shown.
    QPalette pal = m_lblRulerColor[i]->palette();
    pal.setColor(QPalette::Window, ColorNumber::toColor(m_rulerColor[i]));
    m_lblRulerColor[i]->setPalette(pal);
}

void frmOptions::switchPage(int step)
{
    const int n = m_tabs->count();
    // Adding n keeps the sum non-negative, since % of a negative number is negative in C++. With
    // eight pages, page 0 and step -1 give (0 - 1 + 8) % 8 = 7.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + n) % n);
}

// Writes all values and returns true only when they were applied. When the explorer's initial path
// does not exist, the user is told, and the page "Explorer" opens with the focus in the path box.
bool frmOptions::cmdApply_Click()
{
    Hourglass busy;
    try {
        if (mOptions::apply(m_iniFile, m_programDir, values()) == mOptions::ApplyResult::Applied)
            return true;
        {
            // The normal pointer shows while the message waits; the hourglass returns afterwards
            // until Apply ends.
            NormalCursor normal;
            Prompter::instance().message(QStringLiteral("This Path doesn't exist."),
                                         Prompter::Critical, Prompter::OkOnly);
        }
        m_tabs->setCurrentIndex(5);   // the page "Explorer" holds the path box
        m_txtExDefPath->setFocus();
    } catch (...) {
        // Any error ends Apply as failed.
    }
    // Reached after a missing path or after any exception.
    return false;
}

void frmOptions::cmdOK_Click()
{
    // A failed Apply keeps the dialog open, so the user can correct the path.
    if (cmdApply_Click()) accept();
}

// Copies all program rows into the list that fillBrowserRows takes, with the browsers searched in
// the folders of PATH. Only the first two rows are written back, because only the browser rows
// change.
void frmOptions::cmdFindBrowser_Click()
{
    Hourglass busy;
    mOptions::ProgramRowList rows;
    for (int i = 0; i < mOptions::ProgramRows; ++i)
        rows[i] = {m_txtBrowserName[i]->text(), m_txtBrowser[i]->text()};
    mOptions::fillBrowserRows(rows, mOptions::findBrowsers(qEnvironmentVariable("PATH")));
    for (int i = 0; i < 2; ++i) {
        m_txtBrowserName[i]->setText(rows[i].name);
        m_txtBrowser[i]->setText(rows[i].path);
    }
}

bool frmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // Name and path boxes show their whole text as tool tip only when it does not fit.
    if (event->type() == QEvent::ToolTip) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            const auto *help = static_cast<QHelpEvent *>(event);
            // The 8 pixels leave room for the box's frame and margins; for example, text 190
            // pixels wide in a box 195 wide counts as cut off.
            if (box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 8)
                QToolTip::showText(help->globalPos(), box->text(), box);
            else
                QToolTip::hideText();
            // The event is consumed either way, so the default tool tip never appears for these
            // boxes. All other events go on to QDialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
