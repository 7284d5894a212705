// SPDX-License-Identifier: GPL-3.0-or-later
// The real prompter: Qt message boxes and common dialogs.
#include "platform/QtPrompter.h"

#include "platform/Hourglass.h"
#include "platform/PicturePreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QTimer>

namespace {

Prompter *g_installed = nullptr;
QPointer<QWidget> g_parent;

// A modal box belongs to the window that asks (a modeless dialog such as Replace asks
// for itself), and when it closes the keyboard goes back to where it was: without this the
// window manager hands the focus to the main window and the next keys land in the document.
class KeyboardReturn {
public:
    // A dialog that asks makes itself the parent window for its questions; otherwise the
    // asking window is the active one.
    KeyboardReturn()
    {
        QWidget *asker = Prompter::parentWindow();
        const bool dialogAsks = asker && asker->isVisible() && asker->isWindow()
                                && asker->windowType() == Qt::Dialog;
        m_window = dialogAsks ? asker : QApplication::activeWindow();
        m_focus = m_window ? m_window->focusWidget() : nullptr;
    }
    ~KeyboardReturn()
    {
        giveBack(m_window, m_focus);
        // The window system may hand the activation on once the box has gone: the asking
        // window takes it back after that, too.
        if (m_window)
            QTimer::singleShot(0, m_window.data(), [window = m_window, focus = m_focus] {
            giveBack(window, focus);
        });
    }
    static void giveBack(const QPointer<QWidget> &window, const QPointer<QWidget> &focus)
    {
        if (!window || !window->isVisible())
            return;
        window->activateWindow();
        if (focus && focus->window() == window.data())
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    KeyboardReturn(const KeyboardReturn &) = delete;
    KeyboardReturn &operator=(const KeyboardReturn &) = delete;
    // The parent for the box: the asking window, else the main window.
    QWidget *parent() const
    {
        return m_window && m_window->isVisible() ? m_window.data() : Prompter::parentWindow();
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

QString defaultTitle(const QString &title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

QMessageBox::StandardButtons toStandard(Prompter::Buttons b)
{
    switch (b) {
    case Prompter::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompter::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Prompter::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompter::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompter::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Prompter::SaveAllDiscardAllCancel:
        return QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel;
    case Prompter::OkOnly: break;
    }
    return QMessageBox::Ok;
}

Prompter::Answer fromStandard(int b, Prompter::Buttons set)
{
    switch (b) {
    case QMessageBox::Ok: return Prompter::Ok;
    case QMessageBox::SaveAll: return Prompter::Yes;
    case QMessageBox::Discard: return Prompter::No;
    case QMessageBox::Cancel: return Prompter::Cancel;
    case QMessageBox::Abort: return Prompter::Abort;
    case QMessageBox::Retry: return Prompter::Retry;
    case QMessageBox::Ignore: return Prompter::Ignore;
    case QMessageBox::Yes: return Prompter::Yes;
    case QMessageBox::No: return Prompter::No;
    default: break;
    }
    // Escape / close box.
    if (set == Prompter::YesNo) return Prompter::No;
    if (set == Prompter::OkOnly) return Prompter::Ok;
    return Prompter::Cancel;
}

// Runs a file dialog with the request's filter (by index) and file name preselected; on
// acceptance the chosen filter's index goes back into the request.
bool runFileDialog(QFileDialog &dlg, Prompter::FileRequest &request)
{
    const QStringList filters = dlg.nameFilters();
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dlg.selectNameFilter(filters.at(request.filterIndex));
    if (!request.fileName.isEmpty()) dlg.selectFile(request.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    request.filterIndex = std::max(0, int(filters.indexOf(dlg.selectedNameFilter())));
    return true;
}

// The extension of a filter's first pattern ("txt" of "Textfiles (*.txt)"), "" for "*".
QString firstExtension(const QString &filter)
{
    const qsizetype from = filter.indexOf(QStringLiteral("(*."));
    if (from < 0) return {};
    qsizetype to = from + 3;
    while (to < filter.size() && filter[to] != u' ' && filter[to] != u')' && filter[to] != u';')
        ++to;
    return filter.mid(from + 3, to - from - 3);
}

} // namespace

Prompter &Prompter::instance()
{
    static QtPrompter real;
    return g_installed ? *g_installed : real;
}

Prompter *Prompter::install(Prompter *p)
{
    Prompter *previous = g_installed;
    g_installed = p;
    return previous;
}

void Prompter::setParentWindow(QWidget *parent) { g_parent = parent; }

Prompter::Answer Prompter::listQuestion(const QString &text, const QStringList &items,
                                        const QString &, const QString &, const QString &title)
{
    // A prompter without a list box of its own asks with the first entries in the text.
    constexpr qsizetype shown = 20;
    QString all = text;
    for (qsizetype i = 0; i < qMin(shown, items.size()); ++i)
        all += u'\n' + items.at(i);
    if (items.size() > shown)
        all += QStringLiteral("\n...");
    return message(all, Question, YesNo, title);
}

QWidget *Prompter::parentWindow() { return g_parent.data(); }

Prompter::Answer QtPrompter::message(const QString &text, Icon icon, Buttons buttons,
                                     const QString &title)
{
    NormalCursor normal;
    const KeyboardReturn back;
    QMessageBox box(back.parent());
    box.setWindowTitle(defaultTitle(title));
    box.setText(text);
    switch (icon) {
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    case NoIcon: break;
    }
    box.setStandardButtons(toStandard(buttons));
    if (QAbstractButton *discard = box.button(QMessageBox::Discard))
        discard->setText(QObject::tr("&Discard All"));
    return fromStandard(box.exec(), buttons);
}

QStringList QtPrompter::openFiles(FileRequest &request)
{
    NormalCursor normal;
    const KeyboardReturn back;
    QFileDialog dlg(back.parent(), defaultTitle(request.title), request.directory,
                    request.filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QCheckBox *readOnly = nullptr;
    if (request.readOnlyBox) {
        // Only Qt's own dialog can carry an extra control; it goes below the file type row.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        if (auto *grid = qobject_cast<QGridLayout *>(dlg.layout())) {
            readOnly = new QCheckBox(QObject::tr("Open as &read-only"), &dlg);
            readOnly->setObjectName(QStringLiteral("chkReadOnly"));
            readOnly->setChecked(request.readOnly);
            grid->addWidget(readOnly, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (!request.acceptLabel.isEmpty()) dlg.setLabelText(QFileDialog::Accept, request.acceptLabel);
    QCheckBox *option = nullptr;
    if (!request.optionBox.isEmpty() || request.picturePreview) {
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        auto *grid = qobject_cast<QGridLayout *>(dlg.layout());
        if (grid && !request.optionBox.isEmpty()) {
            option = new QCheckBox(request.optionBox, &dlg);
            option->setObjectName(QStringLiteral("chkOption"));
            option->setChecked(request.option);
            grid->addWidget(option, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (grid && request.picturePreview) {
            // The pane takes a column of its own to the right of the file list.
            auto *preview = new PicturePreview(&dlg);
            grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
            QObject::connect(&dlg, &QFileDialog::currentChanged, preview,
                             &PicturePreview::showFile);
            // A name typed into the name box does not move the list's current item.
            if (auto *name = dlg.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                QObject::connect(name, &QLineEdit::textChanged, preview,
                                 [&dlg, preview](const QString &text) {
                                     if (!text.isEmpty())
                                         preview->showFile(dlg.directory().absoluteFilePath(text));
                                 });
            }
            dlg.resize(dlg.sizeHint().width() + 260, std::max(dlg.sizeHint().height(), 420));
        }
    }
    if (!runFileDialog(dlg, request)) return {};
    request.readOnly = readOnly && readOnly->isChecked();
    if (option) request.option = option->isChecked();
    return dlg.selectedFiles();
}

QString QtPrompter::saveFile(FileRequest &request)
{
    NormalCursor normal;
    const KeyboardReturn back;
    QFileDialog dlg(back.parent(), defaultTitle(request.title), request.directory,
                    request.filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension takes the chosen type's, and the question before
    // overwriting asks about that name.
    auto followFilter = [&dlg](const QString &filter) {
        dlg.setDefaultSuffix(firstExtension(filter));
    };
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, followFilter);
    const QStringList filters = dlg.nameFilters();
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        followFilter(filters.at(request.filterIndex));
    if (!runFileDialog(dlg, request)) return {};
    return dlg.selectedFiles().constFirst();
}

std::optional<QColor> QtPrompter::color(const QColor &initial, const QString &title)
{
    NormalCursor normal;
    const KeyboardReturn back;
    const QColor c = QColorDialog::getColor(initial, back.parent(), defaultTitle(title));
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> QtPrompter::font(const QFont &initial, const QString &title)
{
    NormalCursor normal;
    const KeyboardReturn back;
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, back.parent(), defaultTitle(title));
    if (!ok) return std::nullopt;
    return f;
}

QString QtPrompter::folder(const QString &title, const QString &directory)
{
    NormalCursor normal;
    const KeyboardReturn back;
    return QFileDialog::getExistingDirectory(back.parent(), defaultTitle(title), directory);
}

std::optional<int> QtPrompter::choice(const QString &title, const QString &label,
                                      const QStringList &items, int current)
{
    NormalCursor normal;
    bool ok = false;
    const QString picked = QInputDialog::getItem(parentWindow(), defaultTitle(title), label,
                                                 items, current, false, &ok);
    if (!ok) return std::nullopt;
    return int(items.indexOf(picked));
}

std::optional<QString> QtPrompter::text(const QString &title, const QString &label,
                                        const QString &initial)
{
    NormalCursor normal;
    const KeyboardReturn back;
    bool ok = false;
    const QString t = QInputDialog::getText(back.parent(), defaultTitle(title), label,
                                            QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return t;
}

Prompter::Answer QtPrompter::listQuestion(const QString &text, const QStringList &items,
                                          const QString &yes, const QString &no,
                                          const QString &title)
{
    NormalCursor normal;
    const KeyboardReturn back;
    QDialog dialog(back.parent());
    dialog.setWindowTitle(defaultTitle(title));
    auto *layout = new QVBoxLayout(&dialog);
    auto *top = new QHBoxLayout;
    auto *icon = new QLabel;
    const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    top->addWidget(label, 1);
    layout->addLayout(top);
    // A plain text box lays out tens of thousands of lines at once and lets them be copied.
    auto *list = new QPlainTextEdit;
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setPlainText(items.join(u'\n'));
    list->setMinimumSize(480, 240);
    label->setBuddy(list);
    layout->addWidget(list, 1);
    auto *buttons = new QDialogButtonBox;
    QPushButton *yesButton = buttons->addButton(yes, QDialogButtonBox::AcceptRole);
    buttons->addButton(no, QDialogButtonBox::RejectRole);
    yesButton->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted ? Yes : No;
}
