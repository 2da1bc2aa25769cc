/*
 * Checks that the wheel leaves a spin box or combo box on a scrolling page alone unless the field
 * has the focus. An event filter on the whole application does this, so it is installed before the
 * widgets exist and removed while it is still alive.
 */
#include "Views/Shared/ScrollWheelGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Minus 120 is one notch downwards, which takes a focused spin box from 5 to 4. The event is sent
// at once and passes the application's filters.
void turnWheelDown(QWidget& widget)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

}

TEST(ScrollWheelGuard, OnlyAFocusedFieldTakesTheWheel)
{
    // As the application does, before any widget exists.
    ScrollWheelGuard guard;
    qApp->installEventFilter(&guard);
    QScrollArea page;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* name = new QLineEdit;
    layout->addWidget(name);
    auto* keep = new QSpinBox;
    keep->setRange(1, 100);
    keep->setValue(5);
    auto* frequency = new QComboBox;
    frequency->addItems({QStringLiteral("Manual"), QStringLiteral("Hourly"), QStringLiteral("Daily")});
    layout->addWidget(keep);
    layout->addWidget(frequency);
    // Makes the content far taller than the 200-pixel page.
    layout->addSpacing(3000);
    page.setWidget(content);
    page.resize(300, 200);

    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(keep->focusPolicy(), Qt::StrongFocus) << "the wheel no longer hands over the focus";
    name->setFocus();
    ASSERT_FALSE(keep->hasFocus());

    turnWheelDown(*keep);
    turnWheelDown(*frequency);
    EXPECT_EQ(keep->value(), 5);
    EXPECT_EQ(frequency->currentIndex(), 0);

    keep->setFocus();
    ASSERT_TRUE(keep->hasFocus());
    turnWheelDown(*keep);
    EXPECT_EQ(keep->value(), 4);
    qApp->removeEventFilter(&guard);
}
