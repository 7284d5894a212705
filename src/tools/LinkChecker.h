// SPDX-License-Identifier: GPL-3.0-or-later
// The link check of a page: every link with its kind, the local path it names and what was
// found there (file, letter case, anchor). No widgets; the "Check Links" window shows it.
#pragma once

#include "markup/ParseLinks.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One checker may check many pages: it keeps the folder listings and the anchors of target
// pages it has read, so a tree of pages reads each file at most once.
class LinkChecker {
public:
    enum class Category { Target, Locale, Extern };
    enum class Finding { Ok, FileNotFound, CaseDiffers, TargetNotFound, SkipExternal };
    struct Colour {
        int red, green, blue;
        bool operator==(const Colour &) const = default;
    };
    struct Row {
        QString name;        // the caption
        QString address;     // as written in the page
        QString wholePath;   // the local path that was checked ("" for external links)
        QString kind;        // URLType
        Category category = Category::Locale;
        Finding finding = Finding::Ok;
        int line = 0;        // line of the link in the page, from 0
    };

    // "target", "locale", "extern": the row's tag.
    static QString categoryTag(Category category);
    // The "Comment" column and its colour.
    static QString commentText(Finding finding);
    static Colour commentColour(Finding finding);
    // True for the findings that make a link broken.
    static bool isBroken(Finding finding);

    // The anchors of a page: the values of every name and id attribute, any quoting.
    static QSet<QString> Anchors(const QString &text);

    // The folder a link starting with "/" is resolved against (the site's root folder of the
    // open project); without one such links name the file system's root, as a browser showing
    // the page from a file reads them.
    void setSiteRoot(const QString &folder) { m_siteRoot = folder; }

    // The links of the page docFile with the text (the editor's text, saved or not), checked.
    // Relative links are resolved against docFile's folder; a link into docFile itself looks
    // for its anchor in text.
    QList<Row> checkPage(const QString &docFile, const QString &text,
                         const mHTML::AskLycos &ask = {});

private:
    Finding checkFile(const QString &path);
    Finding checkAnchor(const QString &page, const QString &anchor);
    // Names in a folder, lower-cased name -> names as on disk (read once per folder).
    const QHash<QString, QStringList> &folderNames(const QString &folder);

    QHash<QString, QHash<QString, QStringList>> m_folders;
    struct PageAnchors {
        QSet<QString> exact;
        QSet<QString> folded;   // lower-cased, for the letter-case finding
    };
    const PageAnchors &anchorsOf(const QString &page);

    QHash<QString, PageAnchors> m_anchors;   // page path -> its anchors
    QString m_siteRoot;
    QString m_docFile;
    QString m_docText;
};
