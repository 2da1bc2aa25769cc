#include "GuiTestSupport.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/ToastOverlay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTranslator>

using namespace GuiTestSupport;
using namespace std::chrono_literals;

namespace {

const QString kCheck = QStringLiteral("checkmark.circle.fill");

// Stands in for a language file that knows one toast text.
class ToastTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArrayView(context) == "Toast" && QByteArrayView(sourceText) == "Item saved")
            return QStringLiteral("Article enregistré");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(Toast, TheLastCallWinsAndStaysItsFullDuration)
{
    // 400 ms stand for the 2 s of the real presenter; the calls come 200 ms apart.
    ToastManager manager(400ms);
    manager.show(QStringLiteral("Customer created"), kCheck, ToastStyle::Success);
    QTest::qWait(200);
    QElapsedTimer sinceSecond;
    manager.show(QStringLiteral("Label added to queue"), kCheck, ToastStyle::Info);
    sinceSecond.start();
    ASSERT_TRUE(manager.currentToast());
    EXPECT_EQ(manager.currentToast()->message, u"Label added to queue");

    // Past the first toast's own end, the second is still up.
    QTest::qWait(300);
    ASSERT_TRUE(manager.currentToast());
    EXPECT_EQ(manager.currentToast()->message, u"Label added to queue");

    ASSERT_TRUE(waitUntil([&] { return !manager.currentToast(); }));
    EXPECT_GE(sinceSecond.elapsed(), 400);
}

TEST(Toast, RepeatingTheToastOnScreenOnlyRestartsItsTimer)
{
    ToastManager manager(300ms);
    QSignalSpy changes(&manager, &ToastManager::currentToastChanged);
    manager.show(QStringLiteral("Saved"), kCheck, ToastStyle::Success);
    QTest::qWait(200);
    manager.show(QStringLiteral("Saved"), kCheck, ToastStyle::Success);
    EXPECT_EQ(changes.count(), 1);
    QTest::qWait(200);
    EXPECT_TRUE(manager.currentToast());
    // A different style is a different toast.
    manager.show(QStringLiteral("Saved"), kCheck, ToastStyle::Warning);
    EXPECT_EQ(changes.count(), 2);
    ASSERT_TRUE(waitUntil([&] { return !manager.currentToast(); }));
    EXPECT_EQ(changes.count(), 3);
}

TEST(Toast, OverlayShowsTheToastAtTheBottomCentreOfEveryHost)
{
    ToastManager manager(300ms);
    QWidget window;
    window.resize(600, 400);
    ToastOverlay windowOverlay(&window, manager, 50ms);
    window.show();

    manager.show(QStringLiteral("3 edit(s) overwritten by newer changes from another device"),
                 QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning);
    EXPECT_TRUE(windowOverlay.isVisible());
    EXPECT_EQ(windowOverlay.shownText(), u"3 edit(s) overwritten by newer changes from another device");
    ASSERT_TRUE(waitUntil([&] { return windowOverlay.y() < window.height() - ToastOverlay::kBottomOffset; }));
    QTest::qWait(100);
    const QRect shown = windowOverlay.geometry();
    EXPECT_NEAR(shown.center().x(), window.width() / 2, 1);
    EXPECT_LT(shown.bottom(), window.height() - ToastOverlay::kBottomOffset + 20);
    EXPECT_LT(shown.width(), window.width());

    // A sheet opened while the toast is up shows the same toast.
    QDialog sheet(&window);
    sheet.resize(300, 200);
    ToastOverlay sheetOverlay(&sheet, manager, 50ms);
    sheet.show();
    EXPECT_EQ(sheetOverlay.shownText(), windowOverlay.shownText());

    ASSERT_TRUE(waitUntil([&] { return !windowOverlay.isVisible() && !sheetOverlay.isVisible(); }));
    EXPECT_TRUE(windowOverlay.shownText().isEmpty());
}

TEST(Toast, MessagesThatAreKeysAreShownTranslated)
{
    ToastManager manager(1000ms);
    QWidget window;
    window.resize(400, 300);
    ToastOverlay overlay(&window, manager, 0ms);
    window.show();
    ToastTranslator french;
    QCoreApplication::installTranslator(&french);

    manager.show(QStringLiteral("Item saved"), kCheck, ToastStyle::Success);
    EXPECT_EQ(overlay.shownText(), u"Article enregistré");
    manager.show(QStringLiteral("Updated 12 items"), kCheck, ToastStyle::Success);
    EXPECT_EQ(overlay.shownText(), u"Updated 12 items");

    // Switching the language retranslates a toast on screen.
    manager.show(QStringLiteral("Item saved"), kCheck, ToastStyle::Success);
    QCoreApplication::removeTranslator(&french);
    ASSERT_TRUE(waitUntil([&] { return overlay.shownText() == u"Item saved"; }));
}

TEST(Toast, StylesDrawInTheThemeColours)
{
    EXPECT_EQ(ToastStyles::color(ToastStyle::Success), AppTheme::success());
    EXPECT_EQ(ToastStyles::color(ToastStyle::Error), AppTheme::danger());
    EXPECT_EQ(ToastStyles::color(ToastStyle::Info), AppTheme::info());
    EXPECT_EQ(ToastStyles::color(ToastStyle::Warning), AppTheme::warning());
}
