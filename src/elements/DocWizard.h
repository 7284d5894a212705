// SPDX-License-Identifier: GPL-3.0-or-later
// The document wizard's fields, the page it builds and its remembered answers (wizard.ini).
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace DocWizard {

inline const QString kDefaultTitle = QStringLiteral("Enter here the title from the site");
inline const QString kDefaultRevisit = QStringLiteral("30 days");
inline const QString kDefaultLanguage = QStringLiteral("en");
// The document type offered when none is remembered: this entry of type.txt.
inline constexpr int kDefaultTypeIndex = 15;

enum Color { Background, Text, Link, VisitedLink, ActiveLink, ColorCount };

struct Fields {
    QString fileName;       // Main page: the file to save the page to ("" none)
    QString title;
    QString docType;        // a whole document type line
    QString css;            // style sheet file
    QString backPic;        // Colors page: background picture file
    std::array<QString, ColorCount> colors;  // "#RRGGBB" or "" each
    QString description;    // Metatags page
    QString type;           // content type
    QString keywords;
    QString creationDate;
    QString expiresDate;
    QString copyright;
    QString email;
    QString language;
    QString revisit;
    bool noIndex = false;
    bool noFollow = false;
    bool saveAsDefault = false;  // Finished page
    bool operator==(const Fields &) const = default;
};

struct Context {
    bool tagLcase = false;
    QString userName;       // Pers/Name
    QString version;        // "major.minor.revision"
};

// The whole page, lines joined by CR LF, no line break after the last line. Links to the
// style sheet and the background picture are relative to fields.fileName.
QString Build(const Fields &fields, const Context &context);

// The lists of the three combo boxes.
struct Lists {
    QStringList docTypes;       // type.txt
    QStringList languages;      // lang.txt
    QStringList contentTypes;   // doctype.txt
};

// The fields as the wizard opens: wizard.ini's values, an empty value counting as missing,
// then the defaults (user name and year for the copyright, Pers/Email of the main settings
// file, the list entries for an empty document type, language or content type).
Fields LoadSettings(const QString &wizardIni, const QString &mainIni, int year,
                    const Lists &lists);
// Writes every remembered field to wizardIni (check boxes as "0"/"1").
void SaveSettings(const QString &wizardIni, const Fields &fields);

} // namespace DocWizard
