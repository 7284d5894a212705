// SPDX-License-Identifier: GPL-3.0-or-later
// The chooser of templates and scripts.
#include "templates/frmNewFromTemplate.h"
#include "base/SafeFile.h"

#include "base/AnsiText.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"
#include "base/Twips.h"
#include "platform/Hourglass.h"
#include "platform/PreviewBrowser.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "templates/TemplateText.h"

#include <QAction>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Twips the name box adds to the window's height in save mode.
constexpr int kSaveExtra = 735;
// A preview reads no more of a file than this.
constexpr qint64 kPreviewBytes = 256 * 1024;

} // namespace

frmNewFromTemplate::frmNewFromTemplate(const TemplateStore &store, Mode mode,
                                       const QString &iniFile, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      m_store(store), m_mode(mode), m_iniFile(iniFile)
{
    // Lives until the constructor returns, so it spans the listing and any seeding of the folder.
    Hourglass busy;
    setObjectName(QStringLiteral("frmNewFromTemplate"));
    setSizeGripEnabled(true);

    lvTemplate = new QListWidget(this);
    lvTemplate->setObjectName(QStringLiteral("lvTemplate"));
    // Icon mode with a fixed grid and Static movement lays the files out like a folder view that
    // the user can't drag items around in.
    lvTemplate->setViewMode(QListView::IconMode);
    lvTemplate->setFlow(QListView::LeftToRight);
    lvTemplate->setResizeMode(QListView::Adjust);
    lvTemplate->setMovement(QListView::Static);
    lvTemplate->setWordWrap(true);
    lvTemplate->setIconSize(QSize(32, 32));
    lvTemplate->setGridSize(QSize(110, 72));
    lvTemplate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTemplate->setContextMenuPolicy(Qt::CustomContextMenu);

    txtPreview = new QPlainTextEdit(this);
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setReadOnly(true);
    txtPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // Page order: list, text preview and, in New mode only, the web preview; the previews replace
    // the list until noPreview() brings it back.
    m_stack = new QStackedLayout;
    m_stack->addWidget(lvTemplate);
    m_stack->addWidget(txtPreview);
    // Only New mode creates webPreview; every other use must check it for null.
    if (mode == Mode::New) {
        // The web preview shows nothing from the network.
        webPreview = new PreviewBrowser(this);
        webPreview->setObjectName(QStringLiteral("webPreview"));
        webPreview->setOffline(true);
        m_stack->addWidget(webPreview);
    }

    m_nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName(QStringLiteral("txtFileName"));
    m_nameLabel->setBuddy(txtFileName);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_nameLabel);
    nameRow->addWidget(txtFileName, 1);
    // The name row shows only in Save mode, where the typed name decides the file written.
    m_nameLabel->setVisible(mode == Mode::Save);
    txtFileName->setVisible(mode == Mode::Save);

    cmdEdit = new QPushButton(QStringLiteral("&Edit"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdNoPreview = new QPushButton(QStringLiteral("No &Preview"), this);
    cmdNoPreview->setObjectName(QStringLiteral("cmdNoPreview"));
    cmdNoPreview->hide();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdNoPreview);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_stack, 1);
    layout->addLayout(nameRow);
    layout->addLayout(buttons);

    // Menu order: Open, Preview HTML, Preview Text, separator, Rename, Delete, separator, then the
    // mode's last entry. The Edit button and a right-click in the list open the same menu.
    m_menu = new QMenu(this);
    m_open = m_menu->addAction(QStringLiteral("Open"), this, &frmNewFromTemplate::pick);
    m_menu->setDefaultAction(m_open);
    m_previewHtml = m_menu->addAction(QStringLiteral("Preview HTML"), this,
                                      &frmNewFromTemplate::previewHtml);
    m_previewText = m_menu->addAction(QStringLiteral("Preview Text"), this,
                                      &frmNewFromTemplate::previewText);
    m_firstSeparator = m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Rename"), this, &frmNewFromTemplate::startRename);
    m_menu->addAction(QStringLiteral("Delete"), this, &frmNewFromTemplate::deleteCurrent);
    m_menu->addSeparator();
    if (mode == Mode::Script) {
        m_last = m_menu->addAction(QStringLiteral("More Scripts (") + moreScriptsAddress
                                       + QStringLiteral(")..."),
                                   this, [this] { mDateien::ShellOpen(this, moreScriptsAddress); });
    } else {
        m_last = m_menu->addAction(QStringLiteral("As Default"), this,
                                   &frmNewFromTemplate::asDefault);
        m_last->setCheckable(true);
    }
    // Save mode hides Open, the previews and their separator, leaving Rename, Delete and As
    // Default; Preview HTML shows only in New mode.
    const bool save = mode == Mode::Save;
    m_open->setVisible(!save);
    m_firstSeparator->setVisible(!save);
    m_previewHtml->setVisible(mode == Mode::New);
    m_previewText->setVisible(!save);

    connect(cmdEdit, &QPushButton::clicked, this,
            [this] { showMenu(cmdEdit->mapToGlobal(QPoint(0, cmdEdit->height()))); });
    connect(cmdOK, &QPushButton::clicked, this, &frmNewFromTemplate::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdNoPreview, &QPushButton::clicked, this, &frmNewFromTemplate::noPreview);
    connect(lvTemplate, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                // A right-click first makes the item under the mouse current, so the menu acts on
                // that item; a click on empty space keeps the old current item.
                if (QListWidgetItem *item = lvTemplate->itemAt(pos))
                    lvTemplate->setCurrentItem(item);
                showMenu(lvTemplate->viewport()->mapToGlobal(pos));
            });
    connect(lvTemplate, &QListWidget::itemDoubleClicked, this, [this] {
        // In Save mode a double click doesn't accept, because pick() would take the typed name
        // rather than the clicked item.
        if (m_mode != Mode::Save) pick();
    });
    connect(lvTemplate, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // In Save mode, choosing an item copies its name into the name field, but not while a
        // rename is in progress.
        if (item && m_mode == Mode::Save && m_renaming.isEmpty())
            txtFileName->setText(item->data(Qt::UserRole).toString());
    });
    // itemChanged fires on any change to an item's data, so finishRename relies on m_renaming to
    // tell a finished rename from other changes.
    connect(lvTemplate, &QListWidget::itemChanged, this, &frmNewFromTemplate::finishRename);

    // In Script mode m_default stays empty, so isDefault() is always false there and no script is
    // marked or protected as the default.
    if (mode != Mode::Script)
        m_default = Setting::text(m_iniFile, Key::AllgDefaultDoc);

    // The size, in twips as stored; save mode adds the name box's height.
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // Save mode raises the minimum height from 4815 to 5490 twips, 675 more, to make room for the
    // name row.
    setMinimumSize(Twips::toPixels(5655, dpiX), Twips::toPixels(save ? 5490 : 4815, dpiY));
    // The stored height excludes the name row; Save mode adds kSaveExtra back, matching
    // storeSize().
    resize(Twips::toPixels(Setting::positive(m_iniFile, Key::WindowsNewWidth), dpiX),
           Twips::toPixels(Setting::positive(m_iniFile, Key::WindowsNewHeight)
                               + (save ? kSaveExtra : 0), dpiY));

    // A failed seed is reported, but the dialog still opens and lists what it can find.
    if (!m_store.seed())
        Prompter::instance().message(m_store.error(), Prompter::Critical, Prompter::OkOnly);
    reload(m_default);
    // An empty folder leaves nothing to pick; a template can still be saved into it.
    if (lvTemplate->count() == 0 && !save) {
        lvTemplate->setEnabled(false);
        cmdOK->setEnabled(false);
        cmdEdit->setEnabled(false);
        Prompter::instance().message(QStringLiteral("The Folder '") + m_store.userDir()
                                         + QStringLiteral("' doesn't exist or it is empty."),
                                     Prompter::Exclamation, Prompter::OkOnly);
    }
    if (save) txtFileName->setFocus();
    else lvTemplate->setFocus();
}

QString frmNewFromTemplate::typedName() const
{
    return txtFileName->text();
}

void frmNewFromTemplate::setTypedName(const QString &name)
{
    txtFileName->setText(name);
}

QIcon frmNewFromTemplate::iconFor(const QString &name)
{
    // The type is chosen from the file name's extension only, so no file is opened just to pick
    // its icon.
    static QMimeDatabase mimes;
    const QMimeType type = mimes.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    const QString key = type.isValid() ? type.name() : QStringLiteral("Unknown");
    // Icons are cached per MIME type name, and all files of unknown type share the "Unknown"
    // entry.
    auto it = m_icons.find(key);
    if (it == m_icons.end()) {
        // Falls back from the type's own theme icon to its generic icon, and then to the
        // platform's plain file icon.
        QIcon icon = QIcon::fromTheme(type.iconName());
        if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
        if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
        it = m_icons.insert(key, icon);
    }
    return *it;
}

void frmNewFromTemplate::reload(const QString &select)
{
    // Blocked so that refilling neither fires currentItemChanged, which would overwrite the typed
    // name in Save mode, nor itemChanged into finishRename.
    const QSignalBlocker block(lvTemplate);
    lvTemplate->clear();
    QListWidgetItem *chosen = nullptr;
    for (const TemplateStore::Entry &e : m_store.list()) {
        auto *item = new QListWidgetItem(iconFor(e.name), e.name, lvTemplate);
        // The roles used throughout: UserRole holds the name, UserRole + 1 the full path, and
        // UserRole + 2 whether the file is shipped.
        item->setData(Qt::UserRole, e.name);
        item->setData(Qt::UserRole + 1, e.path);
        item->setData(Qt::UserRole + 2, e.shipped);
        if (e.shipped) {
            QFont f = item->font();
            f.setItalic(true);
            item->setFont(f);
        }
        // The first entry matching select without regard to case is made current; with no match,
        // or an empty select, the first entry is used.
        if (!chosen && !select.isEmpty() && e.name.compare(select, Qt::CaseInsensitive) == 0)
            chosen = item;
    }
    if (!chosen && lvTemplate->count() > 0) chosen = lvTemplate->item(0);
    if (chosen) lvTemplate->setCurrentItem(chosen);
    updateMarks();
    // The name field is filled only when it is still empty, so text the user has typed survives a
    // reload.
    if (chosen && m_mode == Mode::Save && txtFileName->text().isEmpty())
        txtFileName->setText(chosen->text());
}

void frmNewFromTemplate::updateMarks()
{
    // Setting the foreground or tooltip changes item data, which would otherwise emit itemChanged.
    const QSignalBlocker block(lvTemplate);
    for (int i = 0; i < lvTemplate->count(); ++i) {
        QListWidgetItem *item = lvTemplate->item(i);
        const bool isDefault = TemplateStore::isDefault(item->data(Qt::UserRole).toString(),
                                                        m_default);
        // The default template is drawn in red; shipped files are already shown in italics by
        // reload().
        item->setForeground(isDefault ? QBrush(Qt::red) : QBrush());
        QString tip = isDefault ? QStringLiteral("Default Template") : QString();
        if (item->data(Qt::UserRole + 2).toBool())
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n"))
                   + QStringLiteral("Comes with the program (read-only)");
        item->setToolTip(tip);
    }
}

QString frmNewFromTemplate::currentName() const
{
    QListWidgetItem *item = lvTemplate->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void frmNewFromTemplate::showMenu(const QPoint &globalPos)
{
    const bool any = lvTemplate->currentItem() != nullptr;
    for (QAction *a : m_menu->actions())
        if (a != m_last || m_mode != Mode::Script) a->setEnabled(any);
    if (m_mode != Mode::Script)
        m_last->setChecked(any && TemplateStore::isDefault(currentName(), m_default));
    m_menu->exec(globalPos);
}

void frmNewFromTemplate::pick()
{
    if (m_mode == Mode::Save) {
        // In Save mode the result is always the user folder plus the typed name, whether or not a
        // list item is current.
        m_filename = m_store.userDir() + txtFileName->text();
    } else {
        QListWidgetItem *item = lvTemplate->currentItem();
        if (!item) return;
        // Other modes use the item's stored path, which may point into the shipped folder.
        m_filename = item->data(Qt::UserRole + 1).toString();
    }
    m_cancel = false;
    accept();
}

void frmNewFromTemplate::done(int result)
{
    // Cancel, Escape and the close button all end here without Accepted, so m_cancel is set and no
    // file name is handed back.
    if (result != QDialog::Accepted) {
        m_cancel = true;
        m_filename.clear();
    }
    storeSize();
    // Clears any preview, so the web page is reset whichever way the dialog closes.
    noPreview();
    QDialog::done(result);
}

void frmNewFromTemplate::storeSize()
{
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const int extra = m_mode == Mode::Save ? kSaveExtra : 0;
    SettingsGroup group(m_iniFile);
    group.setNumber(Key::WindowsNewWidth, Twips::fromPixels(width(), dpiX));
    // The name row's extra height is taken off before storing, so the stored height fits the
    // window of other modes. For example, a Save-mode height of 5000 twips is stored as 4265. qMax
    // keeps the value at 1 or more, since it is read back through Setting::positive.
    group.setNumber(Key::WindowsNewHeight, qMax(1, Twips::fromPixels(height(), dpiY) - extra));
    group.commit();
}

void frmNewFromTemplate::keyPressEvent(QKeyEvent *event)
{
    // Delete and F2 act only while the list has focus, so these keys still work as usual in the
    // name field; all other keys keep QDialog's handling, such as Enter for OK and Escape for
    // Cancel.
    if (lvTemplate->hasFocus() && event->key() == Qt::Key_Delete) {
        deleteCurrent();
        return;
    }
    if (lvTemplate->hasFocus() && event->key() == Qt::Key_F2) {
        startRename();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmNewFromTemplate::startRename()
{
    QListWidgetItem *item = lvTemplate->currentItem();
    if (!item) return;
    const QString name = item->data(Qt::UserRole).toString();
    // Default and shipped items are refused before the editor opens, so the user doesn't type a
    // name that rename() would reject anyway.
    if (TemplateStore::isDefault(name, m_default)) {
        Prompter::instance().message(
            QStringLiteral("This is the current Default Template and can not be renamed."),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    if (item->data(Qt::UserRole + 2).toBool()) {
        Prompter::instance().message(
            QStringLiteral("This file comes with the program and can not be renamed."),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    // Set before the editor opens; finishRename() uses it as the old name and as the sign that a
    // rename is in progress.
    m_renaming = name;
    {
        // setFlags emits itemChanged; unblocked, finishRename() would see m_renaming set and
        // rename the file to its unchanged name.
        const QSignalBlocker block(lvTemplate);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    lvTemplate->editItem(item);
}

void frmNewFromTemplate::finishRename(QListWidgetItem *item)
{
    if (m_renaming.isEmpty() || !item) return;
    const QString from = m_renaming;
    const QString to = item->text();
    // Cleared at once so that later itemChanged signals, such as those from reload(), don't start
    // a second rename.
    m_renaming.clear();
    // The list is filled anew afterwards, which must wait until the label editor is closed.
    QMetaObject::invokeMethod(this, [this, from, to] { renameFile(from, to); },
                              Qt::QueuedConnection);
}

void frmNewFromTemplate::renameFile(const QString &from, const QString &to)
{
    QString message;
    // rename() clears the error first; Missing sets no text, so for Missing the generic "Can't
    // rename" message is used.
    switch (m_store.rename(from, to, m_default)) {
    case TemplateStore::Result::Done:
        break;
    case TemplateStore::Result::BadName:
        message = QStringLiteral("'") + to + QStringLiteral("' is no valid file name.");
        break;
    case TemplateStore::Result::Exists:
        message = QStringLiteral("The name '") + to + QStringLiteral("' is used by another ")
                  + (TemplateStore::isDefault(to, m_default)
                         ? QStringLiteral("Template, the Default Template.")
                         : QStringLiteral("file."));
        break;
    case TemplateStore::Result::IsDefault:
        message = QStringLiteral("This is the current Default Template and can not be renamed.");
        break;
    case TemplateStore::Result::ReadOnly:
        message = QStringLiteral("This file comes with the program and can not be renamed.");
        break;
    case TemplateStore::Result::Missing:
    case TemplateStore::Result::Failed:
        message = m_store.error().isEmpty() ? QStringLiteral("Can't rename '") + from + u'\''
                                            : m_store.error();
        break;
    }
    if (!message.isEmpty())
        Prompter::instance().message(message, Prompter::Critical, Prompter::OkOnly);
    // Reloading also restores the item's old label after a refused rename. The new name is
    // selected on success, and the old one otherwise.
    reload(message.isEmpty() ? to : from);
}

void frmNewFromTemplate::deleteCurrent()
{
    QListWidgetItem *item = lvTemplate->currentItem();
    if (!item) return;
    const QString name = item->data(Qt::UserRole).toString();
    if (TemplateStore::isDefault(name, m_default)) {
        Prompter::instance().message(
            QStringLiteral("This is the current Default Template and can not be deleted."),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    if (item->data(Qt::UserRole + 2).toBool()) {
        Prompter::instance().message(
            QStringLiteral("This file comes with the program and can not be deleted."),
            Prompter::Critical, Prompter::OkOnly);
        return;
    }
    const QString question = m_mode == Mode::Script
                                 ? QStringLiteral("Do you want to delete this Script?")
                                 : QStringLiteral("Do you want to delete this Template?");
    if (Prompter::instance().message(question, Prompter::Question, Prompter::YesNo)
        != Prompter::Yes)
        return;
    const auto result = m_store.remove(name, m_default);
    // Missing means the file is already gone, so it is not reported; the list is reloaded either
    // way.
    if (result != TemplateStore::Result::Done && result != TemplateStore::Result::Missing)
        Prompter::instance().message(m_store.error(), Prompter::Critical, Prompter::OkOnly);
    // The deleted item is gone, so the default template is selected; with no default, the first
    // item is selected instead.
    reload(m_default);
}

void frmNewFromTemplate::asDefault()
{
    const QString name = currentName();
    if (name.isEmpty()) return;
    // The choice is written to the settings at once, not when the dialog closes.
    Setting::write(m_iniFile, Key::AllgDefaultDoc, name);
    m_default = name;
    updateMarks();
}

QString frmNewFromTemplate::previewOf(const QString &path) const
{
    QByteArray head;
    SafeFile::Error error;
    // Only the first kPreviewBytes are read, so a large file can't stall the preview; a failed
    // read gives an empty preview.
    if (!SafeFile::readHead(path, kPreviewBytes, &head, &error)) return QString();
    return TemplateText::previewText(AnsiText::decode(head));
}

void frmNewFromTemplate::previewHtml()
{
    QListWidgetItem *item = lvTemplate->currentItem();
    if (!item || !webPreview) return;
    const QByteArray html = previewOf(item->data(Qt::UserRole + 1).toString()).toUtf8();
    // The page is passed base64-encoded in a data: URL, so no character in it is read as URL
    // syntax, and no temporary file is needed.
    webPreview->Navigate(QStringLiteral("data:text/html;charset=utf-8;base64,")
                         + QString::fromLatin1(html.toBase64()));
    m_stack->setCurrentWidget(webPreview);
    cmdNoPreview->show();
}

void frmNewFromTemplate::previewText()
{
    QListWidgetItem *item = lvTemplate->currentItem();
    if (!item) return;
    txtPreview->setPlainText(previewOf(item->data(Qt::UserRole + 1).toString()));
    m_stack->setCurrentWidget(txtPreview);
    cmdNoPreview->show();
}

void frmNewFromTemplate::noPreview()
{
    // A web engine that was never started is left alone rather than started just to load a blank
    // page.
    if (webPreview && webPreview->isEngineCreated()) webPreview->Navigate(QStringLiteral("about:blank"));
    txtPreview->clear();
    m_stack->setCurrentWidget(lvTemplate);
    cmdNoPreview->hide();
}
