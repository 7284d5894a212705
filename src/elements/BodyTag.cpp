// SPDX-License-Identifier: GPL-3.0-or-later
// The document's <BODY> tag: found, read into the body dialog's fields, and written back with
// only what the user changed, every other attribute kept as it stands.
#include "elements/BodyTag.h"

#include "elements/ElementText.h"
#include "base/mDateien.h"

namespace BodyTag {

namespace {

// The blanks that separate attributes; any other character, such as a vertical tab, is read as
// part of a name or value.
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// Letters and digits of any script plus "-", "_", ":" and "."; they end the tag name, and they
// make Find skip "<bodyx" or "<body-x" as other tags.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// The length of the tag name after "<".
qsizetype nameEnd(QStringView tag)
{
    // Starts at 1 to pass over the "<", so the result is an offset into the tag: for "<BODY x>"
    // the loop stops at the blank and gives 5, where the attribute scan begins.
    qsizetype i = 1;
    while (i < tag.size() && isNameChar(tag[i]))
        ++i;
    return i;
}

// Only "&quot;" is turned back; any other entity such as "&amp;" stays in the value as written.
QString unquote(QStringView raw)
{
    QString v = raw.toString();
    v.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return v;
}

} // namespace

QString AttributeName(Field field)
{
    // Indexed by Field, so field must lie below FieldCount; the order follows the enum.
    static const char *const names[FieldCount] = {"background", "bgcolor", "text", "link",
                                                   "vlink", "alink", "topmargin", "leftmargin"};
    return QLatin1String(names[field]);
}

QList<Attribute> Attributes(QStringView tag)
{
    QList<Attribute> out;
    qsizetype i = nameEnd(tag);
    const qsizetype n = tag.size();
    while (i < n) {
        Attribute a;
        // start is taken before the blanks are skipped, so each attribute owns the blanks in front
        // of it; Rewrite copies them into a replacement or drops them with an emptied attribute.
        a.start = i;
        while (i < n && isSpace(tag[i]))
            ++i;
        if (i >= n || tag[i] == u'>')
            break;
        // Such characters are passed one at a time and yield no attribute: in "<BODY />" the "/"
        // is skipped and ">" ends the scan.
        if (tag[i] == u'/' || tag[i] == u'=' || tag[i] == u'"' || tag[i] == u'\'') {
            ++i;    // a stray character between attributes
            continue;
        }
        a.nameStart = i;
        // A name stops at a blank, "=", ">" or "/"; in "bgcolor=red" it is "bgcolor".
        while (i < n && !isSpace(tag[i]) && tag[i] != u'=' && tag[i] != u'>' && tag[i] != u'/')
            ++i;
        a.name = tag.mid(a.nameStart, i - a.nameStart).toString();
        a.end = i;
        // j looks past the blanks without moving i, so when no "=" follows, those blanks open the
        // next attribute instead.
        qsizetype j = i;
        while (j < n && isSpace(tag[j]))
            ++j;
        if (j < n && tag[j] == u'=') {
            ++j;
            while (j < n && isSpace(tag[j]))
                ++j;
            a.hasValue = true;
            // A quoted value runs to the next quote of the same kind, so the other kind may appear
            // inside it; an unclosed quote takes the rest of the tag, ">" included.
            if (j < n && (tag[j] == u'"' || tag[j] == u'\'')) {
                const QChar quote = tag[j];
                qsizetype close = tag.indexOf(quote, j + 1);
                if (close < 0)
                    close = n;
                a.value = unquote(tag.mid(j + 1, close - j - 1));
                i = qMin(close + 1, n);
            } else {
                // An unquoted value ends only at a blank or ">", so "/" stays in it:
                // background=img/a.gif reads as "img/a.gif".
                qsizetype k = j;
                while (k < n && !isSpace(tag[k]) && tag[k] != u'>')
                    ++k;
                a.value = unquote(tag.mid(j, k - j));
                i = k;
            }
            // end now covers the value and its closing quote; "x=" with nothing after it still
            // sets hasValue, with an empty value.
            a.end = i;
        }
        out.append(a);
    }
    return out;
}

Location Find(QStringView doc)
{
    static const QString open = QStringLiteral("<body");
    qsizetype at = 0;
    while ((at = ElementText::FindCaseless(doc, open, at)) >= 0) {
        const qsizetype after = at + open.size();
        // A name character right after "<body" means another tag, and the search resumes past it.
        if (after < doc.size() && isNameChar(doc[after])) {
            at = after;
            continue;
        }
        // The closing ">" lies outside the quoted values.
        QChar quote;
        // last is the most recent non-blank character; a quote opens a value only after "=",
        // blanks allowed between, so in <body onload = "a>b"> the inner ">" is passed over.
        QChar last;
        for (qsizetype i = after; i < doc.size(); ++i) {
            const QChar c = doc[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if ((c == u'"' || c == u'\'') && last == u'=') {
                quote = c;
            } else if (c == u'>') {
                return {at, i + 1};
            }
            if (!isSpace(c))
                last = c;
        }
        // The first whole-word "<body" without a closing ">" gives an empty Location; later
        // matches are not tried.
        return {};
    }
    return {};
}

QString NormalizeColor(const QString &value)
{
    // Blanks and one pair of matching quotes are peeled off for the check only: " 'ff00aa' "
    // becomes "#FF00AA".
    QString v = value.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2).trimmed();
    QString digits = v.startsWith(u'#') ? v.mid(1) : v;
    // Anything but six characters after an optional "#" returns the original value, blanks and
    // quotes included, so "#FFF" or "red" stay as typed.
    if (digits.size() != 6)
        return value;
    for (QChar c : digits) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return value;
    }
    return u'#' + digits.toUpper();
}

Fields Parse(QStringView tag, const QString &docDir)
{
    Fields f;
    // The first attribute of each name wins, compared without regard to case; a repeated "bgcolor"
    // later in the tag is ignored.
    std::array<bool, FieldCount> seen{};
    for (const Attribute &a : Attributes(tag)) {
        for (int i = 0; i < FieldCount; ++i) {
            if (seen[i] || a.name.compare(AttributeName(Field(i)), Qt::CaseInsensitive) != 0)
                continue;
            seen[i] = true;
            QString v = a.value;
            // A background that is empty or converts to an empty path is kept as written; margins
            // keep their text, colours pass through NormalizeColor.
            if (i == Background) {
                const QString path = v.isEmpty() ? QString() : mDateien::URL2File(v, docDir);
                v = path.isEmpty() ? v : path;
            } else if (i != TopMargin && i != LeftMargin) {
                v = NormalizeColor(v);
            }
            f.values[i] = v;
        }
    }
    return f;
}

QString Rewrite(const QString &tagIn, const Fields &old, const Fields &now, const QString &docFile)
{
    // An empty tag stands for "<BODY>" even when nothing changed.
    const QString tag = tagIn.isEmpty() ? QStringLiteral("<BODY>") : tagIn;
    if (now == old)
        return tag;
    auto written = [&](int i) {
        const QString &v = now.values[i];
        return i == Background ? mDateien::File2URL(v, docFile, true) : v;
    };
    const QList<Attribute> attrs = Attributes(tag);
    // Which attribute each changed field rewrites, and what it becomes.
    QList<std::pair<qsizetype, QString>> edits;     // index into attrs, replacement
    QString added;
    // Only changed fields take part, in Field order, which is also the order new attributes are
    // added in.
    for (int i = 0; i < FieldCount; ++i) {
        if (now.values[i] == old.values[i])
            continue;
        qsizetype hit = -1;
        for (qsizetype k = 0; k < attrs.size() && hit < 0; ++k) {
            if (attrs[k].name.compare(AttributeName(Field(i)), Qt::CaseInsensitive) == 0)
                hit = k;
        }
        // A field missing from the tag is added only when it now has a value; emptying it changes
        // nothing.
        if (hit < 0) {
            if (!now.values[i].isEmpty())
                added += ElementText::Attr(AttributeName(Field(i)), written(i));
            continue;
        }
        const Attribute &a = attrs[hit];
        QString replacement;
        // The replacement keeps the attribute's leading blanks and its name as written, and puts
        // the value in double quotes: BGCOLOR=red set to #FF0000 gives BGCOLOR="#FF0000". An
        // emptied field leaves it empty, cutting the attribute and its blanks.
        if (!now.values[i].isEmpty())
            replacement = tag.mid(a.start, a.nameStart - a.start) + a.name + QStringLiteral("=\"")
                          + ElementText::AttrValue(written(i)) + u'"';
        edits.append({hit, replacement});
    }
    QString out;
    qsizetype copied = 0;
    // Walking attrs in tag order keeps copied moving forward while edits stay in Field order; the
    // field names differ, so each attribute gets at most one edit.
    for (qsizetype k = 0; k < attrs.size(); ++k) {
        for (const auto &[index, replacement] : edits) {
            if (index != k)
                continue;
            out += QStringView(tag).mid(copied, attrs[k].start - copied);
            out += replacement;
            copied = attrs[k].end;
        }
    }
    // New attributes go right after the last attribute's end, before any trailing blanks, "/" or
    // ">"; with no attributes they go right after the name, so "<BODY>" becomes "<BODY", the new
    // attributes and ">".
    const qsizetype insertAt = attrs.isEmpty() ? nameEnd(tag) : attrs.last().end;
    out += QStringView(tag).mid(copied, insertAt - copied);
    out += added;
    out += QStringView(tag).mid(insertAt);
    return out;
}

} // namespace BodyTag
