// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the Format, Insert and markup toolbar commands their handlers from the markup
// catalogue; each inserts through the main window's tag insertion engine.
#include "app/MarkupWiring.h"

#include "base/AppPaths.h"
#include "app/CommandSet.h"
#include "app/MacroSteps.h"
#include "app/MainToolbars.h"
#include "base/mError.h"
#include "app/MainMenus.h"
#include "app/MainContext.h"
#include "base/Setting.h"
#include "base/SettingKeys.h"
#include "documents/FileCommands.h"
#include "documents/frmDocument.h"
#include "editing/TagPairs.h"
#include "markup/ColorToolbarWidget.h"
#include "markup/MarkupCommands.h"
#include "markup/TagPickerWidget.h"
#include "platform/EditControl.h"
#include "platform/Hourglass.h"
#include "platform/Prompter.h"
#include "projects/PictureTag.h"
#include "templates/TemplateStore.h"
#include "templates/frmNewFromTemplate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>

#include <optional>

using MarkupCommands::ActionName;
using MarkupCommands::Command;
using MarkupCommands::Gen;
using MarkupCommands::Kind;

namespace {

// Commands that insert without asking anything: a macro runs them again by name. The others
// take a dialog's answer, and a macro repeats the text they inserted.
bool replaysByName(const Command &command)
{
    // Wrap and Single commands always replay by name. Generated ones do unless their text comes
    // from a dialog, a chosen file or a script, or is a tag picker paste. Every other kind returns
    // false.
    switch (command.kind) {
    case Kind::Wrap:
    case Kind::Single:
        return true;
    case Kind::Generated:
        switch (command.gen) {
        case Gen::FontDialog: case Gen::BaseFontDialog: case Gen::FontColor:
        case Gen::FileName: case Gen::Script: case Gen::PasteTag: case Gen::PasteBrace:
            return false;
        default:
            return true;
        }
    default:
        return false;
    }
}

} // namespace

// The object is parented to the main window, so it goes when the window goes. The lambdas below
// capture main and this by reference or pointer.
MarkupWiring::MarkupWiring(MainContext &main) : QObject(main.window()), m_main(main)
{
    CommandSet::Handlers &c = m_handlers;
    // The predicate reads the current state each time it is called. The picker and the Color
    // toolbar use it to decide whether they may insert.
    auto docOpen = [&main] { return main.currentStates().documentOpen; };
    for (const Command &command : MarkupCommands::All()) {
        const QString name = MarkupCommands::ActionName(command);
        // Only Wrap, Single and most Generated commands get run() as their handler. Other kinds
        // are skipped.
        bool usable = command.kind == Kind::Wrap || command.kind == Kind::Single;
        if (command.kind == Kind::Generated) {
            // The tag picker's paste buttons come with the picker; the file commands insert
            // the date and time.
            switch (command.gen) {
            // The picker paste commands get their handlers below. The date and time commands are
            // left to the file commands.
            case Gen::PasteTag: case Gen::PasteBrace:
            case Gen::DateTime: case Gen::Date: case Gen::Year: case Gen::Time:
                usable = false;
                break;
            default:
                usable = true;
            }
        }
        if (!usable)
            continue;
        // The handler keeps a pointer to the catalogue entry and does not copy it.
        const Command *cmd = &command;
        c.insert(name, [this, cmd] { run(*cmd); });
        // runNamed() refuses names that are missing from this set.
        m_handled.insert(name);
    }
    // The tag picker and the Color toolbar hand their texts to the insertion engine.
    TagPickerWidget *picker = main.toolbars().tagPicker;
    // The paste buttons call the picker directly instead of run().
    c.insert("tbDefaultPasteTag", [picker] { picker->PasteTag(); });
    c.insert("tbDefaultPasteBrace", [picker] { picker->PasteBrace(); });
    picker->setCanInsert(docOpen);
    main.toolbars().colorBar->setCanInsert(docOpen);
    // Errors are reported under the procedure of the control that inserts.
    auto insert = [this](const char *procedure, const QString &open, const QString &close,
                         bool wrap) {
        mError::runSteps(QStringLiteral("frmMain"), QString::fromLatin1(procedure), {
            [&] {
                if (wrap)
                    m_main.Einfuegen(open, close);
                else
                    m_main.EinfuegenOne(open);
            }});
    };
    connect(picker, &TagPickerWidget::insertWrap, this,
            [insert](const QString &o, const QString &cl) {
                insert("cboTags_Click", o, cl, true);
            });
    connect(picker, &TagPickerWidget::insertOne, this,
            [insert](const QString &t) { insert("cboTags_Click", t, QString(), false); });
    connect(main.toolbars().colorBar, &ColorToolbarWidget::insertText, this,
            [insert](const QString &t) { insert("Picture2_Click", t, QString(), false); });
    // The picture and style sheet commands have their own handlers. They skip run() and the
    // catalogue texts.
    c.insert("mnuInsertPicture", [this] { insertPicture(); });
    c.insert("mnuFormatExtSA", [this] { runStyleSheetProgram(); });
    // The style sheet tool's caption is refreshed every time the Format menu opens, so a changed
    // setting shows without a restart.
    connect(main.menus().menu("mnuFormat"), &QMenu::aboutToShow, this,
            &MarkupWiring::updateMenuCaptions);
    connect(main.menus().menu("mnuInsert"), &QMenu::aboutToShow, this,
            [this] { m_main.commands().refresh(m_main.menus().menu("mnuInsert")); });
}

void MarkupWiring::updateMenuCaptions()
{
    // An empty or missing setting falls back to the fixed caption.
    const QString name = Setting::text(m_main.appPaths().iniFile(), Key::StyleAssName);
    m_main.commands().action("mnuFormatExtSA")
        ->setText(name.isEmpty() ? QStringLiteral("Ext. Style Sheets Wizard") : name);
    m_main.commands().refresh(m_main.menus().menu("mnuFormat"));
}

void MarkupWiring::run(const Command &command)
{
    FileCommands *files = m_main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    // With no file commands or no active document, the command does nothing.
    if (!doc)
        return;
    MarkupCommands::Context context;
    context.iniFile = m_main.appPaths().iniFile();
    // The selection state and the file name are handed to TextsFor, which chooses the texts from
    // them.
    context.selectionEmpty = doc->htmText()->SelText().isEmpty();
    context.docFilename = doc->Filename();
    context.now = QDateTime::currentDateTime();
    Prompter &ask = Prompter::instance();
    switch (command.gen) {
    case Gen::FontDialog:
    case Gen::BaseFontDialog:
        // A cancelled font dialog leaves fontName unset. TextsFor then decides whether anything is
        // inserted.
        if (const auto font = ask.font(doc->font(), QString()))
            context.fontName = font->family();
        break;
    case Gen::FontColor:
        if (const auto colour = ask.color(Qt::black, QString())) {
            // The colour value keeps red in the low byte, as the colour texts expect.
            context.color = colour->red() | (colour->green() << 8) | (colour->blue() << 16);
        }
        break;
    case Gen::FileName: {
        Prompter::FileRequest request;
        request.title = MarkupCommands::FileNameDialog::title;
        request.filter = QStringLiteral("All Files (*)");
        // Only the first chosen file is used.
        const QStringList chosen = ask.openFiles(request);
        if (!chosen.isEmpty())
            context.chosenFile = chosen.first();
        break;
    }
    case Gen::Script: {
        QString chosen;
        {
            frmNewFromTemplate chooser(TemplateStore::scripts(m_main.appPaths()),
                                       frmNewFromTemplate::Mode::Script,
                                       m_main.appPaths().iniFile(), m_main.window());
            chooser.setWindowTitle(MarkupCommands::ScriptChooser::caption);
            chooser.exec();
            // Cancelling the chooser returns before anything is inserted or recorded.
            if (chooser.Cancel())
                return;
            chosen = chooser.Filename();
        }
        const MarkupCommands::ScriptFile script = MarkupCommands::ReadScriptFile(chosen);
        // When the script file cannot be read, its message is shown and nothing is inserted.
        if (!script.ok) {
            ask.message(script.message, Prompter::Critical, Prompter::OkOnly);
            return;
        }
        context.scriptText = script.text;
        break;
    }
    default:
        break;
    }
    const MarkupCommands::Texts texts = MarkupCommands::TextsFor(command, context);
    // TextsFor can decline, for example after a cancelled dialog. Then nothing is inserted or
    // recorded.
    if (!texts.insert)
        return;
    // The step scope is opened only for commands that replay by name, and only when texts.insert
    // is set. It lives until run() returns, so it spans the insertion below.
    std::optional<EditControl::MacroStepScope> recorded;
    if (replaysByName(command))
        recorded.emplace(doc->htmText(), MacroSteps::commandStep(ActionName(command)));
    // The Hourglass object is kept alive until the insertion is done.
    Hourglass busy;
    if (texts.wrap)
        m_main.Einfuegen(texts.open, texts.close);
    else
        m_main.EinfuegenOne(texts.open);
}

bool MarkupWiring::runNamed(const QString &actionName)
{
    const Command *command = MarkupCommands::FindAction(actionName);
    // Returns false for an unknown name, a command that asks something, or a command whose handler
    // is not run().
    if (!command || !replaysByName(*command) || !m_handled.contains(actionName))
        return false;
    run(*command);
    return true;
}

void MarkupWiring::runStyleSheetProgram()
{
    const QString line = Setting::text(m_main.appPaths().iniFile(), Key::StyleAssPath);
    // splitCommand honours quotes. For example, "\"/opt/my tool/wiz\" -a" gives the program
    // "/opt/my tool/wiz" and the arguments ["-a"].
    QStringList args = QProcess::splitCommand(line);
    const QString program = args.isEmpty() ? QString() : args.takeFirst();
    // An empty setting and a program that fails to start both show the same message.
    if (program.isEmpty() || !QProcess::startDetached(program, args)) {
        Prompter::instance().message(MarkupCommands::kCantFindProgram, Prompter::Critical,
                                     Prompter::OkOnly);
    }
}

void MarkupWiring::insertPicture()
{
    FileCommands *files = m_main.fileCommands();
    frmDocument *doc = files ? files->activeDocument() : nullptr;
    // Like run(), this does nothing without an active document.
    if (!doc)
        return;
    const QString iniFile = m_main.appPaths().iniFile();
    Prompter::FileRequest request;
    request.title = QStringLiteral("Insert Picture");
    request.acceptLabel = QStringLiteral("Insert");
    request.filter = QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.dib);;"
                                    "All Files (*)");
    request.optionBox = QStringLiteral("Insert Alttext");
    // The Alttext box starts from the stored setting. request.option is passed on to
    // MakePictureTag below.
    request.option = Setting::flag(iniFile, Key::AllgAltText);
    request.picturePreview = true;
    const QStringList chosen = Prompter::instance().openFiles(request);
    // Cancelling the file dialog inserts nothing.
    if (chosen.isEmpty())
        return;
    Hourglass busy;
    mError::runSteps(QStringLiteral("frmMain"), QStringLiteral("mnuInsertPicture_Click"), {[&] {
        // Only the first two lines of the document are checked for an HTML5 doctype. The tag is
        // then built to match.
        const bool html5 = TagPairs::Html5Doctype(doc->htmText()->lineText(0)
                                                  + doc->htmText()->lineText(1));
        // Only the first chosen file is used. Errors are reported under mnuInsertPicture_Click.
        m_main.EinfuegenOne(mInsertFile::MakePictureTag(chosen.first(), doc->Filename(), iniFile,
                                                        request.option, html5));
    }});
}
