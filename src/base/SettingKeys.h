// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the program's settings file, declared once: Key::EditorNewLine and so on.
// Adding a setting is one line here; read and write it with Setting:: (Setting.h).
#pragma once

#include "base/SettingKey.h"

#include <span>

// X(id, section, name, default, type). A relative default of a Path key lies in the program
// folder ("" is the folder itself). Numbered keys put their number in for "%1".
#define PM_SETTING_KEYS(X)                                                              \
    X(AllgMaxRecent, "Allg", "MaxRecent", "19", Int)                                      \
    X(AllgStart, "Allg", "Start", "0", Int)                                               \
    X(AllgDateFormat, "Allg", "DateFormat", "dd.mm.yy", Text)                             \
    X(AllgTimeFormat, "Allg", "TimeFormat", "hh:nn:ss", Text)                             \
    X(AllgOffline, "Allg", "Offline", "1", Check)                                         \
    X(AllgBackup, "Allg", "Backup", "0", Check)                                           \
    X(AllgSCExcept, "Allg", "SCExcept", "<>\"", Text)                                     \
    X(AllgGraphExt, "Allg", "GraphExt", ".jpg.gif.bmp.png.dib", Text)                     \
    X(AllgLCFiles, "Allg", "LCFiles", "0", Check)                                         \
    X(AllgPicDim, "Allg", "PicDim", "1", Check)                                           \
    X(AllgAltText, "Allg", "AltText", "1", Check)                                         \
    X(AllgOneInstance, "Allg", "OneInstance", "1", Check)                                 \
    X(AllgDefaultDoc, "Allg", "DefaultDoc", "blank.htm", Text)                            \
    X(AllgColorPal, "Allg", "ColorPal", "config/pal.bmp", Path)                           \
    X(LogEnable, "Log", "Enable", "0", Check)                                             \
    X(LogStatBar, "Log", "StatBar", "1", Check)                                           \
    X(LogOption, "Log", "Option", "0", Int)                                               \
    X(LogFilename, "Log", "Filename", "pmlog.txt", Path)                                  \
    X(LogFolder, "Log", "Folder", "", Path)                                               \
    X(LogDocFolder, "Log", "DocFolder", "0", Check)                                       \
    X(LogPrefix, "Log", "Prefix", "pmlog_", Text)                                         \
    X(EditorTooltipsFile, "Editor", "TooltipsFile", "1", Check)                           \
    X(EditorIntelliSense, "Editor", "IntelliSense", "1", Check)                           \
    X(EditorConvSpChar, "Editor", "ConvSpChar", "1", Check)                               \
    X(EditorNewLine, "Editor", "NewLine", "0", Check)                                     \
    X(EditorFallbackEncoding, "Editor", "FallbackEncoding", "windows-1252", Text)         \
    X(EditorNewLineEnding, "Editor", "NewLineEnding", "LF", Text)                         \
    X(EditorTagLCase, "Editor", "TagLCase", "0", Check)                                   \
    X(EditorPairedTags, "Editor", "PairedTags", "1", Check)                               \
    X(EditorAbbreviations, "Editor", "Abbreviations", "1", Check)                         \
    X(EditorRulerVisible, "Editor", "RulerVisible", "1", Check)                           \
    X(EditorRulerBackColor, "Editor", "RulerBackColor", "&H8000000F", Color)              \
    X(EditorRulerForeColor, "Editor", "RulerForeColor", "0", Color)                       \
    X(EditorRulerMode, "Editor", "RulerMode", "2", Int)                                   \
    X(EditorRulerMode2, "Editor", "RulerMode2", "2", Int)                                 \
    X(EditorIntelliSenseWidth, "Editor", "IntelliSenseWidth", "4455", Int)                \
    X(EditorIntelliSenseHeight, "Editor", "IntelliSenseHeight", "2370", Int)              \
    X(SpellingLanguage, "Spelling", "Language", "en_US", Text)                            \
    X(SpellingAsYouType, "Spelling", "AsYouType", "1", Check)                             \
    X(SpellingComments, "Spelling", "Comments", "0", Check)                               \
    X(SpellingModes, "Spelling", "Modes", "HTML,Text,CSS", Text)                          \
    X(SettingsCboLines, "Settings", "CboLines", "20", Int)                                \
    X(SettingsSofortTags, "Settings", "SofortTags", "0", Check)                           \
    X(SettingsOutputHeight, "Settings", "OutputHeight", "1700", Int)                      \
    X(SettingsRefSort, "Settings", "RefSort", "0", Check)                                 \
    X(SettingsTargetsSort, "Settings", "TargetsSort", "0", Check)                         \
    X(SettingsFooterOpt, "Settings", "FooterOpt", "0", Int)                               \
    X(PersName, "Pers", "Name", "", Text)                                                 \
    X(PersEmail, "Pers", "Email", "", Text)                                               \
    X(PersHomepage, "Pers", "Homepage", "", Text)                                         \
    X(BrowserName, "Browser", "Name_%1", "", Text)                                        \
    X(BrowserPath, "Browser", "Pfad_%1", "", Text)                                        \
    X(FtpProgName, "FTP_Prog", "Name_0", "", Text)                                        \
    X(FtpProgPath, "FTP_Prog", "Pfad_0", "", Text)                                        \
    X(GrafikName, "Grafik", "Name_0", "", Text)                                           \
    X(GrafikPath, "Grafik", "Pfad_0", "", Text)                                           \
    X(StyleAssName, "StyleAss", "Name_0", "", Text)                                       \
    X(StyleAssPath, "StyleAss", "Pfad_0", "", Text)                                       \
    X(ExplorerPrevPath, "Explorer", "PrevPath", "0", Check)                               \
    X(ExplorerDefPath, "Explorer", "DefPath", "", Path)                                   \
    X(ExplorerLastType, "Explorer", "LastType", "0", Check)                               \
    X(ExplorerDefExt, "Explorer", "DefExt", "0", Int)                                     \
    X(ExplorerOpenOp, "Explorer", "OpenOp", "0", Check)                                   \
    X(ExplorerExOption, "Explorer", "ExOption", "0", Int)                                 \
    X(ExplorerShow, "Explorer", "Show", "1", Check)                                       \
    X(ExplorerExDocked, "Explorer", "ExDocked", "1", Check)                               \
    X(ExplorerExLeft, "Explorer", "ExLeft", "10", Int)                                    \
    X(ExplorerExTop, "Explorer", "ExTop", "10", Int)                                      \
    X(ExplorerExWidth, "Explorer", "ExWidth", "3000", Int)                                \
    X(ExplorerExHeight, "Explorer", "ExHeight", "7000", Int)                              \
    X(ExplorerAlignEx, "Explorer", "AlignEx", "3", Int)                                   \
    X(ServerReplace, "Server", "Replace", "0", Check)                                     \
    X(ServerRoot, "Server", "Root", "", Text)                                             \
    X(ServerAddress, "Server", "Address", "http://127.0.0.1:8080/", Text)                 \
    X(ServerLogDir, "Server", "LogDir", "tinyweb/log", Path)                              \
    X(ServerPort, "Server", "Port", "", Text)                                             \
    X(ServerIP, "Server", "IP", "", Text)                                                 \
    X(PreviewLiveDelay, "Preview", "LiveDelay", "150", Int)                               \
    X(PreviewLiveBelow, "Preview", "LiveBelow", "0", Check)                               \
    X(PreviewLiveSizes, "Preview", "LiveSizes", "", Text)                                 \
    X(WindowsMainLeft, "Windows", "MainLeft", "1000", Int)                                \
    X(WindowsMainTop, "Windows", "MainTop", "1000", Int)                                  \
    X(WindowsMainWidth, "Windows", "MainWidth", "13000", Int)                             \
    X(WindowsMainHeight, "Windows", "MainHeight", "9800", Int)                            \
    X(WindowsMainWinState, "Windows", "MainWinState", "0", Int)                           \
    X(WindowsDocLeft, "Windows", "DocLeft", "120", Int)                                   \
    X(WindowsDocTop, "Windows", "DocTop", "120", Int)                                     \
    X(WindowsDocWidth, "Windows", "DocWidth", "9090", Int)                                \
    X(WindowsDocHeight, "Windows", "DocHeight", "6500", Int)                              \
    X(WindowsDocWinState, "Windows", "DocWinState", "2", Int)                             \
    X(WindowsSpecCharLeft, "Windows", "SpecCharLeft", "500", Int)                         \
    X(WindowsSpecCharTop, "Windows", "SpecCharTop", "500", Int)                           \
    X(WindowsFindLeft, "Windows", "FindLeft", "", Int)                                    \
    X(WindowsFindTop, "Windows", "FindTop", "", Int)                                      \
    X(WindowsNewWidth, "Windows", "NewWidth", "4800", Int)                                \
    X(WindowsNewHeight, "Windows", "NewHeight", "3750", Int)                              \
    X(WindowsFootNotesLeft, "Windows", "FootNotesLeft", "500", Int)                       \
    X(WindowsFootNotesTop, "Windows", "FootNotesTop", "500", Int)                         \
    X(ClipboardShow, "Clipboard", "Show", "0", Check)                                     \
    X(ClipboardLeft, "Clipboard", "Left", "500", Int)                                     \
    X(ClipboardTop, "Clipboard", "Top", "500", Int)                                       \
    X(ClipboardWidth, "Clipboard", "Width", "5000", Int)                                  \
    X(ClipboardHeight, "Clipboard", "Height", "3000", Int)                                \
    X(ToolBarVisible, "ToolBar", "%1", "-1", Switch)                                      \
    X(FindReplaceMatchCase, "FindReplace", "MatchCase", "0", Check)                       \
    X(FindReplaceWholeWord, "FindReplace", "WholeWord", "0", Check)                       \
    X(FindInFilesFindWhat, "FindInFiles", "FindWhat", "", Text)                           \
    X(FindInFilesFileFilter, "FindInFiles", "FileFilter", "*.*", Text)                    \
    X(FindInFilesMatchCase, "FindInFiles", "MatchCase", "0", Check)                       \
    X(FindInFilesProject, "FindInFiles", "Project", "0", Check)                           \
    X(FindInFilesClear, "FindInFiles", "Clear", "0", Check)                               \
    X(FindInFilesDispLines, "FindInFiles", "DispLines", "1", Check)                       \
    X(FindInFilesIdle, "FindInFiles", "Idle", "1", Check)                                 \
    X(FindInFilesRegex, "FindInFiles", "Regex", "0", Check)                               \
    X(FindInFilesSubfolders, "FindInFiles", "Subfolders", "1", Check)                     \
    X(FileInfoSpeed, "FileInfo", "Speed", "0", Int)                                       \
    X(CheckLive, "Check", "Live", "1", Check)                                             \
    X(CheckRules, "Check", "Rules", "", Text)                                             \
    X(RecentFile, "Recent", "%1", "", Text)                                               \
    X(SessionRestore, "Session", "Restore", "1", Check)                                   \
    X(SessionCount, "Session", "Count", "0", Int)                                         \
    X(SessionFile, "Session", "File%1", "", Text)                                         \
    X(SessionLine, "Session", "Line%1", "0", Int)                                         \
    X(SessionActive, "Session", "Active", "0", Int)                                       \
    X(SessionProject, "Session", "Project", "", Text)

namespace Key {
// Each entry becomes an inline constexpr SettingKey named by its id in namespace Key; the type
// column is pasted after SettingType::, so it must name an enumerator of SettingType, and inline
// gives one object across all translation units.
#define PM_SETTING_DECLARE(id, section, name, def, type)                                  \
    inline constexpr SettingKey id{section, name, def, SettingType::type};
// The same list is expanded again in Key::all(), so a new X line both declares its constant and
// joins the list of all keys, with no second place to keep in step.
PM_SETTING_KEYS(PM_SETTING_DECLARE)
#undef PM_SETTING_DECLARE

// Two readers offer another value for an absent key: the options dialog shows "Folder from
// Document" checked, where the work log keeps per-document logs in the log folder; the
// refresh meta tag sends visitors to a home page that starts with the scheme.
inline constexpr SettingKey LogDocFolderOffered = LogDocFolder.withDefault("1");
// withDefault copies section, name and type and swaps only the default, so these read the same
// file entries (Log/DocFolder, Pers/Homepage) and differ only when the entry is absent; not being
// in PM_SETTING_KEYS, they are not among the keys all() returns.
inline constexpr SettingKey PersHomepageOrScheme = PersHomepage.withDefault("http://");

// Every declared key, in the order above.
std::span<const SettingKey> all();
} // namespace Key
