// SPDX-License-Identifier: GPL-3.0-or-later
// File > New > "HTML Wizard...": four steps that collect the data of a new page.
#include "elements/frmWizard.h"
#include "elements/BackPicture.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/mMain.h"
#include "editor_config/HelpRequest.h"
#include "editor_config/mHelpView.h"
#include "elements/BodyPreview.h"
#include "elements/BodyTag.h"
#include "elements/ElementText.h"
#include "elements/HexColorKeys.h"
#include "markup/FillCombo.h"
#include "markup/mColor.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "widgets/ToolbarIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Collects every item text of a box in order. DocWizard::LoadSettings gets these so remembered
// answers can fall back on the loaded entries.
QStringList entries(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QLineEdit *lineEdit(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    return e;
}

// The box is editable, so a value missing from the list can be typed. NoInsert keeps typed text
// out of the item list, so entries() returns only what FillCombo loaded. The minimum length of 30
// characters sets the box's width.
QComboBox *combo(const char *name)
{
    auto *c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(30);
    return c;
}

// The button gets no text, only a standard icon and a tooltip. Auto-default is off so Enter keeps
// reaching Next.
QPushButton *toolButton(const char *name, QStyle::StandardPixmap icon, const char *tip,
                        QStyle *style)
{
    auto *b = new QPushButton;
    b->setObjectName(QLatin1String(name));
    b->setIcon(style->standardIcon(icon));
    b->setToolTip(QLatin1String(tip));
    b->setAutoDefault(false);
    return b;
}

// The field takes all spare width and the button keeps its size. The zero margins line the row up
// with the plain fields of the same form.
QWidget *withButton(QWidget *field, QPushButton *button)
{
    auto *row = new QWidget;
    auto *l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(field, 1);
    l->addWidget(button);
    return row;
}

// The buddy is given apart from the field because a row built by withButton() is a plain
// container. The label's shortcut must move focus to the edit inside it.
void addRow(QFormLayout *form, const char *caption, QWidget *field, QWidget *buddy = nullptr)
{
    auto *label = new QLabel(QLatin1String(caption));
    label->setBuddy(buddy ? buddy : field);
    form->addRow(label, field);
}

} // namespace

// The four group boxes become the steps of one stacked widget. Back and Next move through them
// with go(), and Next on the last step builds the page in finish().
frmWizard::frmWizard(const QString &configDir, const QString &wizardIni, const QString &mainIni,
                     bool tagLcase, QWidget *parent)
    : QDialog(parent), m_wizardIni(wizardIni), m_mainIni(mainIni), m_tagLcase(tagLcase)
{
    // Context help stays on while the wizard exists; the destructor turns it off again.
    mMain::SetContextHelp(true);
    setObjectName(QStringLiteral("frmWizard"));
    QStyle *st = style();

    // Page "Main"
    auto *main = new QGroupBox(QStringLiteral("Main"));
    auto *mainForm = new QFormLayout(main);
    m_fileName = lineEdit("txtFilename");
    auto *saveAs = toolButton("cmdFilename", QStyle::SP_DialogSaveButton, "Save", st);
    addRow(mainForm, "&Filename:", withButton(m_fileName, saveAs), m_fileName);
    m_title = lineEdit("txtTitle");
    addRow(mainForm, "Title:", m_title);
    m_docType = combo("cboDocType");
    addRow(mainForm, "&Documenttype:", m_docType);
    m_css = lineEdit("txtCSS");
    auto *cssBrowse = toolButton("cmdCSS", QStyle::SP_DialogOpenButton, "Browse", st);
    addRow(mainForm, "&Stylesheets:", withButton(m_css, cssBrowse), m_css);

    // Page "Body"
    auto *body = new QGroupBox(QStringLiteral("Body"));
    auto *bodyLayout = new QVBoxLayout(body);
    auto *picForm = new QFormLayout;
    m_backPic = lineEdit("txtBackPic");
    auto *picBrowse = toolButton("cmdBackPic", QStyle::SP_DialogOpenButton, "Browse", st);
    addRow(picForm, "Background&picture:", withButton(m_backPic, picBrowse), m_backPic);
    bodyLayout->addLayout(picForm);
    auto *colorsRow = new QHBoxLayout;
    auto *colors = new QGroupBox(QStringLiteral("Colors"));
    auto *colorForm = new QFormLayout(colors);
    // The captions follow the colour indices. updateColor() treats DocWizard::Background on its
    // own and passes every other index less one to the preview, whose four sample captions are
    // given where m_preview is created.
    const char *colorCaptions[] = {"&Background:", "&Text:", "&Link:", "&Visited Link:",
                                   "&Active Link:"};
    for (int i = 0; i < DocWizard::ColorCount; ++i) {
        QLineEdit *e = m_colors[i] = new QLineEdit;
        e->setObjectName(QStringLiteral("txtBColor%1").arg(i));
        HexColorKeys::install(e);
        // The standard icon asked for here is replaced at once by the drawn colour-dialog icon.
        auto *b = toolButton("", QStyle::SP_DialogResetButton, "Choose Color", st);
        b->setIcon(ToolbarIcons::drawn(QStringLiteral("colour-dialog")));
        b->setObjectName(QStringLiteral("cmdBColor%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { chooseColor(i); });
        // Leaving a colour box normalises its text in place and repaints the preview, so typed and
        // chosen colours look the same.
        connect(e, &QLineEdit::editingFinished, this, [this, i] {
            m_colors[i]->setText(BodyTag::NormalizeColor(m_colors[i]->text()));
            updateColor(i);
        });
        addRow(colorForm, colorCaptions[i], withButton(e, b), e);
    }
    colorsRow->addWidget(colors, 1);
    m_preview = new BodyPreview({"Text", "Link", "Visited link", "Active Link"});
    colorsRow->addWidget(m_preview);
    bodyLayout->addLayout(colorsRow);

    // Page "Metatags"
    auto *metas = new QGroupBox(QStringLiteral("Metatags"));
    auto *metaForm = new QFormLayout(metas);
    m_description = lineEdit("txtDescription");
    addRow(metaForm, "&Description:", m_description);
    m_type = combo("cbomType");
    addRow(metaForm, "Type:", m_type);
    m_keywords = lineEdit("txtKeywords");
    addRow(metaForm, "&Keywords (separated with commas):", m_keywords);
    m_creation = lineEdit("txtCreation");
    addRow(metaForm, "C&reation date (GMT):", m_creation);
    m_expires = lineEdit("txtExpires");
    addRow(metaForm, "&Expires date (GMT):", m_expires);
    m_copyright = lineEdit("txtCopyright");
    addRow(metaForm, "C&opyright:", m_copyright);
    m_email = lineEdit("txtEmail");
    addRow(metaForm, "E-&Mail Address:", m_email);
    m_language = combo("cboLanguage");
    addRow(metaForm, "&Language:", m_language);
    auto *engines = new QGroupBox(QStringLiteral("Searchengines"));
    auto *engineForm = new QFormLayout(engines);
    m_revisit = lineEdit("txtRevisit");
    addRow(engineForm, "&Revisit:", m_revisit);
    m_noIndex = new QCheckBox(QStringLiteral("Do&n't index"));
    m_noIndex->setObjectName(QStringLiteral("chkNoIndex"));
    m_noFollow = new QCheckBox(QStringLiteral("Don't follo&w Links"));
    m_noFollow->setObjectName(QStringLiteral("chkNoFollow"));
    engineForm->addRow(m_noIndex);
    engineForm->addRow(m_noFollow);
    metaForm->addRow(engines);

    // Page "Finished"
    auto *done = new QGroupBox(QStringLiteral("Finished"));
    auto *doneLayout = new QVBoxLayout(done);
    auto *text = new QLabel(QStringLiteral(
        "Everything needed is filled in: click 'Finish' to build the document."));
    text->setWordWrap(true);
    doneLayout->addWidget(text);
    m_save = new QCheckBox(QStringLiteral("Save current Settings as default"));
    m_save->setObjectName(QStringLiteral("chkSave"));
    doneLayout->addWidget(m_save);
    auto *picture = new QLabel;
    picture->setPixmap(st->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    doneLayout->addWidget(picture, 0, Qt::AlignCenter);
    doneLayout->addStretch(1);

    m_steps = new QStackedWidget;
    // The order added is the step order: index 0 is step 1, as step() reports.
    for (QWidget *w : {static_cast<QWidget *>(main), static_cast<QWidget *>(body),
                       static_cast<QWidget *>(metas), static_cast<QWidget *>(done)})
        m_steps->addWidget(w);

    auto *help = new QPushButton(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("cmdHelp"));
    m_back = new QPushButton(QStringLiteral("< Back"));
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_next = new QPushButton(QStringLiteral("Next >"));
    m_next->setObjectName(QStringLiteral("cmdNext"));
    // Next is the default button, so Enter moves to the next step or finishes on the last one. The
    // others have auto-default off so they do not take Enter when focused.
    m_next->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton *b : {help, m_back, cancel})
        b->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_steps, 1);
    layout->addLayout(buttons);

    connect(help, &QPushButton::clicked, this,
            [] { mHelpView::ShowHelp(mHelp::CtxDocumentWizard); });
    mHelpView::InstallF1(this, mHelp::CtxDocumentWizard);
    connect(m_back, &QPushButton::clicked, this, [this] { go(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { go(+1); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveAs, &QPushButton::clicked, this, &frmWizard::chooseFile);
    connect(cssBrowse, &QPushButton::clicked, this, &frmWizard::chooseStyleSheet);
    connect(picBrowse, &QPushButton::clicked, this, &frmWizard::choosePicture);
    // A picture typed by hand reaches the preview when editing ends; a browsed one reaches it in
    // choosePicture().
    connect(m_backPic, &QLineEdit::editingFinished, this,
            [this] { m_preview->setPicture(m_backPic->text()); });

    // The lists first, so the remembered texts can fall back on their entries.
    mMain::FillCombo(configDir + QStringLiteral("type.txt"), m_docType);
    mMain::FillCombo(configDir + QStringLiteral("lang.txt"), m_language);
    mMain::FillCombo(configDir + QStringLiteral("doctype.txt"), m_type);
    const DocWizard::Lists lists{entries(m_docType), entries(m_language), entries(m_type)};
    // The current year goes to LoadSettings along with both ini files and the loaded entries.
    showFields(DocWizard::LoadSettings(wizardIni, mainIni, QDate::currentDate().year(), lists));
    // go(0) does not move. It sets Back, the Next caption and the title for the first step.
    go(0);
}

frmWizard::~frmWizard()
{
    mMain::SetContextHelp(false);
}

// setCurrentText writes into the editable field even when no item matches, so remembered free text
// survives. Each colour is handed to the preview as soon as it is set.
void frmWizard::showFields(const DocWizard::Fields &f)
{
    m_fileName->setText(f.fileName);
    m_title->setText(f.title);
    m_docType->setCurrentText(f.docType);
    m_css->setText(f.css);
    m_backPic->setText(f.backPic);
    for (int i = 0; i < DocWizard::ColorCount; ++i) {
        m_colors[i]->setText(f.colors[i]);
        updateColor(i);
    }
    m_description->setText(f.description);
    m_type->setCurrentText(f.type);
    m_keywords->setText(f.keywords);
    m_creation->setText(f.creationDate);
    m_expires->setText(f.expiresDate);
    m_copyright->setText(f.copyright);
    m_email->setText(f.email);
    m_language->setCurrentText(f.language);
    m_revisit->setText(f.revisit);
    m_noIndex->setChecked(f.noIndex);
    m_noFollow->setChecked(f.noFollow);
}

DocWizard::Fields frmWizard::fields() const
{
    DocWizard::Fields f;
    f.fileName = m_fileName->text();
    f.title = m_title->text();
    f.docType = m_docType->currentText();
    f.css = m_css->text();
    f.backPic = m_backPic->text();
    for (int i = 0; i < DocWizard::ColorCount; ++i)
        f.colors[i] = BodyTag::NormalizeColor(m_colors[i]->text());
    f.description = m_description->text();
    f.type = m_type->currentText();
    f.keywords = m_keywords->text();
    f.creationDate = m_creation->text();
    f.expiresDate = m_expires->text();
    f.copyright = m_copyright->text();
    f.email = m_email->text();
    f.language = m_language->currentText();
    f.revisit = m_revisit->text();
    f.noIndex = m_noIndex->isChecked();
    f.noFollow = m_noFollow->isChecked();
    // The "save as default" box sits on the last step; finish() reads it through this copy.
    f.saveAsDefault = m_save->isChecked();
    return f;
}

int frmWizard::step() const { return m_steps->currentIndex() + 1; }

void frmWizard::go(int delta)
{
    // Next on the last step finishes instead of moving. With four steps, last is 3, and go(+1) at
    // index 3 calls finish().
    const int last = m_steps->count() - 1;
    if (delta > 0 && m_steps->currentIndex() == last) {
        finish();
        return;
    }
    // The index is clamped, so Back on the first step stays there. For example, qBound(0, -1, 3)
    // gives 0, and go(0) only refreshes the buttons and title.
    const int index = qBound(0, m_steps->currentIndex() + delta, last);
    m_steps->setCurrentIndex(index);
    m_back->setEnabled(index > 0);
    m_next->setText(index == last ? QStringLiteral("Finish") : QStringLiteral("Next >"));
    // The title counts steps from 1: index 1 shows "HTML Wizard - Step 2".
    setWindowTitle(index == last ? QStringLiteral("HTML Wizard - Finished")
                                 : QStringLiteral("HTML Wizard - Step %1").arg(index + 1));
}

void frmWizard::finish()
{
    Hourglass busy;
    // The fields are kept in m_fields, so Filename() and DocText() still answer after the dialog
    // has closed.
    m_fields = fields();
    DocWizard::Context c;
    c.tagLcase = m_tagLcase;
    c.userName = Setting::text(m_mainIni, Key::PersName);
    c.version = ElementText::VersionText(QCoreApplication::applicationVersion());
    m_docText = DocWizard::Build(m_fields, c);
    // The answers are written to the wizard ini only when the last step's box is checked.
    if (m_fields.saveAsDefault)
        DocWizard::SaveSettings(m_wizardIni, m_fields);
    // m_cancel is cleared before done(Accepted), and the done() override leaves it alone for
    // Accepted.
    m_cancel = false;
    QDialog::done(Accepted);
}

void frmWizard::done(int result)
{
    // Cancel, Esc and the close box.
    if (result != Accepted)
        m_cancel = true;
    QDialog::done(result);
}

void frmWizard::chooseFile()
{
    Prompter::FileRequest r;
    r.title = QStringLiteral("Save as");
    r.filter = QStringLiteral("HTML Files (*.htm);;All files (*)");
    r.fileName = m_fileName->text();
    QString chosen = Prompter::instance().saveFile(r);
    // An empty result means the dialog was cancelled, and the field keeps its text.
    if (chosen.isEmpty())
        return;
    // Only a name without any suffix gets ".htm": "page" becomes "page.htm", while "page.html"
    // stays as it is.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".htm");
    m_fileName->setText(chosen);
}

void frmWizard::chooseStyleSheet()
{
    Prompter::FileRequest r;
    r.title = QStringLiteral("Style Sheets");
    r.filter = QStringLiteral("Style Sheets (*.css);;All files (*)");
    r.fileName = m_css->text();
    const QStringList chosen = Prompter::instance().openFiles(r);
    // openFiles may return several files; only the first goes into the field.
    if (!chosen.isEmpty())
        m_css->setText(chosen.first());
}

void frmWizard::choosePicture()
{
    const QString chosen = BackPicture::choose(m_backPic->text());
    // An empty result means nothing was chosen; the field and the preview stay as they were.
    if (chosen.isEmpty())
        return;
    m_backPic->setText(chosen);
    m_preview->setPicture(chosen);
}

void frmWizard::chooseColor(int index)
{
    const mMain::RGB rgb = mMain::Hex2RGB(m_colors[index]->text());
    // Each part is masked to 0..255 before QColor gets it. A cancelled colour dialog returns no
    // value and leaves the box untouched.
    const auto c = Prompter::instance().color(QColor(rgb.red & 0xFF, rgb.green & 0xFF,
                                                     rgb.blue & 0xFF), QString());
    if (!c)
        return;
    // The chosen colour is written back as hex text and shown in the preview, as after typing one.
    m_colors[index]->setText(mMain::RGB2Hex(mMain::ColorValue(c->red(), c->green(), c->blue())));
    updateColor(index);
}

void frmWizard::updateColor(int index)
{
    const QString color = m_colors[index]->text();
    // A background change also sets the picture again from the box, so the preview shows the
    // current picture together with the new colour.
    if (index == DocWizard::Background) {
        m_preview->setBackColor(color);
        m_preview->setPicture(m_backPic->text());
    } else {
        // The text, link, visited-link and active-link colours go to preview samples 0 to 3 (index
        // - 1).
        m_preview->setSampleColor(index - 1, color);
    }
}
