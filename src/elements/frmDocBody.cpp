// SPDX-License-Identifier: GPL-3.0-or-later
// Format > "Document Body...": the background picture, colours and margins of the <BODY> tag.
#include "elements/frmDocBody.h"

#include "elements/DialogButtons.h"
#include "elements/BackPicture.h"

#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "elements/BodyPreview.h"
#include "elements/ColorField.h"
#include "elements/HexColorKeys.h"
#include "markup/mColor.h"
#include "platform/Prompter.h"
#include "widgets/ToolbarIcons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

using BodyTag::Field;

// Context help is switched on for the dialog's lifetime and off again in the destructor. The left
// form holds the picture and five colours, and the preview and the margin group sit to its right.
frmDocBody::frmDocBody(const BodyTag::Fields &f, QWidget *parent) : QDialog(parent)
{
    mMain::SetContextHelp(true);
    setObjectName(QStringLiteral("frmDocBody"));
    setWindowTitle(QStringLiteral("Document Body"));
    auto *form = new QFormLayout;
    // The label's buddy receives the mnemonic's focus. For a colour row that is the field's line
    // edit, not the ColorField itself.
    auto addRow = [form](const char *caption, QWidget *field, QWidget *buddy) {
        auto *label = new QLabel(QLatin1String(caption));
        label->setBuddy(buddy);
        form->addRow(label, field);
    };
    auto withButton = [](QLineEdit *e, QPushButton *b) {
        auto *row = new QWidget;
        auto *l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(e, 1);
        l->addWidget(b);
        return row;
    };
    m_backPic = new QLineEdit(f.values[Field::Background]);
    m_backPic->setObjectName(QStringLiteral("txtBackPic"));
    auto *browse = new QPushButton;
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    browse->setToolTip(QStringLiteral("Browse"));
    browse->setAutoDefault(false);
    addRow("Back&picture:", withButton(m_backPic, browse), m_backPic);
    // Caption i goes with field BgColor + i, so the five colour fields follow each other in Field
    // in this order. Index 0 is the background, and indices 1 to 4 match the four preview samples
    // in order.
    const char *captions[] = {"&Backcolor:", "&Textcolor:", "&Linkcolor:", "&Visited Link:",
                              "&Active Link:"};
    for (int i = 0; i < 5; ++i) {
        m_colors[i] = new ColorField(f.values[Field::BgColor + i], i);
        // i is captured by value so each field reports its own index.
        connect(m_colors[i], &ColorField::colorChanged, this, [this, i] { UpdateColor(i); });
        addRow(captions[i], m_colors[i], m_colors[i]->edit());
    }
    auto *margins = new QGroupBox(QStringLiteral("Page margins"));
    auto *marginForm = new QFormLayout(margins);
    // Any run of digits and "%" is accepted, the empty string included: "10" and "5%" pass, "5px"
    // is refused.
    const QRegularExpression rule(QStringLiteral("[0-9%]*"));
    m_topMargin = new QLineEdit(f.values[Field::TopMargin]);
    m_topMargin->setObjectName(QStringLiteral("txtTopMargin"));
    m_topMargin->setValidator(new QRegularExpressionValidator(rule, m_topMargin));
    m_leftMargin = new QLineEdit(f.values[Field::LeftMargin]);
    m_leftMargin->setObjectName(QStringLiteral("txtLeftMargin"));
    m_leftMargin->setValidator(new QRegularExpressionValidator(rule, m_leftMargin));
    auto *top = new QLabel(QStringLiteral("&Upper Margin:"));
    top->setBuddy(m_topMargin);
    marginForm->addRow(top, m_topMargin);
    auto *left = new QLabel(QStringLiteral("Left &Margin:"));
    left->setBuddy(m_leftMargin);
    marginForm->addRow(left, m_leftMargin);

    m_preview = new BodyPreview({"Text", "Link", "Visited Link", "Active Link"});
    auto *side = new QVBoxLayout;
    side->addWidget(m_preview, 1);
    side->addWidget(margins);
    auto *top2 = new QHBoxLayout;
    top2->addLayout(form, 1);
    top2->addLayout(side);

    const DialogButtons row = DialogButtons::okCancelHelp(this, mHelp::CtxDocumentBody);
    QDialogButtonBox *buttons = row.box;
    connect(browse, &QPushButton::clicked, this, &frmDocBody::choosePicture);
    // editingFinished comes on Return or when the field loses focus, not on each keystroke, so the
    // preview loads the picture only then.
    connect(m_backPic, &QLineEdit::editingFinished, this, &frmDocBody::ShowBackPicture);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top2);
    layout->addWidget(buttons);
    // Brings the preview in line with the values the dialog opened with; each call also sets the
    // picture.
    for (int i = 0; i < 5; ++i)
        UpdateColor(i);
}

frmDocBody::~frmDocBody()
{
    mMain::SetContextHelp(false);
}

// Colours go through NormalizeColor, while the picture and margins are returned as typed.
BodyTag::Fields frmDocBody::fields() const
{
    BodyTag::Fields f;
    f.values[Field::Background] = m_backPic->text();
    for (int i = 0; i < 5; ++i)
        f.values[Field::BgColor + i] = BodyTag::NormalizeColor(m_colors[i]->text());
    f.values[Field::TopMargin] = m_topMargin->text();
    f.values[Field::LeftMargin] = m_leftMargin->text();
    return f;
}

void frmDocBody::done(int result)
{
    // Every result but Accepted counts as cancelled, Escape and closing the window included.
    m_cancel = result != Accepted;
    QDialog::done(result);
}

void frmDocBody::UpdateColor(int index)
{
    const QString color = m_colors[index]->text();
    // Index 0 is the background; the others shift down by one into the preview's sample list, so
    // index 1 (text) is sample 0.
    if (index == 0)
        m_preview->setBackColor(color);
    else
        m_preview->setSampleColor(index - 1, color);
    ShowBackPicture();
}

void frmDocBody::ShowBackPicture()
{
    m_preview->setPicture(m_backPic->text());
}

void frmDocBody::choosePicture()
{
    const QString chosen = BackPicture::choose(m_backPic->text());
    // An empty result leaves the field alone. setText does not emit editingFinished, so the
    // preview is updated explicitly.
    if (chosen.isEmpty())
        return;
    m_backPic->setText(chosen);
    ShowBackPicture();
}
