// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/frmFootNotes.h"

#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "base/SettingsGroup.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The screen's logical DPI, or 96 when the widget has no screen yet; it turns stored twips into
// pixels and back.
double dpi(const QWidget *w)
{
    const QScreen *screen = w->screen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

// Qt::Tool and modeless: the window stays open beside the document, and each button inserts
// straight into m_document.
frmFootNotes::frmFootNotes(Document document, const QString &iniFile, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_document(std::move(document)), m_iniFile(iniFile)
{
    setObjectName(QStringLiteral("frmFootNotes"));
    setWindowTitle(QStringLiteral("Footnotes"));
    setModal(false);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setTabChangesFocus(true);
    m_number = new QLineEdit(QStringLiteral("1"));
    m_number->setObjectName(QStringLiteral("txtFNumber"));
    // Up to three digits, matching the scroll bar's range of 0 to 999.
    m_number->setMaxLength(3);
    m_number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_numberBar = new QScrollBar(Qt::Vertical);
    m_numberBar->setObjectName(QStringLiteral("vsNumber"));
    m_numberBar->setRange(0, 999);
    // 0 at the bottom: the up arrow counts up.
    m_numberBar->setInvertedAppearance(true);
    m_numberBar->setInvertedControls(false);
    m_numberBar->setValue(1);
    // The bar gets the same height as the number box so the two sit side by side as one spinner.
    m_numberBar->setFixedHeight(m_number->sizeHint().height());
    m_style = new QComboBox;
    m_style->setObjectName(QStringLiteral("cboOpt"));
    m_style->addItems(Footnotes::StyleCaptions());
    const int saved = Setting::number(iniFile, Key::SettingsFooterOpt);
    // A stored index outside the list, such as -1 or one past the last item, falls back to the
    // first style.
    m_style->setCurrentIndex(saved >= 0 && saved < m_style->count() ? saved : 0);

    auto button = [](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *reference = button(QStringLiteral("Insert &Reference"), "cmdReference");
    QPushButton *footnote = button(QStringLiteral("Insert &Footnote"), "cmdFootnote");
    m_textEnd = button(QStringLiteral("&Textend"), "cmdTextend");
    QPushButton *closeButton = button(QStringLiteral("&Close"), "cmdClose");

    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number);
    numberRow->addWidget(m_numberBar);
    numberRow->addStretch();
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Text:"), m_text);
    auto *numberLabel = new QLabel(QStringLiteral("&Number:"));
    numberLabel->setBuddy(m_number);
    form->addRow(numberLabel, numberRow);
    form->addRow(QStringLiteral("&Style:"), m_style);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {reference, footnote, m_textEnd, closeButton})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);

    // Positions are stored in twips, 1440 per inch: 1440 twips at 96 DPI give 96 pixels.
    const auto twips = [this](const SettingKey &key) {
        return int(std::lround(Setting::number(m_iniFile, key) * dpi(this) / 1440.0));
    };
    move(twips(Key::WindowsFootNotesLeft), twips(Key::WindowsFootNotesTop));

    connect(m_number, &QLineEdit::textEdited, this, &frmFootNotes::numberEdited);
    connect(m_numberBar, &QScrollBar::valueChanged, this, [this](int value) {
        const QString text = Footnotes::NormalizedNumber(QString::number(value));
        // The box changes only when its text differs. setText does not emit textEdited, so
        // numberEdited is not re-entered.
        if (m_number->text() != text)
            m_number->setText(text);
        // The arrows can reach 0; the bar is pushed back to 1, which re-enters this handler with
        // 1.
        if (value < 1)
            m_numberBar->setValue(1);
    });
    connect(reference, &QPushButton::clicked, this, [this] {
        m_document.insertOne(
            Footnotes::Reference(number(), style(), m_document.tagLcase));
    });
    connect(footnote, &QPushButton::clicked, this, [this] {
        // Line breaks in the text box become CRLF in the inserted footnote.
        m_document.insertOne(Footnotes::Footnote(number(), style(), m_document.tagLcase,
                                                 m_text->toPlainText().replace(
                                                     u'\n', QStringLiteral("\r\n"))));
    });
    connect(m_textEnd, &QPushButton::clicked, this, &frmFootNotes::textEnd);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

int frmFootNotes::number() const
{
    // The text is normalized before conversion, because numberEdited may leave the box as typed,
    // for example empty.
    return Footnotes::NormalizedNumber(m_number->text()).toInt();
}

Footnotes::Style frmFootNotes::style() const
{
    return Footnotes::StyleOf(m_style->currentIndex(), m_document.tagLcase);
}

void frmFootNotes::numberEdited()
{
    const QString text = Footnotes::NormalizedNumber(m_number->text());
    // An empty box may be on its way to a new number; anything not positive becomes 1.
    if (!m_number->text().isEmpty() && text != m_number->text())
        m_number->setText(text);
    // The bar follows the normalized number even while the box is left empty.
    m_numberBar->setValue(number());
}

void frmFootNotes::textEnd()
{
    // Toggles between jumping to the document's end and going back. A failed jump leaves the state
    // and caption unchanged, and m_atEnd decides which way the next click goes.
    if (!m_atEnd) {
        if (!m_document.goToEnd())
            return;
        m_atEnd = true;
        m_textEnd->setText(QStringLiteral("&Back"));
    } else {
        m_document.goBack();
        m_atEnd = false;
        m_textEnd->setText(QStringLiteral("&Textend"));
    }
}

void frmFootNotes::saveSettings()
{
    // One close can pass through both closeEvent and done, and the flag makes the settings get
    // written once. The flag is never reset, so later closes of the same dialog save nothing.
    if (m_saved)
        return;
    m_saved = true;
    // The inverse of the constructor's conversion: x 96 at 96 DPI is stored as 1440.
    const auto twips = [this](int pixels) { return std::lround(pixels * 1440.0 / dpi(this)); };
    SettingsGroup group(m_iniFile);
    group.setNumber(Key::SettingsFooterOpt, m_style->currentIndex());
    group.setNumber(Key::WindowsFootNotesLeft, twips(x()));
    group.setNumber(Key::WindowsFootNotesTop, twips(y()));
    // The style index and the position are written together here.
    group.commit();
}

void frmFootNotes::closeEvent(QCloseEvent *event)
{
    saveSettings();
    QDialog::closeEvent(event);
}

void frmFootNotes::done(int result)
{
    saveSettings();
    QDialog::done(result);
}
