/*
 * Runs one table of sync results through summary() and SyncOutcomeLook::of() and checks the
 * sentence, symbol and toast style that come out. The first pass is in English; then the language
 * is switched and the same results are asked for their text again. That works because summary()
 * makes its text when it is called, not when the result is built. The language is shared by the
 * whole process, so the test puts it back at its end.
 */
#include "Services/AppLanguage.h"
#include "Services/TranslationManager.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/SyncOutcomeLook.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

SyncResult cloudResult(bool success, QStringList errors, std::optional<SyncResult::Backlog> paused = std::nullopt)
{
    SyncResult result{u"Cloud"_s, success, 1500, 0, std::move(errors), {}, QDateTime::currentDateTimeUtc()};
    result.paused = paused;
    return result;
}

} // namespace

// What a finished run says and how it looks, in the two languages the shop
// is most often run in: only a run that got everything across is a success.
TEST(SyncOutcomeLook, EveryOutcomeSpeaksTheInterfaceLanguageAndOnlyACompleteRunLooksDone)
{
    struct Case {
        SyncResult result;
        QString english;
        QString german;
        QString symbol;
        ToastStyle style;
    };
    const QStringList refusals{u"Customer “Anna Berg”: phone: invalid format"_s, u"Category “Hinges”: taken"_s};
    // The rows pin the precedence: failure beats a pause, and a pause beats refusals. Two refusals
    // with a backlog of 0 of 40 read as paused, while a failed run with 5 of 40 sent reads as
    // failed.
    const std::vector<Case> cases{
        {cloudResult(true, {}), u"Cloud: 1500 pushed"_s, u"Cloud: 1500 gesendet"_s, u"checkmark.circle.fill"_s,
         ToastStyle::Success},
        {cloudResult(true, refusals), u"Cloud sync completed with 2 refused changes"_s,
         u"Cloud-Synchronisierung mit 2 abgelehnten Änderungen abgeschlossen"_s, u"exclamationmark.triangle.fill"_s,
         ToastStyle::Warning},
        {cloudResult(true, {}, SyncResult::Backlog{214500, 1100600}),
         u"Cloud sync paused: 214500 of 1100600 changes sent"_s,
         u"Cloud-Synchronisierung pausiert: 214500 von 1100600 Änderungen gesendet"_s, u"pause.circle.fill"_s,
         ToastStyle::Warning},
        {cloudResult(true, refusals, SyncResult::Backlog{0, 40}), u"Cloud sync paused: 0 of 40 changes sent"_s,
         u"Cloud-Synchronisierung pausiert: 0 von 40 Änderungen gesendet"_s, u"pause.circle.fill"_s,
         ToastStyle::Warning},
        {cloudResult(false, {u"Boom"_s}, SyncResult::Backlog{5, 40}), u"Cloud sync failed: Boom"_s,
         u"Cloud-Synchronisierung fehlgeschlagen: Boom"_s, u"xmark.circle.fill"_s, ToastStyle::Error},
    };

    TranslationManager translations;
    for (const Case& entry : cases) {
        const SyncOutcomeLook look = SyncOutcomeLook::of(entry.result);
        EXPECT_EQ(entry.result.summary(), entry.english);
        EXPECT_EQ(look.symbol, entry.symbol) << entry.english.toStdString();
        // A symbol is named by a plain string, so a misspelt name would compile; this catches one
        // that has no image.
        EXPECT_TRUE(SymbolImage::contains(look.symbol)) << look.symbol.toStdString();
        EXPECT_EQ(look.style, entry.style) << entry.english.toStdString();
    }
    translations.setLanguage(AppLanguage::German);
    for (const Case& entry : cases)
        EXPECT_EQ(entry.result.summary(), entry.german);
    // The setting goes before install(), so that tests run later in this process do not start in
    // German.
    AppLanguages::setting().remove();
    translations.install();
}
