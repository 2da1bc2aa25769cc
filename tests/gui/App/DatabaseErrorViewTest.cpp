/*
 * Shows the database error view in a real MainWindow, once per language, and measures the laid-out
 * widgets. The wrapped labels must get their full height and a sensible width, while the
 * deliberately long error message must scroll inside its centred box. The language is a stored
 * setting, so it is written before the view is built and removed afterwards.
 */
#include "App/MainWindow.h"
#include "Platform/SoftwareUpdater.h"
#include "Services/TranslationManager.h"
#include "Views/Shared/DatabaseErrorView.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QString longErrorMessage()
{
    QString message = QStringLiteral("Could not open database: ");
    // Thirty lines make the text taller than the message area, which the scroll bar check below
    // depends on.
    for (int i = 1; i <= 30; ++i)
        message += QStringLiteral("SQLite error %1: file is not a database (/home/shop/.local/share/Quenbridge/"
                                  "default.store)\n")
                       .arg(i);
    return message;
}

class DatabaseErrorViewTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override
    {
        // The stored choice goes first, because install() works from the setting.
        AppLanguages::setting().remove();
        translations.install();
    }
    TranslationManager translations;
};

}

TEST_P(DatabaseErrorViewTest, EveryTextHasRoomAndTheMessageScrollsInItsBox)
{
    AppLanguages::setting().setValue(QString::fromLatin1(GetParam()));
    translations.install();
    SoftwareUpdater updater;
    auto* view = new DatabaseErrorView(longErrorMessage());
    MainWindow window(view, updater, {});
    window.resize(1200, 800);
    window.show();
    // The measurements below only mean something if the window really got the size it asked for.
    ASSERT_EQ(window.size(), QSize(1200, 800));

    const QList<QLabel*> labels = view->findChildren<QLabel*>();
    int wrapped = 0;
    for (const QLabel* label : labels) {
        // The message label is skipped because it may be taller than its visible area; it is
        // checked on its own at the end.
        if (!label->wordWrap() || label->objectName() == u"errorMessage")
            continue;
        ++wrapped;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line is cut off";
        EXPECT_GE(label->width(), 300) << "not squeezed into a narrow column";
        EXPECT_LE(label->width(), DatabaseErrorView::kTextMaxWidth);
        EXPECT_LE(label->mapTo(view, QPoint(0, label->height())).y(), view->height());
        EXPECT_EQ(label->property("qbTextLevel").toString(), u"secondary");
    }
    EXPECT_EQ(wrapped, 5) << "the explanation, the steps' title and the three steps";

    const auto* box = view->findChild<QGroupBox*>(QStringLiteral("errorMessageBox"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->width(), DatabaseErrorView::kMessageBoxMaxWidth);
    // Allows for integer rounding: a box 100 pixels wide has its centre at 49, not 50.
    EXPECT_NEAR(box->mapTo(view, box->rect().center()).x(), view->width() / 2, 2);
    const auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("errorMessageScroll"));
    ASSERT_TRUE(scroll);
    EXPECT_LE(scroll->height(), DatabaseErrorView::kMessageMaxHeight);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the long message scrolls";
    const auto* message = view->findChild<QLabel*>(QStringLiteral("errorMessage"));
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
}

INSTANTIATE_TEST_SUITE_P(Languages, DatabaseErrorViewTest, ::testing::Values("en", "fr"));
