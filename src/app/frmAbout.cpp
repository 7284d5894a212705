// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: program name, version, contact, and the scrolling credits.
#include "app/frmAbout.h"

#include "base/AppPaths.h"
#include "app/CreditsView.h"
#include "app/ErrPtnr.h"
#include "widgets/DrawnIcon.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>


// The version comes from the application object; when none was set there, a fixed fallback is used
// so the label never reads just "Version: ".
QString frmAbout::versionText()
{
    QString v = QCoreApplication::applicationVersion();
    if (v.isEmpty())
        v = QStringLiteral("1.0.0");
    return QStringLiteral("Version: ") + v;
}

frmAbout::frmAbout(const AppPaths &paths, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Pennimore"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);

    auto *info = new QWidget(m_tabs);
    auto *grid = new QGridLayout(info);
    auto *icon = new QLabel(info);
    // The icon is drawn from a glyph rather than loaded from a file, and is rendered at 48 by 48
    // pixels.
    icon->setPixmap(DrawnIcon::glyph(QStringLiteral("P")).pixmap(48, 48));
    auto *name = new QLabel(QStringLiteral("<b>Pennimore</b>"), info);
    QFont big = name->font();
    // The name stands out by being six points larger than the label's default font.
    big.setPointSize(big.pointSize() + 6);
    name->setFont(big);
    auto *version = new QLabel(versionText(), info);
    // The object name lets findChild reach this label by name.
    version->setObjectName(QStringLiteral("lblVersion"));
    // The support address fills both %1 markers (the mailto target and its visible text), and the
    // web site fills both %2 markers.
    auto *contact = new QLabel(
        QStringLiteral("Tovik Brenn<br><a href=\"mailto:%1\">%1</a><br><a href=\"%2\">%2</a>")
            .arg(ErrPtnr::supportEmail(), ErrPtnr::webSite()),
        info);
    // Clicked links go to the system's handler instead of only emitting linkActivated;
    // TextBrowserInteraction makes them clickable and reachable by keyboard.
    contact->setOpenExternalLinks(true);
    contact->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The icon spans rows 0 to 2 of the first column. The stretch on the empty row 3 keeps the
    // three labels packed at the top.
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(name, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(contact, 2, 1);
    grid->setRowStretch(3, 1);
    m_tabs->addTab(info, QStringLiteral("Info"));

    m_credits = new CreditsView(m_tabs);
    // The credits text is read from cr.dat in the configuration folder that AppPaths resolves.
    m_credits->loadFile(paths.configFile(QStringLiteral("cr.dat")));
    m_tabs->addTab(m_credits, QStringLiteral("Credits"));
    layout->addWidget(m_tabs);

    auto *buttons = new QDialogButtonBox(this);
    // Close has AcceptRole and is wired to accept, so closing this way ends the dialog with the
    // Accepted result.
    QPushButton *close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(420, 300);
}
