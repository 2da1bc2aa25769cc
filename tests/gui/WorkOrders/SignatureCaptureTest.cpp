#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Models/QBWorkOrder.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/CompletionEmailSheet.h"
#include "Views/WorkOrders/SignatureCanvasView.h"
#include "Views/WorkOrders/SignatureCaptureOpener.h"
#include "Views/WorkOrders/SignatureCaptureView.h"
#include "Views/WorkOrders/WorkOrderDetailView.h"
#include "WorkOrderFakes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Presses the left button at the first point, moves through the others and lets go at the last.
void drag(QWidget* canvas, const QList<QPointF>& points)
{
    send(canvas, QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
    for (qsizetype i = 1; i < points.size(); ++i)
        send(canvas, QEvent::MouseMove, points.at(i), Qt::NoButton, Qt::LeftButton);
    send(canvas, QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
}

QImage decoded(const std::optional<QByteArray>& png)
{
    return png ? QImage::fromData(*png, "PNG") : QImage();
}

// Every pixel is white or a grey lying within `reach` rows of `row`; the row itself is black.
void expectOnlyStrokeOnWhite(const QImage& image, int row, int fromX, int toX, int reach = 2)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == Qt::white)
                continue;
            ASSERT_TRUE(pixel.red() == pixel.green() && pixel.green() == pixel.blue()) << x << "," << y;
            ASSERT_LE(std::abs(y - row), reach) << x << "," << y;
            ASSERT_TRUE(x >= fromX - reach && x <= toX + reach) << x << "," << y;
        }
    }
    EXPECT_EQ(image.pixelColor((fromX + toX) / 2, row), QColor(Qt::black));
}

class SignatureCaptureTest : public ::testing::Test {
protected:
    SignatureCaptureView& sheet(std::function<void()> onCancel = {})
    {
        view = std::make_unique<SignatureCaptureView>([this](const QByteArray& png) { saved.append(png); },
                                                      std::move(onCancel));
        view->show();
        return *view;
    }
    bool buttonsEnabled() const { return view->clearButton()->isEnabled() && view->saveButton()->isEnabled(); }
    bool buttonsDisabled() const { return !view->clearButton()->isEnabled() && !view->saveButton()->isEnabled(); }

    std::unique_ptr<SignatureCaptureView> view;
    QList<QByteArray> saved;
};

TEST_F(SignatureCaptureTest, ADragEnablesTheButtonsAndClearDisablesThemAgain)
{
    SignatureCaptureView& capture = sheet();
    EXPECT_EQ(capture.windowTitle(), u"Signature"_s);
    EXPECT_EQ(capture.canvas()->height(), SignatureCaptureView::kCanvasHeight - 2);
    EXPECT_TRUE(buttonsDisabled());
    EXPECT_FALSE(capture.canvas()->toImageData());

    drag(capture.canvas(), {{20, 50}, {100, 50}, {180, 50}});
    // The sheet hears of the stroke after the mouse event, not inside it.
    EXPECT_TRUE(buttonsDisabled());
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return buttonsEnabled(); }));

    capture.clearButton()->click();
    EXPECT_TRUE(buttonsDisabled());
    EXPECT_FALSE(capture.hasSignature());
    EXPECT_FALSE(capture.canvas()->toImageData());
    capture.saveButton()->click();
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(SignatureCaptureTest, TheExportIsTheStrokeInBlackOnWhiteTheRightWayUp)
{
    SignatureCaptureView& capture = sheet();
    SignatureCanvasView* canvas = capture.canvas();
    drag(canvas, {{20, 40}, {60, 40}, {180, 40}});
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return buttonsEnabled(); }));

    capture.saveButton()->click();
    ASSERT_EQ(saved.size(), 1);
    const QImage image = QImage::fromData(saved.first(), "PNG");
    ASSERT_EQ(image.size(), canvas->size());
    // No grid, baseline or dark background: a stroke near the top stays near the top.
    expectOnlyStrokeOnWhite(image, 40, 20, 180);
    // The sheet stays open: closing it is the caller's.
    EXPECT_TRUE(capture.isVisible());

    // A point keeps its height above the bottom edge when the pad grows.
    const int grownBy = 50;
    canvas->setMinimumHeight(canvas->height() + grownBy);
    canvas->setMaximumHeight(canvas->height() + grownBy);
    capture.resize(capture.width(), capture.height() + grownBy);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return decoded(canvas->toImageData()).height() == 198 + grownBy; }));
    expectOnlyStrokeOnWhite(decoded(canvas->toImageData()), 40 + grownBy, 20, 180);
}

TEST_F(SignatureCaptureTest, AClickWithoutMovementSignsAWhitePage)
{
    SignatureCaptureView& capture = sheet();
    drag(capture.canvas(), {{30, 30}});
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return buttonsEnabled(); }));
    const QImage image = decoded(capture.canvas()->toImageData());
    ASSERT_EQ(image.size(), capture.canvas()->size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white));
    }
}

TEST_F(SignatureCaptureTest, OnlyTheLeftButtonDrawsAndAPadWithoutAreaExportsNothing)
{
    SignatureCanvasView canvas;
    canvas.resize(100, 50);
    canvas.show();
    send(&canvas, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(canvas.hasSignature());

    drag(&canvas, {{10, 10}, {50, 10}});
    EXPECT_TRUE(canvas.hasSignature());
    canvas.resize(0, 50);
    EXPECT_FALSE(canvas.toImageData());
}

TEST_F(SignatureCaptureTest, CancelNeverReachesTheSaveAction)
{
    // Without a cancel action the sheet only closes itself.
    SignatureCaptureView& alone = sheet();
    drag(alone.canvas(), {{20, 50}, {180, 50}});
    alone.cancelButton()->click();
    EXPECT_FALSE(alone.isVisible());
    EXPECT_TRUE(saved.isEmpty());

    // With one, Cancel and Escape report it and leave closing to the caller.
    int cancelled = 0;
    SignatureCaptureView& asked = sheet([&] { ++cancelled; });
    asked.cancelButton()->click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(asked.isVisible());
    QTest::keyClick(&asked, Qt::Key_Escape);
    EXPECT_EQ(cancelled, 2);
    EXPECT_TRUE(asked.isVisible());
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(SignatureCaptureTest, TheDetailStoresWhatIsDrawnOnTheSharedSheet)
{
    TempStore store;
    ToastManager toasts;
    RecordingEmailSender email;
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
    ASSERT_TRUE(store.context().save());
    WorkOrderDetailView detail(*workOrder, store.context(),
                               WorkOrderDetailServices{email, WorkOrderPrintSheetOpener::shared(),
                                                       SignatureCaptureOpener::shared(), toasts});
    detail.show();
    ASSERT_TRUE(detail.signNowButton()->isEnabled());

    const auto openSheet = [&] {
        detail.signNowButton()->click();
        return detail.findChild<SignatureCaptureView*>();
    };
    SignatureCaptureView* capture = openSheet();
    ASSERT_TRUE(capture);
    QPointer<SignatureCaptureView> cancelled = capture;
    capture->cancelButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !cancelled; }));
    EXPECT_FALSE(workOrder->signatureData());

    capture = openSheet();
    ASSERT_TRUE(capture);
    QPointer<SignatureCaptureView> signing = capture;
    drag(capture->canvas(), {{20, 50}, {180, 50}});
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return signing->saveButton()->isEnabled(); }));
    signing->saveButton()->click();
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !signing; }));
    ASSERT_TRUE(workOrder->signatureData());
    EXPECT_FALSE(QImage::fromData(*workOrder->signatureData(), "PNG").isNull());
    EXPECT_TRUE(detail.signatureImage()->isVisibleTo(&detail));
}

}
