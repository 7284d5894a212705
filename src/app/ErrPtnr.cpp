// SPDX-License-Identifier: GPL-3.0-or-later
// The error dialog: shows an error, logs its protocol and asks how the procedure goes on.
#include "app/ErrPtnr.h"

#include "base/AppPaths.h"
#include "base/ErrProtocol.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#ifndef PM_SUPPORT_EMAIL
#define PM_SUPPORT_EMAIL "support@pennimore.example.org"
#endif
#ifndef PM_WEBSITE
#define PM_WEBSITE "https://pennimore.example.org/"
#endif

namespace {

// There is one error dialog; the QPointer reads null again once it is deleted, and the handler
// then makes a new one.
QPointer<ErrPtnr> g_instance;

QLineEdit *field(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // The fields are read-only so the values can be selected and copied but not changed.
    edit->setReadOnly(true);
    edit->setMinimumWidth(360);
    return edit;
}

QPushButton *button(QWidget *parent, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, Return does not press whichever button has the focus, such as Exit
    // Program.
    b->setAutoDefault(false);
    return b;
}

} // namespace

ErrPtnr::ErrPtnr(const QString &programDir, const QString &profileDir, QWidget *parent)
    : QDialog(parent), m_programDir(programDir), m_profileDir(profileDir)
{
    setObjectName(QStringLiteral("ErrPtnr"));
    setWindowTitle(QStringLiteral("An Error occurred..."));
    // A title bar without a close box: the user has to choose how to go on.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *top = new QVBoxLayout(this);
    m_lblComment = new QLabel(this);
    m_lblComment->setObjectName(QStringLiteral("lblComment"));
    m_lblComment->setWordWrap(true);
    top->addWidget(m_lblComment);

    auto *description = new QGroupBox(QStringLiteral("Errordescription:"), this);
    auto *form = new QFormLayout(description);
    m_txtErrNr = field(description, "txtErrNr");
    m_txtModul = field(description, "txtModul");
    m_txtProcedure = field(description, "txtProcedure");
    m_txtDllError = field(description, "txtDllError");
    m_txtSource = field(description, "txtSource");
    form->addRow(QStringLiteral("Error-Nr:"), m_txtErrNr);
    form->addRow(QStringLiteral("Modul:"), m_txtModul);
    form->addRow(QStringLiteral("Procedure:"), m_txtProcedure);
    form->addRow(QStringLiteral("Last DLL Error:"), m_txtDllError);
    form->addRow(QStringLiteral("Source:"), m_txtSource);
    top->addWidget(description);

    auto *info = new QGroupBox(QStringLiteral("Program-Info:"), this);
    auto *infoLayout = new QVBoxLayout(info);
    m_txtProgInfo = field(info, "txtProgInfo");
    infoLayout->addWidget(m_txtProgInfo);
    top->addWidget(info);

    auto *bottom = new QHBoxLayout;
    auto *protocolBox = new QGroupBox(QStringLiteral("Errorprotocol..."), this);
    auto *protocolGrid = new QGridLayout(protocolBox);
    QPushButton *print = button(protocolBox, QStringLiteral("&Print"), "cmdPrint");
    QPushButton *save = button(protocolBox, QStringLiteral("&Save"), "cmdSave");
    QPushButton *mail = button(protocolBox, QStringLiteral("&E-Mail..."), "cmdMail");
    QPushButton *www = button(protocolBox, QStringLiteral("&WWW"), "cmdWWW");
    protocolGrid->addWidget(print, 0, 0);
    protocolGrid->addWidget(save, 0, 1);
    protocolGrid->addWidget(mail, 1, 0);
    protocolGrid->addWidget(www, 1, 1);
    connect(print, &QPushButton::clicked, this, &ErrPtnr::cmdPrint_Click);
    connect(save, &QPushButton::clicked, this, &ErrPtnr::cmdSave_Click);
    connect(mail, &QPushButton::clicked, this, &ErrPtnr::cmdMail_Click);
    connect(www, &QPushButton::clicked, this, &ErrPtnr::cmdWWW_Click);
    bottom->addWidget(protocolBox);

    auto *course = new QGroupBox(QStringLiteral("Further Course..."), this);
    auto *courseGrid = new QGridLayout(course);
    const struct {
        const char *caption;
        const char *name;
        int answer;
    } answers[] = {{"&Retry", "cmdRetry", mError::Retry},
                   {"&Continue", "cmdContinue", mError::Continue},
                   {"&Leave Procedure", "cmdLeave", mError::Leave},
                   {"&Exit Program", "cmdExit", mError::End}};
    for (const auto &a : answers) {
        QPushButton *b = button(course, QString::fromLatin1(a.caption), a.name);
        // Each button's place comes from its answer value: row answer / 2, column answer % 2.
        courseGrid->addWidget(b, a.answer / 2, a.answer % 2);
        const int answer = a.answer;
        // answer is copied into a local so that each lambda captures its own value.
        connect(b, &QPushButton::clicked, this, [this, answer] { choose(answer); });
    }
    bottom->addWidget(course);
    top->addLayout(bottom);
}

int ErrPtnr::OnError(const mError::ErrInfo &error, const QString &module,
                     const QString &procedure)
{
    QString progInfo = mError::progInfo();
    // An empty program info is replaced by the default, both for the log and for the dialog field.
    if (progInfo.isEmpty()) progInfo = ErrProtocol::defaultProgInfo();
    const ErrProtocol::Fields fields = ErrProtocol::fieldsFor(error, module, procedure, progInfo);
    const QString protocol = ErrProtocol::text(fields);
    // The protocol is appended to the log before anything else, so it is logged even when no
    // dialog is shown.
    ErrProtocol::appendToLog(protocol, m_programDir, m_profileDir);
    // An error raised while the dialog waits for an answer cannot be asked about; the
    // procedure that raised it is left.
    if (m_asking) return mError::Leave;

    m_txtErrNr->setText(fields.errorNr);
    m_txtModul->setText(module);
    m_txtProcedure->setText(procedure);
    m_txtDllError->setText(fields.lastDllError);
    m_txtSource->setText(fields.source);
    m_txtProgInfo->setText(progInfo);
    m_protocol = protocol;

    NormalCursor normal;
    m_lblComment->setText(ErrProtocol::commentLine().replace(QStringLiteral("\r\n"), "\n"));
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QApplication::beep();
    // m_asking is true only while exec runs, which is what makes a nested error return Leave and
    // keeps release from deleting the dialog.
    m_asking = true;
    exec();
    m_asking = false;
    return m_answer;
}

void ErrPtnr::choose(int answer)
{
    m_answer = answer;
    accept();
}

// QDialog sends Escape to reject, so leaving this empty means Escape does not close the dialog
// without an answer.
void ErrPtnr::reject() {}

// Ignoring the close event keeps the dialog open until one of the four answers calls accept.
void ErrPtnr::closeEvent(QCloseEvent *event) { event->ignore(); }

void ErrPtnr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // asking is emitted after the base class has shown the dialog.
    emit asking();
}

bool ErrPtnr::printProtocol(QPrinter *printer) const
{
    QPainter painter;
    // A null printer or a painter that cannot begin on it gives false, and the caller then reports
    // the failure.
    if (!printer || !painter.begin(printer)) return false;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect page = painter.viewport();
    const int step = metrics.lineSpacing();
    int y = 0;
    for (const QString &line : ErrProtocol::printLines(m_protocol)) {
        // A new page starts when the next line would not fit, but never before the first line of a
        // page (y > 0), so a line taller than the page is still printed rather than looping.
        if (y + step > page.height() && y > 0) {
            if (!printer->newPage()) return false;
            y = 0;
        }
        painter.drawText(QRect(0, y, page.width(), step), Qt::TextExpandTabs | Qt::AlignLeft,
                         line);
        y += step;
    }
    // The result of ending the painter is returned, so an error while finishing the job also
    // counts as a failure.
    return painter.end();
}

void ErrPtnr::cmdPrint_Click()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Errorprotocol"));
    if (!printProtocol(&printer)) {
        Prompter::instance().message(QStringLiteral("The Errorprotocol could not be printed."),
                                     Prompter::Exclamation, Prompter::OkOnly);
    }
}

void ErrPtnr::cmdSave_Click()
{
    const QString path = ErrProtocol::savedPath(m_programDir, m_profileDir);
    Prompter &prompter = Prompter::instance();
    // The user is asked only if the file exists; any answer other than Yes leaves the file as it
    // is.
    if (QFileInfo::exists(path) &&
        prompter.message(QStringLiteral("Overwrite existing file '") + path + QStringLiteral("'?"),
                         Prompter::Question, Prompter::YesNo) != Prompter::Yes)
        return;
    if (!ErrProtocol::save(path, m_protocol)) {
        prompter.message(QStringLiteral("The file '") + path +
                             QStringLiteral("' could not be written."),
                         Prompter::Critical, Prompter::OkOnly);
        return;
    }
    prompter.message(QStringLiteral("You can find the Errorprotocol in the file '") + path +
                         QStringLiteral("'!"),
                     Prompter::Information, Prompter::OkOnly);
}

void ErrPtnr::cmdMail_Click()
{
    Prompter::instance().message(
        QStringLiteral("Your Default EMail Program will be called now. The Errordescription and "
                       "the Errorprotocol\r\nare now in the Clipboard.\r\n\r\nPlease Paste it "
                       "into your Email using\r\nthe Keys [Ctrl] and [V]."),
        Prompter::Information, Prompter::OkOnly);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared first, so only the protocol text is on it when the mail program
    // opens.
    clipboard->clear();
    clipboard->setText(m_protocol);
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    // The support address becomes the path of the mailto URL and the subject is passed as a query
    // item; the protocol itself goes only to the clipboard.
    mail.setPath(supportEmail());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Pennimore Error!"));
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}

void ErrPtnr::cmdWWW_Click()
{
    // The protocol is put on the clipboard here too, so it can be pasted on the web site.
    QGuiApplication::clipboard()->setText(m_protocol);
    QDesktopServices::openUrl(QUrl(webSite()));
}

QString ErrPtnr::supportEmail() { return QStringLiteral(PM_SUPPORT_EMAIL); }

QString ErrPtnr::webSite() { return QStringLiteral(PM_WEBSITE); }

void ErrPtnr::install(const AppPaths &paths)
{
    // The handler keeps the folders it writes the protocol to (never an installed program's).
    mError::setHandler([programDir = paths.userDataDir(), profileDir = paths.profileDir()](
                           const mError::ErrInfo &error, const QString &module,
                           const QString &procedure) {
        // Widgets live in the main thread; an error elsewhere is logged and its procedure left.
        if (QThread::currentThread() != qApp->thread()) {
            QString info = mError::progInfo();
            if (info.isEmpty()) info = ErrProtocol::defaultProgInfo();
            ErrProtocol::appendToLog(
                ErrProtocol::text(ErrProtocol::fieldsFor(error, module, procedure, info)),
                programDir, profileDir);
            return int(mError::Leave);
        }
        // The dialog is created on the first error in the main thread, without a parent, and is
        // kept for later errors.
        if (!g_instance) g_instance = new ErrPtnr(programDir, profileDir);
        return g_instance->OnError(error, module, procedure);
    });
    mError::setEndProgram(&ErrPtnr::EndProgram);
}

ErrPtnr *ErrPtnr::instance() { return g_instance; }

void ErrPtnr::release()
{
    // While the dialog is waiting in exec it is not deleted, and g_instance is left as it is.
    if (g_instance && !g_instance->m_asking) delete g_instance;
}

void ErrPtnr::EndProgram()
{
    // The error dialog is hidden first, and the loop below also skips it, so it never counts as a
    // window that keeps the program open.
    if (g_instance) g_instance->hide();
    QApplication::closeAllWindows();
    // If any other top-level window is still visible after closeAllWindows, the program does not
    // exit and the error dialog is kept.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != g_instance) return;
    }
    release();
    // Exit code 0 is used even though the program ends after an error.
    QCoreApplication::exit(0);
}
