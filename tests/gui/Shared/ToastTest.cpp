#include "GuiTestSupport.h"

#include "Theme/AppTheme.h"
#include "Theme/ApplicationTheme.h"
#include "Views/Shared/ToastBubble.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/ToastOverlay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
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
    // 1 s stands for the 2 s of the real presenter; the calls come half of it apart.
    ToastManager manager(1000ms);
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    manager.show(QStringLiteral("Customer created"), kCheck, ToastStyle::Success);
    QTest::qWait(500);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    manager.show(QStringLiteral("Label added to queue"), kCheck, ToastStyle::Info);
    ASSERT_TRUE(manager.currentToast());
    EXPECT_EQ(manager.currentToast()->message, u"Label added to queue");

    // Past the first toast's own end, the second is still up.
    ASSERT_TRUE(waitUntil([&] { return sinceFirst.elapsed() > 1100; }));
    ASSERT_TRUE(manager.currentToast());
    EXPECT_EQ(manager.currentToast()->message, u"Label added to queue");

    ASSERT_TRUE(waitUntil([&] { return !manager.currentToast(); }));
    EXPECT_GE(sinceSecond.elapsed(), 1000);
}

TEST(Toast, RepeatingTheToastOnScreenOnlyRestartsItsTimer)
{
    ToastManager manager(600ms);
    QSignalSpy changes(&manager, &ToastManager::currentToastChanged);
    manager.show(QStringLiteral("Saved"), kCheck, ToastStyle::Success);
    QTest::qWait(300);
    manager.show(QStringLiteral("Saved"), kCheck, ToastStyle::Success);
    EXPECT_EQ(changes.count(), 1);
    QTest::qWait(400);
    EXPECT_TRUE(manager.currentToast());
    // A different style is a different toast.
    manager.show(QStringLiteral("Saved"), kCheck, ToastStyle::Warning);
    EXPECT_EQ(changes.count(), 2);
    ASSERT_TRUE(waitUntil([&] { return !manager.currentToast(); }));
    EXPECT_EQ(changes.count(), 3);
}

TEST(Toast, OverlayShowsTheToastAtTheBottomCentreOfTheFrontmostHost)
{
    ToastManager manager(1000ms);
    QWidget window;
    window.resize(1000, 400);
    ToastOverlay windowOverlay(&window, manager, 50ms);
    window.show();

    manager.show(QStringLiteral("3 edit(s) overwritten by newer changes from another device"),
                 QStringLiteral("exclamationmark.triangle.fill"), ToastStyle::Warning);
    EXPECT_TRUE(windowOverlay.isVisible());
    EXPECT_EQ(windowOverlay.shownText(), u"3 edit(s) overwritten by newer changes from another device");
    // Slid in: the bubble's lower edge (inside its shadow margin) rests 24 above the bottom.
    const int restingBottom = window.height() - ToastOverlay::kBottomOffset + ToastBubble::kShadowMargin - 1;
    ASSERT_TRUE(waitUntil([&] { return windowOverlay.geometry().bottom() == restingBottom; }));
    EXPECT_NEAR(windowOverlay.geometry().center().x(), window.width() / 2, 1);
    // Sized by its message, not stretched to the window.
    EXPECT_LT(windowOverlay.width(), window.width() * 3 / 4);

    // A sheet opened while the toast is up takes it over: the toast shows once.
    const QString text = windowOverlay.shownText();
    QDialog sheet(&window);
    sheet.resize(300, 200);
    ToastOverlay sheetOverlay(&sheet, manager, 50ms);
    sheet.show();
    EXPECT_EQ(sheetOverlay.shownText(), text);
    EXPECT_TRUE(windowOverlay.shownText().isEmpty());
    // A toast raised while the sheet is up shows on the sheet alone.
    manager.show(QStringLiteral("Work order created"), kCheck, ToastStyle::Success);
    EXPECT_EQ(sheetOverlay.shownText(), u"Work order created");
    EXPECT_TRUE(windowOverlay.shownText().isEmpty());
    // Closing the sheet hands the toast back to the window.
    sheet.hide();
    EXPECT_EQ(windowOverlay.shownText(), u"Work order created");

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

TEST(Toast, AnErrorToastIsOutlinedAndMarkedInTheDangerColour)
{
    ApplicationTheme::apply(ColorScheme::Dark);
    ToastManager manager(1000ms);
    QWidget window;
    window.resize(400, 300);
    ToastOverlay overlay(&window, manager, 0ms);
    window.show();
    manager.show(QStringLiteral("Save failed: disk full"), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);

    auto* bubble = overlay.findChild<ToastBubble*>();
    ASSERT_NE(bubble, nullptr);
    const QImage icon = bubble->findChild<QLabel*>(QStringLiteral("toastIcon"))->pixmap().toImage();
    EXPECT_EQ(inkColor(icon, Qt::black).rgb(), AppTheme::danger().rgb());

    const QImage drawn = bubble->grab().toImage();
    QColor outline = AppTheme::danger();
    outline.setAlphaF(0.3f);
    const QColor expected = over(outline, AppTheme::surfaceElevated().resolved(ColorScheme::Dark));
    // The outline's pixel row is half over the card and half over its shadow.
    const QColor edge = drawn.pixelColor(drawn.width() / 2, ToastBubble::kShadowMargin);
    EXPECT_NEAR(edge.red(), expected.red(), 10);
    EXPECT_NEAR(edge.green(), expected.green(), 10);
    EXPECT_NEAR(edge.blue(), expected.blue(), 10);
    EXPECT_GT(edge.red(), edge.green() + 40);
}

TEST(Toast, StylesDrawInTheThemeColours)
{
    EXPECT_EQ(ToastStyles::color(ToastStyle::Success), AppTheme::success());
    EXPECT_EQ(ToastStyles::color(ToastStyle::Error), AppTheme::danger());
    EXPECT_EQ(ToastStyles::color(ToastStyle::Info), AppTheme::info());
    EXPECT_EQ(ToastStyles::color(ToastStyle::Warning), AppTheme::warning());
}
