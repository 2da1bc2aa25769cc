#include "PaintedText.h"
#include "SyncLogPages.h"
#include "TempStore.h"
#include "WaitUntil.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/VariableHeightListView.h"
#include "Views/SyncLog/SyncLogModel.h"
#include "Views/SyncLog/SyncLogRow.h"
#include "Views/SyncLog/SyncLogRows.h"
#include "Views/SyncLog/SyncLogView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;
using TestWaiting::waitUntil;

namespace {

// One row drawn alone, as the list draws it.
class SyncLogRowCanvas : public QWidget {
public:
    SyncLogRowCanvas(SyncLogEntryDTO entry, bool isExpanded) : m_entry(std::move(entry)), m_isExpanded(isExpanded)
    {
        resize(700, SyncLogRow(m_entry, m_isExpanded).height(700));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        SyncLogRow(m_entry, m_isExpanded).paint(painter, rect());
    }

private:
    SyncLogEntryDTO m_entry;
    bool m_isExpanded;
};

QStringList paintedRow(const SyncLogEntryDTO& entry, bool isExpanded = true)
{
    SyncLogRowCanvas canvas(entry, isExpanded);
    return PaintedText::of(&canvas);
}

SyncLogEntryDTO plainEntry()
{
    SyncLogEntryDTO entry;
    entry.id = QUuid::createUuid();
    entry.deviceId = u"abcde"_s;
    entry.deviceType = u"iPad"_s;
    entry.integration = u"square"_s;
    entry.direction = u"pull"_s;
    entry.success = true;
    return entry;
}

TEST(SyncLogRow, FormatsDurationsAndPicksSymbols)
{
    const std::vector<std::pair<qint64, QString>> durations{
        {999, u"999ms"_s}, {1000, u"1.0s"_s}, {1500, u"1.5s"_s}, {0, u"0ms"_s}, {-5, u"-5ms"_s}};
    for (const auto& [milliseconds, text] : durations)
        EXPECT_EQ(SyncLogRow::formatDuration(milliseconds), text) << milliseconds;

    EXPECT_EQ(SyncLogRow::deviceIcon(u"macOS"_s), u"laptopcomputer"_s);
    EXPECT_EQ(SyncLogRow::deviceIcon(u"iPad"_s), u"ipad"_s);
    EXPECT_EQ(SyncLogRow::deviceIcon(u"web"_s), u"globe"_s);
    EXPECT_EQ(SyncLogRow::deviceIcon(u"ipad"_s), u"desktopcomputer"_s) << "the match is case-sensitive";
    EXPECT_EQ(SyncLogRow::deviceIcon(u"Linux"_s), u"desktopcomputer"_s);
    EXPECT_EQ(SyncLogRow::directionIcon(u"push"_s), u"arrow.up.circle"_s);
    EXPECT_EQ(SyncLogRow::directionIcon(u"pull"_s), u"arrow.down.circle"_s);
    EXPECT_EQ(SyncLogRow::directionIcon(u"two_way"_s), u"arrow.up.arrow.down.circle"_s);

    EXPECT_EQ(SyncLogView::integrationLabel(u"google"_s), u"Sheets"_s);
    EXPECT_EQ(SyncLogView::integrationLabel(u"woo commerce"_s), u"Woo Commerce"_s);
    EXPECT_EQ(SyncLogView::integrationLabel(u"CLOUD"_s), u"Cloud"_s);
    EXPECT_EQ(SyncLogView::integrationColor(u"CLOUD"_s), AppTheme::accent()) << "another value than \"cloud\"";
    EXPECT_EQ(SyncLogView::integrationColor(u"shopify"_s), QColor(0x96, 0xBF, 0x48));
}

TEST(SyncLogRow, DrawsWhatTheEntryHolds)
{
    SyncLogEntryDTO entry = plainEntry();
    QStringList texts = paintedRow(entry);
    EXPECT_EQ(texts.count(u"iPad"_s), 1) << "no device name: the type once";
    EXPECT_TRUE(texts.contains(u"0"_s)) << "nothing moved";
    EXPECT_TRUE(texts.contains(u"abcde..."_s));
    EXPECT_TRUE(texts.contains(u"Square"_s)) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(u"TIME"_s)) << "no time without createdAt";
    EXPECT_FALSE(texts.contains(u"DURATION"_s));
    EXPECT_FALSE(texts.contains(u"ERRORS"_s));

    entry.deviceName = u"Front desk"_s;
    entry.itemsPushed = 3;
    entry.durationMs = 1500;
    entry.entityBreakdown = QList<QMap<QString, QString>>{
        {{u"entity"_s, u"customers"_s}, {u"pushed"_s, u"0"_s}, {u"pulled"_s, u"3"_s}},
        {{u"pushed"_s, u""_s}, {u"pulled_items"_s, u"Ann, Bo"_s}}};
    entry.errors = QStringList{u"<b>x</b>"_s};
    texts = paintedRow(entry);
    EXPECT_EQ(texts.count(u"iPad"_s), 1) << "the type under the name";
    EXPECT_TRUE(texts.contains(u"Front desk"_s));
    EXPECT_TRUE(texts.contains(u"3"_s));
    EXPECT_FALSE(texts.contains(u"0"_s)) << "only the pushed group";
    EXPECT_TRUE(texts.contains(u"1.5s"_s));
    EXPECT_TRUE(texts.contains(u"3 pulled"_s)) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(u"0 pushed"_s));
    EXPECT_TRUE(texts.contains(u" pushed"_s)) << "an empty count still shows the word";
    EXPECT_TRUE(texts.join(u'|').contains(u"Ann, Bo"_s));
    EXPECT_TRUE(texts.contains(u"ENTITY BREAKDOWN"_s));
    EXPECT_TRUE(texts.contains(u"<b>x</b>"_s)) << "errors are plain text";

    EXPECT_FALSE(paintedRow(entry, false).contains(u"<b>x</b>"_s)) << "a closed row shows no details";
    EXPECT_GT(SyncLogRow(entry, true).height(700), SyncLogRow(entry, false).height(700));
}

TEST(SyncLogRow, ARunThatWentThroughWithErrorsIsAWarningNotASuccess)
{
    struct Case {
        const char* name;
        bool success;
        std::optional<QStringList> errors;
        QColor dot;
        QString heading;
    };
    const std::vector<Case> cases{
        {"complete", true, std::nullopt, AppTheme::success(), {}},
        {"paused by its budget", true, QStringList{u"Cloud sync paused: 100 of 300 changes sent"_s},
         AppTheme::warning(), u"WARNINGS"_s},
        {"failed", false, QStringList{u"Boom"_s}, AppTheme::danger(), u"ERRORS"_s},
    };
    for (const Case& entry : cases) {
        SyncLogEntryDTO logged = plainEntry();
        logged.integration = u"cloud"_s;
        logged.success = entry.success;
        logged.errors = entry.errors;
        SyncLogRowCanvas canvas(logged, true);
        const QImage drawn = canvas.grab().toImage();
        const QPoint dotMiddle(SyncLogRow::kPadding + SyncLogRow::kDotSize / 2, SyncLogRow::summaryHeight(false) / 2);
        EXPECT_EQ(drawn.pixelColor(dotMiddle).rgb(), entry.dot.rgb()) << entry.name;
        const QStringList texts = paintedRow(logged);
        EXPECT_EQ(texts.contains(u"WARNINGS"_s), entry.heading == u"WARNINGS") << entry.name;
        EXPECT_EQ(texts.contains(u"ERRORS"_s), entry.heading == u"ERRORS") << entry.name;
    }
}

class SyncLogViewTest : public ::testing::Test {
protected:
    void open(bool signIn = true)
    {
        if (signIn) {
            ASSERT_TRUE(backend.signIn());
        }
        view = std::make_unique<SyncLogView>(store.context(), backend.sync);
        view->resize(900, 700);
        view->show();
        ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));
    }
    bool waitForLoad() { return waitUntil([&] { return !view->model().isLoading(); }); }
    QStringList listTexts() const { return PaintedText::of(view->list()->viewport()); }
    QStringList bottomTexts() const
    {
        view->list()->scrollToBottom();
        return listTexts();
    }
    void clickRow(int row)
    {
        view->list()->scrollTo(view->model().rows().index(row));
        QTest::mouseClick(view->list()->viewport(), Qt::LeftButton, {}, view->rowRect(row).center());
    }
    QStringList activePills() const
    {
        QStringList active;
        for (QToolButton* pill : view->findChildren<QToolButton*>(u"syncLogPill"_s)) {
            if (pill->isChecked())
                active.append(pill->text());
        }
        return active;
    }

    TempStore store;
    SyncLogPages backend;
    std::unique_ptr<SyncLogView> view;
};

TEST_F(SyncLogViewTest, LoadsMoreFromItsLastRowAndOpensARowOnAClick)
{
    backend.scriptLogOf120();
    backend.answerPage(u"page=3&per_page=50"_s, {500, "{\"message\":\"overloaded\"}"});
    open();
    EXPECT_EQ(view->title(), u"Sync Log"_s);
    ASSERT_EQ(view->currentContent(), view->list());
    EXPECT_EQ(view->model().rows().rowCount(), 51);
    EXPECT_TRUE(bottomTexts().contains(u"Load More (70 remaining)"_s)) << bottomTexts().join(u'|').toStdString();

    clickRow(50);
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(view->model().logs().size(), 100);
    EXPECT_TRUE(bottomTexts().contains(u"Load More (20 remaining)"_s));

    // The failed page keeps the rows and the button, and shows no error.
    clickRow(100);
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(view->currentContent(), view->list());
    EXPECT_EQ(view->model().logs().size(), 100);
    EXPECT_TRUE(bottomTexts().contains(u"Load More (20 remaining)"_s));

    backend.scriptLogOf120();
    clickRow(100);
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(view->model().rows().rowCount(), 120) << "no button once all arrived";
    EXPECT_EQ(backend.logQueries().mid(2), (QStringList{u"page=3&per_page=50"_s, u"page=3&per_page=50"_s}));

    view->list()->scrollToTop();
    const int closed = view->rowRect(0).height();
    QSignalSpy settled(view->rowAnimation(), &QAbstractAnimation::finished);
    clickRow(0);
    EXPECT_EQ(view->model().expandedId(), view->model().logs().first().id);
    ASSERT_TRUE(settled.wait());
    EXPECT_GT(view->rowRect(0).height(), closed);
    EXPECT_TRUE(listTexts().contains(u"device-1..."_s));
    clickRow(0);
    EXPECT_FALSE(view->model().expandedId().has_value());
    ASSERT_TRUE(settled.wait());
    EXPECT_EQ(view->rowRect(0).height(), closed);
}

// Frame by frame: the animation is held and moved by hand.
TEST_F(SyncLogViewTest, ARowOpensAndClosesOverAFifthOfASecondWithTheRowsAfterItFollowing)
{
    backend.scriptLogOf120();
    open();
    QVariantAnimation& animation = *view->rowAnimation();
    EXPECT_EQ(animation.duration(), 200);
    EXPECT_EQ(animation.easingCurve().type(), QEasingCurve::BezierSpline);
    EXPECT_NEAR(animation.easingCurve().valueForProgress(0.25), 0.129, 0.01) << "slow at the start";
    EXPECT_NEAR(animation.easingCurve().valueForProgress(0.5), 0.5, 0.01);
    EXPECT_NEAR(animation.easingCurve().valueForProgress(0.75), 0.871, 0.01) << "slow at the end";

    const int closed = view->rowRect(1).height();
    const int closedThird = view->rowRect(3).height();
    const int belowClosed = view->rowRect(2).top();
    const auto stepTo = [&](int milliseconds) {
        animation.pause();
        animation.setCurrentTime(milliseconds);
    };
    clickRow(1);
    stepTo(0);
    EXPECT_EQ(view->rowRect(1).height(), closed) << "it starts where it was";
    stepTo(200);
    const int opened = view->rowRect(1).height();
    ASSERT_GT(opened, closed);
    EXPECT_EQ(view->rowRect(2).top(), belowClosed + opened - closed);

    clickRow(1);
    stepTo(100);
    const int halfway = view->rowRect(1).height();
    EXPECT_NEAR(halfway, (opened + closed) / 2, 1);
    EXPECT_EQ(view->rowRect(2).top(), belowClosed + halfway - closed) << "the next row follows";
    // Another row clicked mid-way: the first goes on closing from where it is.
    clickRow(3);
    stepTo(0);
    EXPECT_EQ(view->rowRect(1).height(), halfway);
    stepTo(200);
    EXPECT_EQ(view->rowRect(1).height(), closed);
    EXPECT_GT(view->rowRect(3).height(), closedThird);
    EXPECT_EQ(view->model().expandedId(), view->model().logs().at(3).id);
}

TEST_F(SyncLogViewTest, PillsSendTheirFiltersAndTheNewestLoadWins)
{
    open();
    EXPECT_EQ(activePills(), QStringList{u"All"_s});
    const auto click = [&](const QString& value) {
        QToolButton* pill = value.isEmpty() ? view->allPill() : view->pill(value);
        QTest::mouseClick(pill, Qt::LeftButton);
        ASSERT_TRUE(waitForLoad());
    };
    click(u"google"_s);
    EXPECT_EQ(activePills(), QStringList{u"Sheets"_s});
    click(u"google"_s);
    click(u"google"_s);
    click(u"iPad"_s);
    EXPECT_EQ(activePills(), (QStringList{u"Sheets"_s, u"iPad"_s}));
    click(u"Linux"_s);
    click(QString());
    EXPECT_EQ(activePills(), QStringList{u"All"_s});
    EXPECT_EQ(backend.logQueries(),
              (QStringList{u"page=1&per_page=50"_s, u"page=1&per_page=50&integration=google"_s, u"page=1&per_page=50"_s,
                           u"page=1&per_page=50&integration=google"_s,
                           u"page=1&per_page=50&integration=google&device_type=iPad"_s,
                           u"page=1&per_page=50&integration=google&device_type=Linux"_s, u"page=1&per_page=50"_s}));

    // A pill clicked while the unfiltered page is on its way.
    FakeHttpPeer::Answer held{200, SyncLogPages::pageJson(1, 50, 50)};
    held.held = true;
    backend.answerPage(u"page=1&per_page=50"_s, held);
    backend.answerPage(u"page=1&per_page=50&integration=square"_s, {200, SyncLogPages::pageJson(7, 8, 2, u"square"_s)});
    QTest::mouseClick(view->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(view->currentContent(), view->loadingState());
    EXPECT_FALSE(view->refreshButton()->isEnabled());
    EXPECT_TRUE(view->pill(u"square"_s)->isEnabled());
    click(u"square"_s);
    backend.release();
    EXPECT_FALSE(waitUntil([&] { return view->model().logs().size() != 2; }, 500));
    EXPECT_TRUE(listTexts().contains(u"Bench Mac 8"_s));
}

TEST_F(SyncLogViewTest, AFailedFirstPageShowsItsTextAndRefreshTriesAgain)
{
    backend.answerPage(u"page=1&per_page=50"_s, {500, "{\"message\":\"database unavailable\"}"});
    open();
    ASSERT_EQ(view->currentContent(), view->errorState());
    EXPECT_EQ(view->errorText()->text(), u"HTTP 500: database unavailable"_s);
    EXPECT_EQ(view->errorText()->textFormat(), Qt::PlainText);

    backend.answerPage(u"page=1&per_page=50"_s, {200, SyncLogPages::pageJson(1, 0, 0)});
    QTest::mouseClick(view->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(view->currentContent(), view->emptyState());
    EXPECT_EQ(view->emptyTitle()->text(), u"No sync history yet"_s);
}

TEST_F(SyncLogViewTest, SignedOutItSaysToSignIn)
{
    open(false);
    ASSERT_EQ(view->currentContent(), view->errorState());
    EXPECT_EQ(view->errorText()->text(), u"Sign in to see the sync log"_s);
    QLabel* text = view->errorText();
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "every wrapped line shows";
}

}
