// SPDX-License-Identifier: GPL-3.0-or-later
// Following the link under the caret or the mouse (OpenFileFromLink and Ctrl+click).
#include "documents/LinkFollower.h"

#include "base/AppPaths.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/CommandViewRole.h"
#include "documents/DocumentHost.h"
#include "documents/StatusBarRole.h"
#include "documents/FileCommands.h"
#include "documents/LinkRules.h"
#include "documents/frmDocument.h"
#include "markup/ParseLinks.h"
#include "markup/mColor.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "base/mDateien.h"

#include <QColor>
#include <QProcess>
#include <QUrl>

namespace LinkFollower {

namespace {

// The colour dialog for the "#" colour word at the caret; OK replaces it in upper case.
void editColour(frmDocument *doc, const QString &word)
{
    EditControl *edit = doc->htmText();
    const EditControl::Range sel = edit->GetSel();
    const QString line = edit->lineText(sel.startLine);
    // The word's place on the caret's line: the run of link characters around the caret.
    int start = qBound(0, sel.startCol, int(line.size()));
    while (start > 0 && LinkRules::isLinkChar(line.at(start - 1)))
        --start;
    // If the run does not begin with the word, for example because the caret is elsewhere, nothing
    // changes.
    if (line.mid(start, word.size()) != word)
        return;
    // Selecting exactly the word lets setSelText replace it and nothing else.
    edit->SetSel({sel.startLine, start, sel.startLine, int(start + word.size())});
    const std::optional<QColor> chosen =
        Prompter::instance().color(QColor(word), QStringLiteral("Color"));
    // Cancelling the dialog gives no value and leaves the text untouched.
    if (!chosen)
        return;
    const QColor c = *chosen;
    edit->setSelText(mMain::RGB2Hex(mMain::ColorValue(c.red(), c.green(), c.blue())).toUpper());
}

void openPicture(const QString &iniFile, const QString &file)
{
    const QString command = Setting::text(iniFile, Key::GrafikPath);
    const QStringList parts = LinkRules::graphicsCommand(command, file);
    // The command comes from the graphics-program setting. An empty split or a failed start both
    // report the same error.
    if (parts.isEmpty() || !QProcess::startDetached(parts.first(), parts.mid(1))) {
        Prompter::instance().message(
            QStringLiteral("The Graphics program can't be found.\r\n"
                           "Check the Path to this File in the Options Dialog."),
            Prompter::Critical, Prompter::OkOnly);
    }
}

} // namespace

bool JumpToAnchor(frmDocument *doc, const QString &name)
{
    // Returns false for a null document, an empty name, or an anchor that is not found. Otherwise
    // it shows the source view and selects the whole anchor.
    if (!doc || name.isEmpty())
        return false;
    EditControl *edit = doc->htmText();
    const QString text = edit->Text();
    qsizetype length = 0;
    const qsizetype at = LinkRules::anchorPosition(text, name, &length);
    if (at < 0)
        return false;
    int line = 0, col = 0, endLine = 0, endCol = 0;
    LinkRules::lineColumnOf(text, at, &line, &col);
    // The start and end offsets are both turned into line and column because SetSel takes
    // positions, not offsets.
    LinkRules::lineColumnOf(text, at + length, &endLine, &endCol);
    doc->showSource();
    edit->SetSel({line, col, endLine, endCol});
    return true;
}

void OpenFileFromLink(FileCommands &files, frmDocument *doc, const QPoint *pos)
{
    // Only HTML and CSS documents follow links. A null pos reads the link at the caret by passing
    // -1, -1.
    if (!doc || (doc->Mode() != FileTypes::ModeHTML && doc->Mode() != FileTypes::ModeCSS))
        return;
    QString target;
    QString type;
    const QString link = pos ? doc->GetLink(&target, pos->x(), pos->y(), &type)
                             : doc->GetLink(&target, -1, -1, &type);
    if (link.isEmpty())
        return;
    const QString iniFile = files.host().paths.iniFile();

    if (link.startsWith(u'#')) {
        // The name after '#' is percent-decoded before searching. When no anchor has that name and
        // the link is a colour value, such as "#FF0000", the colour dialog opens instead.
        const QString name = QUrl::fromPercentEncoding(link.mid(1).toUtf8());
        if (JumpToAnchor(doc, name))
            return;
        if (LinkRules::isColourValue(link))
            editColour(doc, link);
        return;
    }
    // This special link value runs the format-body command instead of opening anything.
    if (link == u"<BODY>") {
        files.host().commandView.runCommand(QStringLiteral("mnuFormatBody"));
        return;
    }
    if (mHTML::IsRemoteType(type)) {
        // Script and data addresses name nothing the desktop could show.
        if (link.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)
            || link.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            return;
        // Remote links are handed to the shell under an hourglass cursor.
        Hourglass wait;
        mDateien::ShellOpen(doc, link);
        return;
    }
    // A link to a file that is not there says so where the user looks, without a box.
    if (mDateien::GetShortFileName(link).isEmpty()) {
        files.host().statusBar.setStatusPanel(QStringLiteral("Browser"),
                                             QStringLiteral("File not found: ") + link);
        return;
    }
    const QString graphExt = Setting::text(iniFile, Key::AllgGraphExt);
    // Which extensions count as pictures comes from a setting, and those files go to the graphics
    // program.
    if (LinkRules::isPicture(link, graphExt)) {
        openPicture(iniFile, mDateien::GetShortFileName(link));
        return;
    }
    files.LoadNewDoc(mDateien::GetShortFileName(link));
    // The jump happens only when the target holds more than its leading character. The active
    // document's filename is checked first, so that a load which did not make the file active
    // never jumps inside another document.
    if (target.size() > 1) {
        frmDocument *opened = files.activeDocument();
        if (opened && opened->Filename() == mDateien::GetShortFileName(link))
            JumpToAnchor(opened, QUrl::fromPercentEncoding(target.mid(1).toUtf8()));
    }
}

} // namespace LinkFollower
