// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling as a category of the page check: "spelling", off until a rule list switches it on.
#include "spell/SpellPageCheck.h"

#include "base/AppPaths.h"
#include "check/PageChecker.h"
#include "checkrules/CheckRules.h"
#include "spell/SpellCheck.h"
#include "spell/SpellSettings.h"
#include "spell/Speller.h"

#include <memory>
#include <mutex>

namespace spell {

void registerPageCheck(const AppPaths &paths)
{
    // The once_flag makes later calls do nothing, whatever paths they pass, so the rule and the
    // provider are added one time only, with the first caller's profile.
    static std::once_flag once;
    std::call_once(once, [&paths] {
        pagecheck::addRules({{QStringLiteral("spelling"), QStringLiteral("spelling"),
                              pagecheck::Severity::Warning, false,
                              QStringLiteral("Misspelled words")}});
        // The lambda captures paths by reference but uses it only while registerPageCheck runs;
        // the provider captures copies of both strings, so it does not need the AppPaths to
        // outlive this call.
        const QString personal = paths.profileFile(QStringLiteral("spelling/"));
        const QString iniFile = paths.iniFile();
        pagecheck::addProvider([personal, iniFile](const pagecheck::Page &page,
                                                   const html5::Tree &,
                                                   const pagecheck::RuleSet &rules,
                                                   pagecheck::Findings &findings) {
            // This returns before taking the lock, so a page checked with spelling off never waits
            // on the shared speller and never causes it to be built.
            if (!rules.enabled(QStringLiteral("spelling"))) return;
            // The audit checks pages on every core; one dictionary set serves them in turn.
            static std::mutex lock;
            // The speller is built on the first enabled check and then kept for the rest of the
            // run. It is a separate object from the one sharedSpeller hands out.
            static std::unique_ptr<Speller> speller;
            const std::lock_guard<std::mutex> hold(lock);
            if (!speller) speller = std::make_unique<Speller>(personal);
            // Settings are read again for every page, under the lock, so a new dictionary or
            // comment option applies from the next page on without registering again.
            const Options options = readSettings(iniFile).options;
            // Each finding keeps its offset, length and message; the rule name and the Warning
            // severity are fixed here.
            for (const Finding &f : pageFindings(page.utf8, options, *speller)) {
                pagecheck::Finding out;
                out.offset = f.offset;
                out.length = f.length;
                out.severity = pagecheck::Severity::Warning;
                out.rule = QStringLiteral("spelling");
                out.message = f.message;
                findings.push_back(out);
            }
        });
    });
}

} // namespace spell
