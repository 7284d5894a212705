// SPDX-License-Identifier: GPL-3.0-or-later
// Document information on a 50 MB page, against `wc -c -m -l` on the same file.
#include "documents/TestDocumentHost.h"

#include "documents/frmFileInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray generatePage(qsizetype size)
{
    QByteArray page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<HTML>\r\n<HEAD>"
                    "<TITLE>Big page</TITLE></HEAD>\r\n<BODY>\r\n");
    page.reserve(size + 256);
    int n = 0;
    while (page.size() < size) {
        ++n;
        page += "<P class=\"row\">Row " + QByteArray::number(n)
                + ": <A href=\"page" + QByteArray::number(n % 97) + ".htm\">Gr\xC3\xBC\xC3\x9F"
                  "e &amp; caf\xC3\xA9 \xE2\x82\xAC</A> <B>bold</B> text, more to fill.</P>\r\n";
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.htm"));
    {
        QFile f(big);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(generatePage(50 * 1024 * 1024));
    }
    TestDocumentHost host;
    frmDocument *doc = host.commands->LoadNewDoc(big);
    if (!doc) return 1;

    const int rounds = 7;
    std::vector<double> ours, wc;
    QString chars, wcOut;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        frmFileInfo info(*doc, host.iniFile());
        ours.push_back(t.nsecsElapsed() / 1e6);
        chars = info.findChild<QLineEdit *>(QStringLiteral("txtCharCount"))->text();
    }
    for (int i = 0; i < rounds; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("wc"), {QStringLiteral("-c"), QStringLiteral("-m"),
                                       QStringLiteral("-l"), big});
        if (!p.waitForFinished(60000)) return 1;
        wc.push_back(t.nsecsElapsed() / 1e6);
        wcOut = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
    std::printf("document info, 50 MB page: %.1f ms (character count %s)\n", median(ours),
                qPrintable(chars));
    std::printf("wc -c -m -l, same file:    %.1f ms (%s)\n", median(wc), qPrintable(wcOut));
    std::printf("ratio document info / wc: %.2f\n", median(ours) / median(wc));
    return 0;
}
