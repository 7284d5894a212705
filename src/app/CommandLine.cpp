// SPDX-License-Identifier: GPL-3.0-or-later
// The program's arguments: options, the files to open, and what to print for --help.
#include "app/CommandLine.h"

#include <QCommandLineParser>

// Runs before any application object exists. Help, then version, then Run are decided in that
// order, so "-h -v" prints help; only Run fills in the files and the new-instance flag.
CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pennimore, an editor for web pages."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    const QCommandLineOption newInstance(
        QStringLiteral("new-instance"),
        QStringLiteral("Open a window of its own instead of handing the files to the "
                       "Pennimore window that is already running."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(newInstance);
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("Files to open, relative to the current folder. Each argument is one "
                       "file, spaces included."),
        QStringLiteral("[files...]"));

    CommandLine result;
    // Unknown options fail here; the message ends with a pointer to --help and goes to stderr with
    // exit code 2.
    if (!parser.parse(arguments)) {
        result.m_action = Error;
        result.m_text = QStringLiteral("pennimore: ") + parser.errorText()
                        + QStringLiteral("\nTry 'pennimore --help' for more information.\n");
        return result;
    }
    if (parser.isSet(help)) {
        result.m_action = Help;
        // The parser's own usage line names the executable only once an application object
        // exists; help is printed before that.
        QString text = parser.helpText();
        // Everything up to the first newline of the parser's text is replaced: whatever executable
        // name its usage line holds, the result starts with "Usage: pennimore [options]
        // [files...]".
        text = QStringLiteral("Usage: pennimore [options] [files...]")
               + text.mid(text.indexOf(QLatin1Char('\n')));
        text += QStringLiteral(
            "\nA second start hands its files to the window already running and ends,\n"
            "unless --new-instance is given or the setting Allg/OneInstance is 0.\n"
            "\npennimore --check [--format gnu|json] [--rules LIST] PATHS...\n"
            "  checks pages and folders of pages without a window (--check --help).\n");
        result.m_text = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.m_action = Version;
        // PENNIMORE_VERSION must be a string literal, since it is joined to the others at compile
        // time.
        result.m_text = QStringLiteral("Pennimore " PENNIMORE_VERSION "\n");
        return result;
    }
    // Paths are passed on as typed; nothing is resolved against the current folder here.
    result.m_files = parser.positionalArguments();
    result.m_newInstance = parser.isSet(newInstance);
    return result;
}
