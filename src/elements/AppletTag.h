// SPDX-License-Identifier: GPL-3.0-or-later
// Insert > Java Applet: the fields of the dialog and the APPLET tag they make.
#pragma once

#include <QString>

struct AppletFields {
    QString code;      // the class file (required)
    QString codebase;
    QString name;
    QString alt;
    QString width;
    QString height;
    QString vspace;
    QString hspace;
    QString align;
};

namespace AppletTag {

// "<APPLET code=... codebase=... name=... alt=... width=... height=... vspace=... hspace=...
// align=...>": code, width and height always, the others when not empty; code and codebase
// in lower case with lcFiles. No closing tag.
QString Build(const AppletFields &fields, bool lcFiles);

// The code base of a link to the class file: up to and including its last "/", "" without.
QString CodebaseOf(const QString &link);

} // namespace AppletTag
