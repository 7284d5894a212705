// SPDX-License-Identifier: GPL-3.0-or-later
// "Tableoptions": the table wizard's background picture, alignment and four colours.
#include "elements/frmTabAdv.h"
#include "elements/BackPicture.h"

#include "base/mMain.h"
#include "elements/BodyPreview.h"
#include "elements/BodyTag.h"
#include "elements/ColorField.h"
#include "elements/HexColorKeys.h"
#include "markup/mColor.h"
#include "platform/Prompter.h"
#include "widgets/ToolbarIcons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmTabAdv::frmTabAdv(const TableAdvanced &s, QWidget *parent) : QDialog(parent)
{
    // Context help stays on while the dialog exists; the destructor turns it off again.
    mMain::SetContextHelp(true);
    setObjectName(QStringLiteral("frmTabAdv"));
    setWindowTitle(QStringLiteral("Tableoptions"));
    auto *form = new QFormLayout;
    // Every field starts from the settings passed in, so a reopened dialog shows what was last
    // accepted.
    m_background = new QLineEdit(s.background);
    m_background->setObjectName(QStringLiteral("txtBachground"));
    auto *browse = new QPushButton;
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    browse->setToolTip(QStringLiteral("Browse"));
    // Not auto-default, so the browse button never becomes the default button while it has the
    // focus.
    browse->setAutoDefault(false);
    auto *picRow = new QHBoxLayout;
    picRow->addWidget(m_background, 1);
    picRow->addWidget(browse);
    auto *picLabel = new QLabel(QStringLiteral("Backgroundpicture:"));
    picLabel->setBuddy(m_background);
    form->addRow(picLabel, picRow);

    auto *colors = new QGroupBox(QStringLiteral("Colors"));
    auto *colorForm = new QFormLayout(colors);
    const char *captions[] = {"Background:", "Border:", "Light Border:", "Dark Border:"};
    // Index i lines up in captions, m_colors and s.colors: 0 background, 1 border, 2 light border,
    // 3 dark border. The ColorField receives that index too.
    for (int i = 0; i < 4; ++i) {
        m_colors[i] = new ColorField(s.colors[i], i);
        colorForm->addRow(QLatin1String(captions[i]), m_colors[i]);
    }
    m_align = new QComboBox;
    m_align->setObjectName(QStringLiteral("cboAlign"));
    m_align->addItems({QString(), "left", "center", "right"});
    // The first entry that begins with the remembered text, without regard to case.
    for (int i = 0; i < m_align->count(); ++i) {
        // Every text starts with "", so an empty remembered align picks the empty first entry.
        // "Cen" would pick "center". When nothing matches, the first entry stays current.
        if (m_align->itemText(i).startsWith(s.align, Qt::CaseInsensitive)) {
            m_align->setCurrentIndex(i);
            break;
        }
    }
    // The preview follows the picture field only when editing finishes, not on each keystroke.
    m_preview = new BodyPreview({});
    m_preview->setPicture(s.background);
    connect(m_background, &QLineEdit::editingFinished, this,
            [this] { m_preview->setPicture(m_background->text()); });
    connect(browse, &QPushButton::clicked, this, &frmTabAdv::choosePicture);

    auto *middle = new QHBoxLayout;
    middle->addWidget(colors, 1);
    middle->addWidget(m_preview);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    // OK closes without checks; done records whether it was accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(middle);
    auto *alignForm = new QFormLayout;
    alignForm->addRow(QStringLiteral("Align:"), m_align);
    layout->addLayout(alignForm);
    layout->addWidget(buttons);
}

frmTabAdv::~frmTabAdv()
{
    mMain::SetContextHelp(false);
}

// Background and align are returned as shown. Each colour passes through BodyTag::NormalizeColor
// in the same fixed order as the fields.
TableAdvanced frmTabAdv::settings() const
{
    TableAdvanced s;
    s.background = m_background->text();
    s.align = m_align->currentText();
    for (int i = 0; i < 4; ++i)
        s.colors[i] = BodyTag::NormalizeColor(m_colors[i]->text());
    return s;
}

// Any result other than Accepted, closing the window included, leaves m_cancel true.
void frmTabAdv::done(int result)
{
    m_cancel = result != Accepted;
    QDialog::done(result);
}

// BackPicture::choose starts from the current text. An empty result means nothing was chosen, and
// the field and preview stay as they were.
void frmTabAdv::choosePicture()
{
    const QString chosen = BackPicture::choose(m_background->text());
    if (chosen.isEmpty())
        return;
    m_background->setText(chosen);
    m_preview->setPicture(chosen);
}
