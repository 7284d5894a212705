// SPDX-License-Identifier: GPL-3.0-or-later
// "Documentinfo": sizes, download times, counts and title of a document, its read-only switch.
#include "documents/frmFileInfo.h"

#include "base/SafeFile.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/DocInfo.h"
#include "documents/frmDocument.h"
#include "markup/mHTML.h"
#include "platform/EditControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Makes a read-only line edit, so the value can be selected and copied but not changed.
QLineEdit *field(const QString &name, const QString &text = QString())
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// Each list shows DocInfo::SpeedEntries in order; computeTimes turns the picked index back into a
// speed with DocInfo::SpeedAt.
QComboBox *speedList(const QString &name)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->addItems(DocInfo::SpeedEntries());
    return list;
}

QWidget *speedRow(QComboBox *list)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    // No margins, so the list lines up with the plain fields of the form; the list stretches and
    // the unit label keeps its width.
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(list, 1);
    h->addWidget(new QLabel(QStringLiteral("bit/s")));
    return row;
}

} // namespace

frmFileInfo::frmFileInfo(frmDocument &doc, const QString &iniFile, QWidget *parent)
    : QDialog(parent), m_doc(doc), m_iniFile(iniFile)
{
    setObjectName(QStringLiteral("frmFileInfo"));
    setWindowTitle(QStringLiteral("Document Info"));
    m_savedSize = field(QStringLiteral("txtSavedSize"), QStringLiteral("0 kB"));
    m_savedTime = field(QStringLiteral("txtSavedTime"));
    m_title = field(QStringLiteral("txtTitle"));
    m_currentSize = field(QStringLiteral("txtCurrentSize"));
    m_characters = field(QStringLiteral("txtCharCount"));
    m_lines = field(QStringLiteral("txtLineCount"));
    m_currentTime = field(QStringLiteral("txtCurrentTime"));
    m_speed[0] = speedList(QStringLiteral("cboSpeed0"));
    m_speed[1] = speedList(QStringLiteral("cboSpeed1"));
    m_readOnly = new QCheckBox(QStringLiteral("Readonly"));
    m_readOnly->setObjectName(QStringLiteral("chkReadOnly"));

    auto *saved = new QGroupBox(QStringLiteral("Saved File"));
    auto *savedForm = new QFormLayout(saved);
    savedForm->addRow(QStringLiteral("Size:"), m_savedSize);
    auto *savedTimes = new QGroupBox(QStringLiteral("Downloadtime"));
    auto *savedTimesForm = new QFormLayout(savedTimes);
    savedTimesForm->addRow(QStringLiteral("Modem:"), speedRow(m_speed[0]));
    savedTimesForm->addRow(QStringLiteral("Time:"), m_savedTime);
    savedForm->addRow(savedTimes);

    auto *current = new QGroupBox(QStringLiteral("Current Document"));
    auto *currentForm = new QFormLayout(current);
    currentForm->addRow(QStringLiteral("Title:"), m_title);
    currentForm->addRow(QStringLiteral("Size:"), m_currentSize);
    currentForm->addRow(QStringLiteral("Character count:"), m_characters);
    currentForm->addRow(QStringLiteral("Line count:"), m_lines);
    auto *currentTimes = new QGroupBox(QStringLiteral("Downloadtime"));
    auto *currentTimesForm = new QFormLayout(currentTimes);
    currentTimesForm->addRow(QStringLiteral("Modem:"), speedRow(m_speed[1]));
    currentTimesForm->addRow(QStringLiteral("Time:"), m_currentTime);
    currentForm->addRow(currentTimes);
    currentForm->addRow(m_readOnly);

    auto *buttons = new QDialogButtonBox;
    // Close has the reject role, so the dialog never reports acceptance; done still stores the
    // speed on every close.
    QPushButton *close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(saved);
    layout->addWidget(current);
    layout->addWidget(buttons);
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // fill runs before the signals are connected, so setting the lists and the check box here
    // neither recomputes the times early nor writes the read-only state back to the document.
    fill();
    for (QComboBox *list : m_speed)
        connect(list, &QComboBox::currentIndexChanged, this, &frmFileInfo::computeTimes);
    // Toggling the box changes the document at once, not on Close.
    connect(m_readOnly, &QCheckBox::toggled, this, [this](bool on) { m_doc.setReadOnly(on); });
}

void frmFileInfo::Show(frmDocument &doc, const QString &iniFile, QWidget *parent)
{
    // The dialog is local: it is built, run modally and destroyed when exec returns.
    frmFileInfo dialog(doc, iniFile, parent);
    dialog.exec();
}

void frmFileInfo::fill()
{
    const int speed = Setting::number(m_iniFile, Key::FileInfoSpeed);
    // One stored index serves both lists, and a value outside a list's range falls back to 0: with
    // five entries, a stored 7 or -1 selects the first.
    for (QComboBox *list : m_speed)
        list->setCurrentIndex(speed >= 0 && speed < list->count() ? speed : 0);

    const QLocale locale;
    // The editor's own buffer is measured in place: no copy of the text.
    EditControl *edit = m_doc.htmText();
    const QByteArrayView text = edit->textView();
    const Document &model = m_doc.document();
    // Picks the line-end mode Measure counts with: as typed when the document does not convert
    // line ends, otherwise CRLF or LF according to the editor's setting.
    const DocInfo::LineEnds ends = !m_doc.convertsLineEnds() ? DocInfo::LineEnds::AsTyped
                                   : edit->lineEndingCRLF()  ? DocInfo::LineEnds::CRLF
                                                             : DocInfo::LineEnds::LF;
    const DocInfo::Counts counts =
        DocInfo::Measure(text, model.encoding(), model.charRefs(), ends);
    m_currentBytes = counts.bytes;

    // An unnamed document is not looked up on disk; a default SafeFile::Info is used instead.
    const SafeFile::Info file = m_doc.Filename().isEmpty() ? SafeFile::Info()
                                                           : SafeFile::info(m_doc.Filename());
    if (file.isFile) {
        m_savedBytes = file.size;
        m_savedSize->setText(DocInfo::SizeText(m_savedBytes, locale));
    } else {
        // Without a saved file the saved size is 0 bytes, so its download time is computed for
        // zero bytes.
        m_savedBytes = 0;
        m_savedSize->setText(QStringLiteral("File not saved"));
    }
    m_currentSize->setText(DocInfo::SizeText(m_currentBytes, locale));
    // computeTimes needs both byte counts, so it runs only after both are set.
    computeTimes();
    m_characters->setText(QString::number(counts.characters));
    // Characters come from Measure, lines from the editor itself.
    m_lines->setText(QString::number(edit->LineCount()));
    m_readOnly->setChecked(m_doc.ReadOnly());
    // The title is read from the same buffer view and passed through mHTML::HTM2SC before display.
    m_title->setText(mHTML::HTM2SC(DocInfo::RawTitle(text)));
}

void frmFileInfo::computeTimes()
{
    // Each time field follows its own list: list 0 for the saved file, list 1 for the current
    // text; a change in either list recomputes both.
    m_savedTime->setText(
        DocInfo::DownloadTime(m_savedBytes, DocInfo::SpeedAt(m_speed[0]->currentIndex())));
    m_currentTime->setText(
        DocInfo::DownloadTime(m_currentBytes, DocInfo::SpeedAt(m_speed[1]->currentIndex())));
}

void frmFileInfo::done(int result)
{
    // Only the first list's index is stored, so the second list reopens at the first one's speed.
    Setting::writeNumber(m_iniFile, Key::FileInfoSpeed, m_speed[0]->currentIndex());
    QDialog::done(result);
}
