/*
 * Tests of the work order print sheet: its size picker and tag preview, handing HTML to the
 * desktop, saving a PDF, and how the sheet closes when a form or a list opened it. A shared
 * fixture swaps the desktop opener and the PDF renderer for fakes and moves the temporary folder,
 * so that printed files land where the tests can look. The PDF fake holds back its result until
 * the fixture's flag is set, which lets a test look at the sheet while a conversion is still
 * running. Changes that arrive through the event loop, such as store updates, finished PDFs and
 * deleted sheets, are awaited with a bound.
 */
#include "AnsweringFileDialogs.h"
#include "GuiTestSupport.h"
#include "RecordingOpener.h"
#include "TempStore.h"
#include "WorkOrderFakes.h"

#include "Models/QBLabelTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Decimal.h"
#include "Platform/DocumentOpener.h"
#include "Platform/HtmlPdfRenderer.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/ToastManager.h"
#include "Views/WorkOrders/WorkOrderFormView.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderListView.h"
#include "Views/WorkOrders/WorkOrderPrintSheet.h"
#include "Views/WorkOrders/WorkOrderPrintSheetOpener.h"
#include "Views/WorkOrders/WorkOrderTagPreview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// Answers the load at once and the capture only when the test releases it.
class HeldRenderer : public HtmlPdfRenderer {
public:
    // The flag is borrowed: it belongs to the fixture and must outlive every renderer that polls
    // it.
    explicit HeldRenderer(bool* released) : m_released(released) {}
    void load(const QUrl&, const PdfPaper&) override
    {
        // The zero timer sends the signal from the event loop, after load() has returned, so a
        // caller may start listening after the call.
        QTimer::singleShot(0, this, [this] { Q_EMIT loadFinished(true); });
    }
    void capture() override { waitForRelease(); }

private:
    // Looks at the flag every 5 ms and arms itself again until it is set. The renderer is the
    // timer's context object, so destroying the renderer also ends the polling.
    void waitForRelease()
    {
        QTimer::singleShot(5, this, [this] {
            if (*m_released)
                Q_EMIT captured("%PDF-1.4 fake");
            else
                waitForRelease();
        });
    }
    bool* m_released;
};

class WorkOrderPrintSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousTmp = qgetenv("TMPDIR");
        // Qt takes its temporary folder from TMPDIR, so this has to be set before a sheet writes a
        // page. The store member is already built by then, as members are constructed before SetUp
        // runs.
        qputenv("TMPDIR", temp.path().toUtf8());
        m_previousOpener = DocumentOpener::replace(&opener);
        HtmlPdfRenderer::setFactory([this] { return std::make_unique<HeldRenderer>(&released); });
    }
    void TearDown() override
    {
        // The factory's lambda captures this fixture, so it must be gone before the fixture is;
        // the same holds for the opener, which is a member.
        HtmlPdfRenderer::resetFactory();
        DocumentOpener::replace(m_previousOpener);
        qputenv("TMPDIR", m_previousTmp);
    }

    // Sizes come as text so that 1.125 reaches Decimal without passing through a double. The text
    // must parse, as the result is dereferenced unchecked. Saving is left to the caller.
    QBLabelTemplate* labelTemplate(const QString& name, const char* width, const char* height)
    {
        return store.context().create<QBLabelTemplate>(name, *Decimal::fromString(QString::fromLatin1(width)),
                                                       *Decimal::fromString(QString::fromLatin1(height)), false);
    }
    QStringList openedNames() const
    {
        QStringList names;
        for (const QUrl& url : opener.opened)
            names.append(QFileInfo(url.toLocalFile()).fileName());
        return names;
    }
    static QStringList entries(const QComboBox* picker)
    {
        QStringList texts;
        for (int i = 0; i < picker->count(); ++i)
            texts.append(picker->itemText(i));
        return texts;
    }

    QTemporaryDir temp;
    TempStore store;
    RecordingOpener opener;
    AnsweringFileDialogs dialogs;
    bool released = false;

private:
    QByteArray m_previousTmp;
    DocumentOpener* m_previousOpener = nullptr;
};

TEST_F(WorkOrderPrintSheetTest, TheFirstSizeIsChosenAndThePickerFollowsTheStore)
{
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
    // Beta is created before Alpha, so finding Alpha first below shows that the picker sorts by
    // name and not by creation.
    labelTemplate(u"Beta"_s, "4", "6");
    QBLabelTemplate* alpha = labelTemplate(u"Alpha"_s, "3.5", "1.125");
    ASSERT_TRUE(store.context().save());

    WorkOrderPrintSheet sheet(*workOrder, {}, store.context(), dialogs);
    EXPECT_EQ(sheet.windowTitle(), u"Print Options"_s);
    EXPECT_FALSE(sheet.printTagButton()->isEnabled());
    sheet.show();
    EXPECT_EQ(sheet.selectedTemplate(), alpha);
    // Row 0 is the "Select size..." entry, so the first real size sits at row 1.
    EXPECT_EQ(sheet.labelSizePicker()->currentIndex(), 1);
    const QStringList shown = entries(sheet.labelSizePicker());
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.first(), u"Select size..."_s);
    EXPECT_EQ(shown.at(1), u"Alpha ("_s + alpha->dimensionLabel() + u')');
    EXPECT_TRUE(shown.at(2).startsWith(u"Beta ("_s));
    EXPECT_TRUE(sheet.tagPreview()->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.printTagButton()->isEnabled());

    // A size added elsewhere shows at once and the choice stays.
    labelTemplate(u"Aaron"_s, "1", "1");
    ASSERT_TRUE(store.context().save());
    ASSERT_TRUE(waitUntil([&] { return sheet.labelSizePicker()->count() == 4; }));
    EXPECT_TRUE(sheet.labelSizePicker()->itemText(1).startsWith(u"Aaron ("_s));
    EXPECT_EQ(sheet.selectedTemplate(), alpha);
    // Aaron sorts ahead of Alpha and pushes it from row 1 to row 2: the choice has to follow the
    // template, not the row number.
    EXPECT_EQ(sheet.labelSizePicker()->currentIndex(), 2);

    // The chosen size leaving the store empties the choice.
    store.context().remove(alpha);
    ASSERT_TRUE(store.context().save());
    ASSERT_TRUE(waitUntil([&] { return sheet.labelSizePicker()->count() == 3; }));
    EXPECT_EQ(sheet.selectedTemplate(), nullptr);
    EXPECT_EQ(sheet.labelSizePicker()->currentIndex(), 0);
    EXPECT_FALSE(sheet.printTagButton()->isEnabled());
    EXPECT_FALSE(sheet.tagPreview()->isVisibleTo(&sheet));
}

TEST_F(WorkOrderPrintSheetTest, ThePreviewFitsTheLabelIntoItsBoxGrowingAtMostHalfAgain)
{
    const struct {
        const char* width;
        const char* height;
        QSizeF box;
    } cases[] = {{"3.5", "1.125", {300, 96.43}}, {"1", "1", {108, 108}}, {"4", "6", {100, 150}}};
    for (const auto& [width, height, box] : cases) {
        const QSizeF size = WorkOrderTagPreview::boxSize(labelTemplate(u"L"_s, width, height)->sizeInPoints());
        EXPECT_NEAR(size.width(), box.width(), 0.01) << width;
        EXPECT_NEAR(size.height(), box.height(), 0.01) << height;
    }
}

TEST_F(WorkOrderPrintSheetTest, PrintingHandsThePageAndTheTagToTheDesktopAndChoosingNoSizeDisablesTheTag)
{
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp repair"_s);
    labelTemplate(u"Small"_s, "2", "1");
    ASSERT_TRUE(store.context().save());
    WorkOrderPrintSheet sheet(*workOrder, {}, store.context(), dialogs);
    sheet.show();

    sheet.printButton()->click();
    sheet.printTagButton()->click();
    // The page is named after the title, with its space turned into an underscore; the tag's name
    // carries the order number instead.
    EXPECT_EQ(openedNames(), (QStringList{u"Amp_repair.html"_s, u"WO-L0001_Tag.html"_s}));
    EXPECT_TRUE(sheet.isVisible());

    sheet.labelSizePicker()->setCurrentIndex(0);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // sends it by hand.
    Q_EMIT sheet.labelSizePicker()->activated(0);
    EXPECT_EQ(sheet.selectedTemplate(), nullptr);
    EXPECT_FALSE(sheet.printTagButton()->isEnabled());
    EXPECT_FALSE(sheet.tagPreview()->isVisibleTo(&sheet));
}

TEST_F(WorkOrderPrintSheetTest, APageOrTagThatNoApplicationOpensIsToldWithTheFileItWasSavedAs)
{
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp repair"_s);
    labelTemplate(u"Small"_s, "2", "1");
    ASSERT_TRUE(store.context().save());
    WorkOrderPrintSheet sheet(*workOrder, {}, store.context(), dialogs);
    sheet.show();
    opener.accepts = false;

    const QString folder = temp.path() + u"/quenbridge-"_s + QString::number(geteuid());
    const std::pair<QPushButton*, QString> buttons[] = {{sheet.printButton(), u"Amp_repair.html"_s},
                                                        {sheet.printTagButton(), u"WO-L0001_Tag.html"_s}};
    for (const auto& [button, name] : buttons) {
        // The toast manager is shared by the whole process. The marker replaces any earlier toast,
        // so the checks below can only pass on one shown by this click.
        ToastManager::shared().show(u"marker"_s, QString(), ToastStyle::Info);
        button->click();
        const std::optional<ToastMessage>& toast = ToastManager::shared().currentToast();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->message, u"Could not open the report: no application for HTML files. Saved as "_s + folder
                                      + u'/' + name + u'.');
        EXPECT_EQ(toast->style, ToastStyle::Warning);
        EXPECT_TRUE(QFileInfo(folder + u'/' + name).isFile()) << name.toStdString();
    }
}

constexpr int kPdfTaskBoundMs = 30'000;

TEST_F(WorkOrderPrintSheetTest, SavePdfWaitsForItsTaskWhichOutlivesTheSheet)
{
    auto* workOrder = store.context().create<QBWorkOrder>(u"Amp"_s);
    ASSERT_TRUE(store.context().save());
    const QString destination = temp.path() + u"/saved.pdf"_s;
    dialogs.answer = destination;

    auto sheet = std::make_unique<WorkOrderPrintSheet>(*workOrder, std::function<void()>{}, store.context(), dialogs);
    sheet->show();
    sheet->savePdfButton()->click();
    EXPECT_TRUE(sheet->isGeneratingPDF());
    EXPECT_FALSE(sheet->savePdfButton()->isEnabled());
    EXPECT_TRUE(sheet->printButton()->isEnabled());
    // Long enough for several 5 ms polls with the flag still down, so the button must be staying
    // disabled because the capture is pending.
    QTest::qWait(30);
    EXPECT_FALSE(sheet->savePdfButton()->isEnabled());
    released = true;
    // The conversion's own settling wait runs on timers: a loaded machine may
    // take seconds, so the bound only catches a task that never ends.
    ASSERT_TRUE(waitUntil([&] { return sheet->savePdfButton()->isEnabled(); }, kPdfTaskBoundMs));
    EXPECT_FALSE(sheet->isGeneratingPDF());
    ASSERT_EQ(dialogs.suggestedNames.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(destination));

    // Closed while the PDF is made: the save panel still opens afterwards.
    released = false;
    sheet->savePdfButton()->click();
    // The sheet is destroyed before the capture is released, so the second save panel can only
    // come from a task that no longer needs the sheet.
    sheet.reset();
    released = true;
    ASSERT_TRUE(waitUntil([&] { return dialogs.suggestedNames.size() == 2; }, kPdfTaskBoundMs));
}

TEST_F(WorkOrderPrintSheetTest, FromTheFormSkipClosesTheFormAndFromTheListOnlyTheSheet)
{
    ToastManager toasts;
    RecordingEmailSender email;
    int dismissed = 0;
    WorkOrderFormView form(store.context(), WorkOrderFormMode::add(), nullptr, email,
                           WorkOrderPrintSheetOpener::shared(), toasts);
    form.setDismiss([&] { ++dismissed; });
    form.show();
    QTest::keyClicks(form.titleField(), u"Amp"_s);
    form.confirmButton()->click();
    // The sheet is found as a child of the form. QPointer turns null when the sheet is deleted,
    // which the waits below rely on.
    QPointer<WorkOrderPrintSheet> sheet = form.findChild<WorkOrderPrintSheet*>();
    ASSERT_TRUE(sheet);
    // Confirming opens the sheet but must leave the form open; only Skip dismisses it.
    EXPECT_EQ(dismissed, 0);
    sheet->skipButton()->click();
    EXPECT_EQ(dismissed, 1);
    ASSERT_TRUE(waitUntil([&] { return !sheet; }));

    auto* workOrder = store.context().create<QBWorkOrder>(u"Bench"_s);
    ASSERT_TRUE(store.context().save());
    FakeWorkOrderCsv csv;
    WorkOrderListView list(store.context(), email, csv);
    list.show();
    list.model().setPrintWorkOrder(workOrder);
    sheet = list.findChild<WorkOrderPrintSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    sheet->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !sheet; }));
    EXPECT_TRUE(list.isVisible());
}

}
