// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed names of the main window's commands and menus, which the compiler checks.
#pragma once

#include <QHash>
#include <QString>

#include <concepts>
#include <utility>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

// Every command and menu name that a table row, a handler or a test spells out, once, in
// order. The stored hotkeys and macros files name commands by these texts, so a name never
// changes. Names made at run time (numbered slots, the markup catalogue's generated items,
// the configured tools) are not here; the command table checks them at start-up.
#define PM_COMMAND_NAMES(X) \
    X(mnuDoc) \
    X(mnuDocBookmark) \
    X(mnuDocCopy) \
    X(mnuDocCut) \
    X(mnuDocDelete) \
    X(mnuDocFollowLink) \
    X(mnuDocHelp) \
    X(mnuDocInsertFile) \
    X(mnuDocLCase) \
    X(mnuDocPaste) \
    X(mnuDocRedo) \
    X(mnuDocSelectAll) \
    X(mnuDocSpecChar) \
    X(mnuDocUCase) \
    X(mnuDocUndo) \
    X(mnuDocWhitespace) \
    X(mnuEdit) \
    X(mnuEditBookmark) \
    X(mnuEditBookmarkClear) \
    X(mnuEditBookmarkFirst) \
    X(mnuEditBookmarkLast) \
    X(mnuEditBookmarkNext) \
    X(mnuEditBookmarkPrev) \
    X(mnuEditBookmarkToggle) \
    X(mnuEditCopy) \
    X(mnuEditCut) \
    X(mnuEditDelete) \
    X(mnuEditFind) \
    X(mnuEditFindBar) \
    X(mnuEditFindNext) \
    X(mnuEditGoto) \
    X(mnuEditHTM2SC) \
    X(mnuEditIndent) \
    X(mnuEditInsertFile) \
    X(mnuEditLCase) \
    X(mnuEditOutdent) \
    X(mnuEditPaste) \
    X(mnuEditRedo) \
    X(mnuEditReplace) \
    X(mnuEditReplaceTabs) \
    X(mnuEditSC2HTM) \
    X(mnuEditSelectAll) \
    X(mnuEditStripTags) \
    X(mnuEditUCase) \
    X(mnuEditUndo) \
    X(mnuExtras) \
    X(mnuExtrasFindInFiles) \
    X(mnuExtrasNextProblem) \
    X(mnuExtrasPrevProblem) \
    X(mnuExtrasServerAdd) \
    X(mnuExtrasSpelling) \
    X(mnuExtrasTinyWeb) \
    X(mnuExtrasUpdate) \
    X(mnuFileClose) \
    X(mnuFileCloseAll) \
    X(mnuFileDocInfo) \
    X(mnuFileExit) \
    X(mnuFileHead) \
    X(mnuFileLineEnds) \
    X(mnuFileNew) \
    X(mnuFileNewBlank) \
    X(mnuFileNewEmpty) \
    X(mnuFileNewTemplate) \
    X(mnuFileNewText) \
    X(mnuFileNewWizard) \
    X(mnuFileOpen) \
    X(mnuFileOpenHead) \
    X(mnuFileOpenURL) \
    X(mnuFilePrint) \
    X(mnuFilePrintPreview) \
    X(mnuFileProp) \
    X(mnuFileRecent0) \
    X(mnuFileReload) \
    X(mnuFileReopenEncoding) \
    X(mnuFileSave) \
    X(mnuFileSaveAll) \
    X(mnuFileSaveAs) \
    X(mnuFileSaveEncoding) \
    X(mnuFileSaveTemplate) \
    X(mnuFormat) \
    X(mnuFormatBR) \
    X(mnuFormatBaseFont) \
    X(mnuFormatBaseFontSize) \
    X(mnuFormatBlink) \
    X(mnuFormatBlock) \
    X(mnuFormatBody) \
    X(mnuFormatBold) \
    X(mnuFormatCenter) \
    X(mnuFormatExtSA) \
    X(mnuFormatFontColor) \
    X(mnuFormatFontName4) \
    X(mnuFormatFontNameHead) \
    X(mnuFormatFontOther) \
    X(mnuFormatFontSize5) \
    X(mnuFormatFontSizeHead) \
    X(mnuFormatH) \
    X(mnuFormatH0) \
    X(mnuFormatH1) \
    X(mnuFormatH2) \
    X(mnuFormatH3) \
    X(mnuFormatH4) \
    X(mnuFormatH5) \
    X(mnuFormatHigh) \
    X(mnuFormatItalic) \
    X(mnuFormatLeft) \
    X(mnuFormatMarquee) \
    X(mnuFormatMatchTag) \
    X(mnuFormatNOBR) \
    X(mnuFormatP) \
    X(mnuFormatPre) \
    X(mnuFormatRemoveTag) \
    X(mnuFormatRight) \
    X(mnuFormatSelContents) \
    X(mnuFormatSelElement) \
    X(mnuFormatStrike) \
    X(mnuFormatTextart) \
    X(mnuFormatTextart2) \
    X(mnuFormatTief) \
    X(mnuFormatUnderline) \
    X(mnuFormatWrapTag) \
    X(mnuFormateinr) \
    X(mnuHelp) \
    X(mnuHelpAbout) \
    X(mnuHelpContents) \
    X(mnuHelpCustomize) \
    X(mnuHelpEmail) \
    X(mnuHelpHomepage) \
    X(mnuHelpInternet) \
    X(mnuHelpOnHelp) \
    X(mnuHelpPMHomepage) \
    X(mnuInsert) \
    X(mnuInsertAllTargets) \
    X(mnuInsertApplet) \
    X(mnuInsertComment) \
    X(mnuInsertDefScritpL) \
    X(mnuInsertEmail) \
    X(mnuInsertEvent2) \
    X(mnuInsertEventHead) \
    X(mnuInsertExtLink) \
    X(mnuInsertFilename) \
    X(mnuInsertFootnotes) \
    X(mnuInsertFrame) \
    X(mnuInsertGotoTargert) \
    X(mnuInsertHorRule) \
    X(mnuInsertList0) \
    X(mnuInsertList2) \
    X(mnuInsertList3) \
    X(mnuInsertList4) \
    X(mnuInsertList5) \
    X(mnuInsertList6) \
    X(mnuInsertList7) \
    X(mnuInsertList9) \
    X(mnuInsertListHead) \
    X(mnuInsertLocalLink) \
    X(mnuInsertMeta) \
    X(mnuInsertOwnEmail) \
    X(mnuInsertOwnHP) \
    X(mnuInsertPicture) \
    X(mnuInsertScriptHead) \
    X(mnuInsertSpecChar) \
    X(mnuInsertStyle) \
    X(mnuInsertTarget) \
    X(mnuMacro) \
    X(mnuMacroPlay2) \
    X(mnuMacroPlay9) \
    X(mnuMacroRecord) \
    X(mnuProject) \
    X(mnuProjectAddFile) \
    X(mnuProjectAddFolder) \
    X(mnuProjectClose) \
    X(mnuProjectIndex) \
    X(mnuProjectNew) \
    X(mnuProjectOpen) \
    X(mnuProjectOptions) \
    X(mnuProjectSave) \
    X(mnuProjectSaveAs) \
    X(mnuTW) \
    X(mnuTWClose) \
    X(mnuTWMax) \
    X(mnuTWMin) \
    X(mnuTWSave) \
    X(mnuTWSaveAs) \
    X(mnuTWShow) \
    X(mnuTools) \
    X(mnuToolsCheckLinks) \
    X(mnuToolsCheckProject) \
    X(mnuToolsCustom) \
    X(mnuToolsDefApp) \
    X(mnuToolsFindFile) \
    X(mnuToolsLaunch) \
    X(mnuView) \
    X(mnuViewClipboard) \
    X(mnuViewColorSch0) \
    X(mnuViewColorSch6) \
    X(mnuViewColorSchHead) \
    X(mnuViewEditOptions) \
    X(mnuViewEditor) \
    X(mnuViewExplorer) \
    X(mnuViewExt0) \
    X(mnuViewExt1) \
    X(mnuViewFTP) \
    X(mnuViewGrafProg) \
    X(mnuViewLivePreview) \
    X(mnuViewOptions) \
    X(mnuViewOutput) \
    X(mnuViewOutputDel) \
    X(mnuViewPreview) \
    X(mnuViewResize0) \
    X(mnuViewResize1) \
    X(mnuViewResize5) \
    X(mnuViewResizeHead) \
    X(mnuViewStatBar) \
    X(mnuViewTbDefault) \
    X(mnuViewTbForm) \
    X(mnuViewTbMain) \
    X(mnuViewTbText) \
    X(mnuViewToolbars) \
    X(mnuViewWhitespace) \
    X(mnuViewWinBar) \
    X(mnuWindow) \
    X(mnuWindowArrange) \
    X(mnuWindowCascade) \
    X(mnuWindowCloseAll) \
    X(mnuWindowMaxAll) \
    X(mnuWindowMinAll) \
    X(mnuWindowNew) \
    X(mnuWindowNext) \
    X(mnuWindowPrevious) \
    X(mnuWindowTileH) \
    X(mnuWindowTileV) \
    X(mnuWindowWindows) \
    X(sbEOL) \
    X(sbEnc) \
    X(sbMod) \
    X(sbPos) \
    X(sbRead) \
    X(tbBrowserBack) \
    X(tbBrowserForward) \
    X(tbBrowserRefresh) \
    X(tbBrowserStop) \
    X(tbDefaultDiv) \
    X(tbDefaultDiv0) \
    X(tbDefaultDiv1) \
    X(tbDefaultDiv2) \
    X(tbDefaultDiv5) \
    X(tbDefaultDivMenu) \
    X(tbDefaultPasteBrace) \
    X(tbDefaultPasteTag) \
    X(tbDefaultSpace) \
    X(tbDocDate) \
    X(tbDocDateTime) \
    X(tbDocMenuDateTime) \
    X(tbDocPrint) \
    X(tbDocTime) \
    X(tbDocYear) \
    X(tbFormPassbox) \
    X(tbFormReset) \
    X(tbFormSubmit) \
    X(tbTabGridcolor) \
    X(tbTabHeader) \
    X(tbTabInsert) \
    X(tbTabInsertRow) \
    X(tbTabWizard) \
    X(tbTextBig) \
    X(tbTextSmall)

namespace CommandNames {

inline constexpr std::string_view all[] = {
#define PM_COMMAND_NAME_TEXT(name) #name,
    PM_COMMAND_NAMES(PM_COMMAND_NAME_TEXT)
#undef PM_COMMAND_NAME_TEXT
};

consteval bool known(std::string_view name)
{
    for (std::string_view n : all) {
        if (n == name)
            return true;
    }
    return false;
}

} // namespace CommandNames

// A fixed command or menu name. It is made from a string literal at compile time, and a
// literal that is not in PM_COMMAND_NAMES does not compile: a misspelt name fails the build
// instead of leaving a command without its handler.
class CommandName {
public:
    template <std::size_t N>
    consteval CommandName(const char (&name)[N]) : m_text(name, N - 1)
    {
        if (!CommandNames::known(m_text))
            throw "not a command name: add it to PM_COMMAND_NAMES in base/CommandNames.h";
    }
    constexpr std::string_view text() const { return m_text; }
    QString toString() const
    {
        return QString::fromLatin1(m_text.data(), qsizetype(m_text.size()));
    }
    operator QString() const { return toString(); }

private:
    std::string_view m_text;
};

// The names as constants, for code that passes a name on: Cmd::mnuFileSave.
namespace Cmd {
#define PM_COMMAND_NAME_CONSTANT(name) inline constexpr CommandName name{#name};
PM_COMMAND_NAMES(PM_COMMAND_NAME_CONSTANT)
#undef PM_COMMAND_NAME_CONSTANT
} // namespace Cmd

// A name held in a variable (made at run time, or read from a table). Functions that take a
// CommandName take one of these in a second overload: a string literal is an array, never
// one of these, so a name written out always goes through the check.
template <class S>
concept RuntimeCommandName =
    !std::is_array_v<std::remove_cvref_t<S>> && std::convertible_to<S, QString>;

// Command handlers by name. insert() checks a literal name at compile time; a name held in a
// variable is taken as it is (the command table checks it at start-up).
class CommandHandlers : public QHash<QString, std::function<void()>> {
public:
    using Base = QHash<QString, std::function<void()>>;
    using Base::Base;
    CommandHandlers(Base other) : Base(std::move(other)) {}

    iterator insert(CommandName name, std::function<void()> handler)
    {
        return Base::insert(name.toString(), std::move(handler));
    }
    template <RuntimeCommandName S>
    iterator insert(S &&name, std::function<void()> handler)
    {
        return Base::insert(QString(std::forward<S>(name)), std::move(handler));
    }
};
