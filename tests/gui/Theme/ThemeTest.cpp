#include "GuiTestSupport.h"

#include "Theme/AppTheme.h"
#include "Theme/AppThemeManager.h"
#include "Theme/ApplicationTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/LiteralAmpersandStyle.h"
#include "Theme/SelectAllOnFocus.h"
#include "Theme/SystemColorScheme.h"
#include "Theme/ThemedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QVBoxLayout>

using namespace GuiTestSupport;

namespace {

class FakeSystemScheme : public SystemColorScheme {
public:
    using SystemColorScheme::setScheme;
};

class ThemeTest : public ::testing::Test {
protected:
    void TearDown() override { AppThemeManager::setting().remove(); }
    FakeSystemScheme system;
};

struct StoredTheme {
    std::optional<QString> stored;
    AppearancePreference expected;
};

// A window with a card holding one label, on the theme's window background.
struct CardWindow {
    QWidget window;
    QWidget* card = new QWidget(&window);
    QLabel* text = new QLabel(QStringLiteral("Quantity on hand"), card);

    CardWindow()
    {
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(40, 40, 40, 40);
        outer->addWidget(card);
        auto* inner = new QVBoxLayout(card);
        inner->addWidget(text);
        CardStyle::apply(card);
        window.resize(320, 200);
        window.show();
    }

    QColor windowPixel() { return window.grab().toImage().pixelColor(5, 5); }
    QColor cardPixel()
    {
        const QPoint inside = card->mapTo(&window, QPoint(card->width() - 4, card->height() - 4));
        return window.grab().toImage().pixelColor(inside);
    }
};

} // namespace

TEST_F(ThemeTest, StoredTextPicksThePreferenceAndAnythingElseIsDark)
{
    const std::vector<StoredTheme> cases{
        {std::nullopt, AppearancePreference::Dark},
        {QStringLiteral("blue"), AppearancePreference::Dark},
        {QStringLiteral("Light"), AppearancePreference::Dark},
        {QStringLiteral("light"), AppearancePreference::Light},
        {QStringLiteral("system"), AppearancePreference::System},
    };
    for (const StoredTheme& entry : cases) {
        if (entry.stored)
            AppThemeManager::setting().setValue(*entry.stored);
        else
            AppThemeManager::setting().remove();
        AppThemeManager manager(system);
        EXPECT_EQ(manager.preference(), entry.expected) << entry.stored.value_or(QStringLiteral("<absent>")).toStdString();
    }
    AppThemeManager::setting().setValue(QStringLiteral("blue"));
    EXPECT_EQ(AppThemeManager(system).effectiveScheme(), ColorScheme::Dark);
}

TEST_F(ThemeTest, EveryAssignmentIsStoredButOnlyAChangeIsAnnounced)
{
    AppThemeManager manager(system);
    QSignalSpy changes(&manager, &AppThemeManager::preferenceChanged);
    AppThemeManager::setting().remove();
    manager.setPreference(AppearancePreference::Dark);
    EXPECT_EQ(AppThemeManager::setting().value(), u"dark");
    EXPECT_TRUE(AppThemeManager::setting().isSet());
    EXPECT_EQ(changes.count(), 0);
    manager.setPreference(AppearancePreference::Light);
    EXPECT_EQ(AppThemeManager::setting().value(), u"light");
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(ThemeTest, SystemPreferenceFollowsTheDesktopLive)
{
    AppThemeManager manager(system);
    QSignalSpy schemes(&manager, &AppThemeManager::effectiveSchemeChanged);
    manager.setPreference(AppearancePreference::System);
    EXPECT_EQ(manager.resolvedScheme(), std::nullopt);
    EXPECT_EQ(manager.effectiveScheme(), ColorScheme::Light);
    system.setScheme(ColorScheme::Dark);
    EXPECT_EQ(manager.effectiveScheme(), ColorScheme::Dark);
    ASSERT_EQ(schemes.count(), 2);
    EXPECT_EQ(schemes.last().at(0).value<ColorScheme>(), ColorScheme::Dark);

    manager.setPreference(AppearancePreference::Light);
    system.setScheme(ColorScheme::Light);
    system.setScheme(ColorScheme::Dark);
    EXPECT_EQ(manager.effectiveScheme(), ColorScheme::Light);
}

TEST_F(ThemeTest, SwitchingThePreferenceRecoloursAnOpenWindow)
{
    AppThemeManager manager(system);
    manager.setPreference(AppearancePreference::Light);
    ApplicationTheme::follow(manager);
    CardWindow shown;
    EXPECT_EQ(shown.windowPixel(), QColor(0xF5, 0xF5, 0xF5));
    EXPECT_EQ(shown.cardPixel(), QColor(Qt::white));

    manager.setPreference(AppearancePreference::Dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.windowPixel(), QColor(Qt::black));
    EXPECT_EQ(shown.cardPixel(), QColor(0x11, 0x11, 0x11));
    EXPECT_EQ(AppTheme::surface().resolved(*shown.card), QColor(0x11, 0x11, 0x11));

    manager.setPreference(AppearancePreference::System);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.cardPixel(), QColor(Qt::white));
}

TEST_F(ThemeTest, TextIsReadableInLightAndDark)
{
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        ApplicationTheme::apply(scheme);
        const QPalette palette = QApplication::palette();
        const QColor window = palette.color(QPalette::Window);
        EXPECT_GE(contrastRatio(over(palette.color(QPalette::WindowText), window), window), 7.0);
        EXPECT_GE(contrastRatio(over(palette.color(QPalette::Text), palette.color(QPalette::Base)),
                                palette.color(QPalette::Base)), 7.0);

        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* primary = new QLabel(QStringLiteral("Work Orders"), &page);
        primary->setFont(AppTheme::heading());
        auto* secondary = new QLabel(QStringLiteral("Nothing scheduled today"), &page);
        ThemedText::apply(secondary, ThemedText::Level::Secondary);
        layout->addWidget(primary);
        layout->addWidget(secondary);
        page.resize(300, 120);
        page.show();
        QCoreApplication::processEvents();

        const QImage shot = page.grab().toImage();
        const auto measured = [&](QLabel* label) {
            const QImage area = shot.copy(QRect(label->mapTo(&page, QPoint()), label->size()));
            const QColor background = dominantColor(area);
            return contrastRatio(inkColor(area, background), background);
        };
        EXPECT_GE(measured(primary), 7.0) << int(scheme);
        EXPECT_GE(measured(secondary), 3.0) << int(scheme);
    }
}

TEST_F(ThemeTest, TheMenuBarLiesOnTheToolbarColour)
{
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        ApplicationTheme::apply(scheme);
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Quenbridge"));
        window.setCentralWidget(new QWidget);
        window.resize(400, 200);
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dominantColor(window.menuBar()->grab().toImage()),
                  AppTheme::toolbarBackground().resolved(scheme))
            << int(scheme);
    }
}

TEST_F(ThemeTest, UncheckedSwitchesStandOutFromThePageInLightAndDark)
{
    QApplication::setStyle(new LiteralAmpersandStyle);
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        ApplicationTheme::apply(scheme);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* box = new QCheckBox(QStringLiteral("Enable Cloud Sync"), &page);
        auto* radio = new QRadioButton(QStringLiteral("Server wins"), &page);
        layout->addWidget(box);
        layout->addWidget(radio);
        page.resize(300, 120);
        page.show();
        QCoreApplication::processEvents();

        const QColor window = QApplication::palette().color(QPalette::Window);
        const std::pair<QAbstractButton*, QStyle::SubElement> switches[] = {
            {box, QStyle::SE_CheckBoxIndicator}, {radio, QStyle::SE_RadioButtonIndicator}};
        for (const auto& [button, element] : switches) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect area = button->style()->subElementRect(element, &option, button);
            const QImage indicator = button->grab().toImage().copy(area);
            EXPECT_GE(contrastRatio(inkColor(indicator, window), window), 1.3)
                << int(scheme) << " " << button->text().toStdString();
        }
    }
    qApp->setStyleSheet(QString());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TEST_F(ThemeTest, FocusSelectsTheWholeTextShortlyAfter)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit(&window);
    auto* field = new QLineEdit(QStringLiteral("12"), &window);
    layout->addWidget(other);
    layout->addWidget(field);
    SelectAllOnFocus::apply(field);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    QCoreApplication::processEvents();

    field->setFocus(Qt::MouseFocusReason);
    field->setCursorPosition(1);
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_TRUE(waitUntil([&] { return field->selectedText() == u"12"; }));

    // Refocused by its window coming back to the front: left as it is.
    field->deselect();
    QFocusEvent windowFocus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(field, &windowFocus);
    QTest::qWait(int(SelectAllOnFocus::kDelay.count()) * 3);
    EXPECT_FALSE(field->hasSelectedText());
}
