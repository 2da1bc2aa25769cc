#include "GuiTestSupport.h"
#include "PaintedText.h"
#include "ScreenWalk.h"
#include "TempStore.h"

#include "Services/TranslationManager.h"
#include "Theme/ApplicationTheme.h"
#include "Theme/LiteralAmpersandStyle.h"
#include "Views/Navigation/DestinationSelection.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyleFactory>
#include <QTabBar>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The titles a widget writes through the style, where Qt would read "&" as
// a mnemonic mark: buttons, group boxes, tabs, labels with a buddy, menu entries.
QStringList titlesOf(QWidget* widget)
{
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return {button->text()};
    if (const auto* box = qobject_cast<QGroupBox*>(widget))
        return {box->title()};
    if (const auto* label = qobject_cast<QLabel*>(widget); label && label->textFormat() != Qt::RichText)
        return {label->text()};
    if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles.append(tabs->tabText(i));
        return titles;
    }
    if (const auto* menu = qobject_cast<QMenu*>(widget)) {
        QStringList titles;
        for (const QAction* action : menu->actions())
            titles.append(action->text().section(u'\t', 0, 0));
        return titles;
    }
    return {};
}

class AmpersandTitlesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setStyle(new LiteralAmpersandStyle);
        ApplicationTheme::apply(ColorScheme::Light);
    }
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        AppLanguages::setting().remove();
        translations.install();
    }

    // Each shown title (and each menu entry) that holds "&" must paint every
    // one of them, and a one-line label must have been given the room its
    // painted text takes; the titles seen are collected.
    void walk(QWidget* screen, const QString& name, QStringList& seen, QStringList& eaten, QStringList& narrow)
    {
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            const bool menu = qobject_cast<QMenu*>(widget) != nullptr;
            if (!menu && !widget->isVisible())
                continue;
            const QStringList titles = titlesOf(widget);
            const qsizetype wanted = titles.join(QString()).count(u'&');
            if (wanted == 0)
                continue;
            if (menu)
                widget->resize(widget->sizeHint());
            seen.append(titles.filter(u"&"_s));
            const QString painted = PaintedText::of(widget).join(QString());
            if (painted.count(u'&') < wanted)
                eaten.append(u"%1: \"%2\" painted as \"%3\""_s.arg(name, titles.join(u" | "_s), painted.left(160)));
            const auto* label = qobject_cast<QLabel*>(widget);
            if (label && !label->wordWrap() && !label->text().contains(u'\n')
                && label->fontMetrics().horizontalAdvance(painted) > label->contentsRect().width())
                narrow.append(u"%1: \"%2\" %3 wide in %4"_s.arg(name, painted)
                                  .arg(label->fontMetrics().horizontalAdvance(painted))
                                  .arg(label->contentsRect().width()));
        }
    }

    TranslationManager translations;
};

} // namespace

TEST_F(AmpersandTitlesTest, EveryScreenShowsTheAmpersandsOfItsTitlesInEveryLanguage)
{
    TempStore store;
    DestinationSelection selection;
    const struct {
        AppLanguage language;
        QString groupTitle;
    } languages[] = {
        {AppLanguage::English, u"Quantity & Pricing"_s}, {AppLanguage::Spanish, {}}, {AppLanguage::French, {}},
        {AppLanguage::German, u"Menge & Preise"_s},       {AppLanguage::Japanese, {}}, {AppLanguage::Italian, {}},
    };
    for (const auto& language : languages) {
        translations.setLanguage(language.language);
        const QString code = AppLanguages::raw(language.language);
        QStringList seen;
        QStringList eaten;
        QStringList narrow;
        for (const auto& [name, build] : ScreenWalk::screens(selection)) {
            std::unique_ptr<QWidget> screen(build(store.context()));
            screen->resize(1200, 800);
            screen->show();
            QTest::qWait(1);
            walk(screen.get(), code + u" "_s + name, seen, eaten, narrow);
        }
        EXPECT_TRUE(eaten.isEmpty()) << eaten.join(u'\n').toStdString();
        EXPECT_TRUE(narrow.isEmpty()) << narrow.join(u'\n').toStdString();
        if (language.language == AppLanguage::English) {
            EXPECT_TRUE(seen.contains(u"Header / Terms & Conditions"_s)) << "the walk reached the work-order form's terms";
        }
        if (!language.groupTitle.isEmpty()) {
            EXPECT_TRUE(seen.contains(language.groupTitle)) << code.toStdString() << ": the walk reached the item form";
        }
    }
}

TEST_F(AmpersandTitlesTest, MenuEntriesShowTheirAmpersandsWhileQtsOwnKeyMarksStillWork)
{
    // No screen's menu holds an "&" in English; menu entries take a path of their own.
    QMenu menu;
    menu.addAction(u"Backup & Restore"_s);
    menu.addAction(u"&Open"_s);
    menu.addAction(u"Print\tCtrl+P"_s);
    menu.resize(menu.sizeHint());
    // The underlined key letter is a run of its own.
    EXPECT_EQ(PaintedText::of(&menu).join(u'|'), u"Backup & Restore|O|pen|Ctrl+P|Print"_s);
}

TEST(LiteralAmpersandStyle, DrawsEveryAmpersandThatMarksNoKey)
{
    const std::pair<QString, QString> cases[] = {
        {u"Quantity & Pricing"_s, u"Quantity && Pricing"_s},
        {u"Ends with &"_s, u"Ends with &&"_s},
        {u"規約&条件"_s, u"規約&&条件"_s},
        {u"A && B"_s, u"A && B"_s},
        // Qt's own dialogs mark keys right before a letter or digit.
        {u"&Open"_s, u"&Open"_s},
        {u"File &name:"_s, u"File &name:"_s},
        {u"開く(&O)"_s, u"開く(&O)"_s},
        {u"No ampersand"_s, u"No ampersand"_s},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(LiteralAmpersandStyle::escaped(text), shown) << text.toStdString();
}
