/*
 * Drives the label designer as a user would and checks its working copy against the design record
 * and the saved rows. Showing the view loads the stored elements into the model; canvas, palette
 * and inspector then change that copy, and only Save writes it back. The label size, the
 * production flag and imported pictures are saved at once instead. Designs start out marked as
 * synced, so a change that reaches the record shows in its status. The view refers to the design,
 * toasts and dialogs of the fixture, so it must go before the store is reopened.
 */
#include "AnsweringFileDialogs.h"
#include "DefaultLocale.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/FixedClock.h"
#include "Views/Settings/Labels/LabelCanvasView.h"
#include "Views/Settings/Labels/LabelDesignerInspector.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Shared/SegmentedPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using BoxField = LabelDesignerModel::BoxField;

namespace {

QStringList chipTexts(const QList<QToolButton*>& buttons)
{
    QStringList shown;
    for (const QToolButton* button : buttons)
        shown.append(button->text());
    return shown;
}

QStringList pickerChoices(const QComboBox* picker)
{
    QStringList shown;
    for (int at = 0; at < picker->count(); ++at)
        shown.append(picker->itemText(at));
    return shown;
}

class LabelDesignerTest : public ::testing::Test {
protected:
    // The size must be saved and its measures must parse, because the optional results are
    // dereferenced unchecked. Calling this while a designer is open also makes the new size turn
    // up in its picker.
    QBLabelTemplate* size(const QString& name, const char16_t* width, const char16_t* height)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // A design as sync left it, so a change must stamp it to be sent again.
    QBLabelDesign& syncedDesign(const QList<LabelElement>& elements, QBLabelTemplate* labelSize = nullptr)
    {
        auto* made = store.context().create<QBLabelDesign>(u"Shelf"_s);
        made->setLabelTemplate(labelSize);
        made->setElements(elements);
        // The status is set after the other setters and just before the save, so the row starts as
        // "synced" whatever those did to it. A later "modified" can then only come from the
        // designer.
        made->setSyncStatusRaw(u"synced"_s);
        EXPECT_TRUE(store.context().save());
        return *made;
    }
    // Dismissing hides the view instead of destroying it, so a test can press Close and show the
    // same designer again. Showing it here loads the elements, and the model is ready when this
    // returns. A second call destroys the view before it.
    LabelDesignerView& open(QBLabelDesign& design)
    {
        view = std::make_unique<LabelDesignerView>(design, toasts, dialogs);
        view->setDismiss([this] { view->hide(); });
        view->resize(1000, 640);
        view->show();
        return *view;
    }
    // Returns the column for every design row, read from the database itself. The tests keep a
    // single design, so they compare with a list of one. The column name becomes part of the SQL
    // text and must be a plain identifier.
    QStringList stored(const QString& column)
    {
        return StoreFiles::readStrings(store.path(), u"SELECT "_s + column + u" FROM QBLabelDesign"_s, 0);
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }

    // Declared first, so the clock is there before the store is built and goes only after it. Time
    // stands still until a test advances it, which allows exact comparison of timestamps.
    FixedClock clock{QDateTime(QDate(2026, 3, 17), QTime(9, 30), Qt::UTC)};
    TempStore store;
    ToastManager toasts;
    AnsweringFileDialogs dialogs;
    // Declared after the store, toasts and dialogs, so it is destroyed before them and never
    // outlives what it refers to.
    std::unique_ptr<LabelDesignerView> view;
    const LabelElement text{.type = LabelElementType::Text, .x = 0.1, .y = 0.1, .width = 0.4, .height = 0.2,
                            .content = u"Hello"_s};
};

}

TEST_F(LabelDesignerTest, SaveStampsTheDesignAndCloseDropsUnsavedMoves)
{
    QBLabelDesign& design = syncedDesign({text});
    LabelDesignerView& designer = open(design);
    EXPECT_EQ(designer.findChild<QLabel*>(u"labelDesignerTitle"_s)->text(), u"Label Designer: Shelf"_s);
    EXPECT_EQ(designer.sizeText()->text(), u"252pt x 81pt"_s);
    EXPECT_EQ(designer.model().elements(), QList<LabelElement>{text}) << "shown as soon as it opens";

    // A drag, then Close: the stored elements stay as they were.
    QTest::mousePress(designer.canvas(), Qt::LeftButton, {}, QPoint(60, 30));
    // Two moves make up the drag. The distance counts from the press, 110 - 60 = 50 on a canvas
    // 500 wide, so x goes from 0.1 to 0.2.
    QTest::mouseMove(designer.canvas(), QPoint(90, 30));
    QTest::mouseMove(designer.canvas(), QPoint(110, 30));
    QTest::mouseRelease(designer.canvas(), Qt::LeftButton, {}, QPoint(110, 30));
    EXPECT_NEAR(designer.model().elements().first().x, 0.2, 1e-9);
    designer.closeButton()->click();
    EXPECT_FALSE(designer.isVisible());
    EXPECT_EQ(design.elements(), QList<LabelElement>{text});
    EXPECT_EQ(design.syncStatusRaw(), u"synced"_s);

    // Opening again starts from the stored elements; Save writes the working copy.
    designer.show();
    // Showing the view again reloads the working copy, so the abandoned drag is gone from there
    // too and not only absent from the record.
    EXPECT_EQ(designer.model().elements(), QList<LabelElement>{text});
    // Moves the time on from the design's creation. Otherwise the check of updatedAt() below would
    // pass even if saving never touched it.
    clock.advance(60'000);
    designer.paletteTile(LabelElementType::Line)->click();
    designer.saveButton()->click();
    EXPECT_EQ(toast(), u"Design saved"_s);
    EXPECT_TRUE(designer.isVisible()) << "Save keeps the designer open";
    ASSERT_EQ(design.elements().size(), 2);
    EXPECT_EQ(design.elements().last().type, LabelElementType::Line);
    // Checks the row and not just the object, because the changed status has to be saved together
    // with the elements.
    EXPECT_EQ(stored(u"syncStatusRaw"_s), QStringList{u"modified"_s});
    EXPECT_EQ(design.updatedAt(), Clock::now());
    // The view refers to a design of the old context, so it is destroyed before the store is
    // reopened. The design reference from the start of the test is not used after this either; the
    // record is fetched anew.
    view.reset();
    store.reopen();
    auto reloaded = store.context().fetch<QBLabelDesign>().value();
    ASSERT_EQ(reloaded.size(), 1);
    EXPECT_EQ(reloaded.first()->elements().size(), 2);
}

TEST_F(LabelDesignerTest, ANewElementLandsWhereItCoversNoneBeforeIt)
{
    QBLabelDesign& design = syncedDesign({});
    LabelDesignerView& designer = open(design);
    for (int i = 0; i < 4; ++i)
        designer.paletteTile(LabelElementType::Text)->click();
    const QList<LabelElement> placed = designer.model().elements();
    ASSERT_EQ(placed.size(), 4);
    for (qsizetype i = 1; i < placed.size(); ++i) {
        const LabelElement& before = placed.at(i - 1);
        const LabelElement& added = placed.at(i);
        const QRectF previous(before.x, before.y, before.width, before.height);
        const QRectF next(added.x, added.y, added.width, added.height);
        // Later elements may overlap the one before, as long as they do not share its top left
        // corner and hide it. The stricter demand, no overlap at all, is made below for the first
        // two only.
        EXPECT_FALSE(previous.intersects(next) && next.topLeft() == previous.topLeft()) << i;
        // The small allowance is for rounding when a fraction and a width are added; the element
        // must otherwise end on the label.
        EXPECT_LE(added.x + added.width, 1.0 + 1e-9) << i;
        EXPECT_LE(added.y + added.height, 1.0 + 1e-9) << i;
    }
    EXPECT_FALSE(QRectF(placed[0].x, placed[0].y, placed[0].width, placed[0].height)
                     .intersects(QRectF(placed[1].x, placed[1].y, placed[1].width, placed[1].height)))
        << "the second lands beside the first";
}

TEST_F(LabelDesignerTest, AFailedSaveSaysSoAndKeepsTheEdits)
{
    QBLabelDesign& design = syncedDesign({text});
    LabelDesignerView& designer = open(design);
    designer.paletteTile(LabelElementType::Rectangle)->click();
    // Blocked only after the element is added, so the failure meets a working copy that really
    // differs from the record.
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    designer.saveButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_EQ(designer.model().elements().size(), 2) << "the working copy stays";
    EXPECT_EQ(design.elements(), QList<LabelElement>{text}) << "the record reads as stored";
    EXPECT_EQ(design.syncStatusRaw(), u"synced"_s);

    StoreFiles::allowWrites(store.path(), u"QBLabelDesign"_s);
    // Saving again without another edit writes the copy kept from the failed attempt, which is why
    // the record now has both elements.
    designer.saveButton()->click();
    EXPECT_EQ(toast(), u"Design saved"_s);
    EXPECT_EQ(design.elements().size(), 2);
}

TEST_F(LabelDesignerTest, TheLabelSizeAndProductionFlagAreStampedAndSavedAtOnce)
{
    QBLabelTemplate* dual = size(u"Dymo 30333 Small Dual"_s, u"1", u"0.5");
    QBLabelTemplate* square = size(u"Dymo 30332 Square"_s, u"1", u"1");
    QBLabelTemplate* retired = size(u"Retired"_s, u"3", u"1");
    QBLabelDesign& design = syncedDesign({text}, retired);
    // The size is marked as deleted after the design has taken it, which leaves a design that
    // points to a size the picker no longer offers.
    retired->markDeleted();
    ASSERT_TRUE(store.context().save());
    LabelDesignerView& designer = open(design);

    // A size no longer offered shows no choice and stays on the design.
    EXPECT_EQ(pickerChoices(designer.sizePicker()),
              (QStringList{u"No template"_s, u"Dymo 30332 Square (1\" x 1\")"_s,
                           u"Dymo 30333 Small Dual (1\" x 0.5\")"_s}));
    // An index of -1 shows an empty picker. Falling back to the first entry would read as "No
    // template" although the design still has its size, whose 3 x 1 inches the text goes on
    // showing as 216 x 72 points.
    EXPECT_EQ(designer.sizePicker()->currentIndex(), -1);
    EXPECT_EQ(designer.sizeText()->text(), u"216pt x 72pt"_s);
    // Refilling the menu never writes.
    size(u"Another"_s, u"2", u"1");
    // The new size reaches the picker through the event loop. It sorts ahead of the two Dymo
    // entries, which moves the square to index 2 and the dual to index 3 for the choices below.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return designer.sizePicker()->count() == 4; }));
    EXPECT_EQ(design.labelTemplate(), retired);
    EXPECT_FALSE(design.hasChanges());

    designer.sizePicker()->setCurrentIndex(3);
    // QComboBox emits activated() for a user's choice only, so it is sent by hand after the index
    // is set.
    Q_EMIT designer.sizePicker()->activated(3);
    EXPECT_EQ(design.labelTemplate(), dual);
    // A size of 1 x 0.5 inches turns the dual-label flag on by itself. Its 72 x 36 points are
    // drawn at the highest scale of 2, which gives the canvas of 144 x 72. The square chosen later
    // has to turn the flag off again.
    EXPECT_TRUE(design.isDualLabel());
    EXPECT_EQ(stored(u"syncStatusRaw"_s), QStringList{u"modified"_s});
    EXPECT_EQ(stored(u"isDualLabel"_s), QStringList{u"1"_s});
    EXPECT_EQ(designer.sizeText()->text(), u"72pt x 36pt"_s);
    EXPECT_EQ(designer.canvas()->size(), QSize(144, 72));
    designer.toggleProductionInfo();
    ASSERT_TRUE(designer.productionInfo());
    EXPECT_EQ(designer.productionInfo()->findChildren<QLabel*>().size(), 3) << "the dual-label note shows";
    designer.productionInfo()->close();

    designer.sizePicker()->setCurrentIndex(2);
    Q_EMIT designer.sizePicker()->activated(2);
    EXPECT_EQ(design.labelTemplate(), square);
    EXPECT_FALSE(design.isDualLabel());

    // The production switch stamps too; a failed save puts the flag back.
    design.setSyncStatusRaw(u"synced"_s);
    // The size changes above left the design as "modified". Putting it back to "synced" and saving
    // makes sure that the next stamp comes from the production switch.
    ASSERT_TRUE(store.context().save());
    designer.productionSwitch()->click();
    EXPECT_TRUE(design.isProductionLabel());
    EXPECT_EQ(stored(u"syncStatusRaw"_s), QStringList{u"modified"_s});
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    // This click would turn the flag off. As the save fails, both the record and the switch itself
    // must return to on, or the screen would show a state that was never stored.
    designer.productionSwitch()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_TRUE(design.isProductionLabel());
    EXPECT_TRUE(designer.productionSwitch()->isChecked());
}

TEST_F(LabelDesignerTest, TheInspectorShowsTheFieldsOfTheSelectedTypeAndWritesOnlyChanges)
{
    const LabelElement line{.type = LabelElementType::Line, .x = 0.125, .y = 0.5, .width = 0.8, .height = 0.02};
    // A height of 0.003 is finer than a whole percent and shows as 0%. It serves to catch an
    // inspector that writes a rounded value back merely by showing the element.
    const LabelElement rule{.type = LabelElementType::Line, .x = 0, .y = 0.9, .width = 1, .height = 0.003};
    const LabelElement barcode{.type = LabelElementType::Barcode, .x = 0.1, .y = 0.3, .width = 0.5, .height = 0.3};
    const LabelElement qr{.type = LabelElementType::QrCode, .x = 0.7, .y = 0.1, .width = 0.2, .height = 0.5};
    QBLabelDesign& design = syncedDesign({text, line, rule, barcode, qr});
    LabelDesignerView& designer = open(design);
    LabelDesignerModel& model = designer.model();
    LabelDesignerInspector* inspector = designer.inspector();
    EXPECT_EQ(designer.inspectorPane()->findChild<QLabel*>()->text(), u"Select an element to edit its properties"_s);

    struct TypeCase {
        QUuid id;
        const char* type;
        QStringList sections;
    };
    const QStringList box{u"positionSection"_s, u"sizeSection"_s};
    // The section names are compared in order, so this fixes their sequence as well as which ones
    // appear. Position and size come last for every type, and a line has nothing else.
    for (const TypeCase& shown :
         {TypeCase{text.id, "Text", QStringList{u"contentSection"_s, u"textStyleSection"_s} + box},
          TypeCase{barcode.id, "Barcode", QStringList{u"contentSection"_s, u"formatSection"_s} + box},
          TypeCase{qr.id, "QR Code", QStringList{u"contentSection"_s} + box}, TypeCase{line.id, "Line", box}}) {
        model.select(shown.id);
        EXPECT_EQ(designer.inspectorPane(), inspector);
        EXPECT_EQ(inspector->typeValue()->text(), QString::fromLatin1(shown.type));
        EXPECT_EQ(inspector->shownSections(), shown.sections) << shown.type;
    }
    EXPECT_EQ(inspector->sliderValue(BoxField::X)->text(), u"12%"_s);
    EXPECT_EQ(inspector->sliderValue(BoxField::Height)->text(), u"2%"_s);
    model.select(rule.id);
    EXPECT_EQ(inspector->sliderValue(BoxField::Height)->text(), u"0%"_s);
    model.select(barcode.id);
    EXPECT_EQ(inspector->formatPicker()->currentIndex(), 0) << "Code 128 when none is set";
    model.select(text.id);
    EXPECT_EQ(inspector->fontSizeField()->text(), u"12"_s);
    EXPECT_EQ(inspector->weightPicker()->currentIndex(), 0);
    EXPECT_EQ(inspector->alignPicker()->currentIndex(), 0);
    // Five elements were selected in turn, and each selection filled pickers, fields and sliders.
    // Their change signals must not reach the model, so the copy still equals the record.
    EXPECT_EQ(model.elements(), design.elements()) << "showing the fields wrote nothing";

    // The height of a thin rule changes only when the user moves its slider.
    model.select(rule.id);
    QSlider* height = inspector->slider(BoxField::Height);
    // Read after the selection and before the slider moves, so it shows that placing the handle
    // for this element did not alter its height.
    EXPECT_EQ(model.elements().at(2).height, 0.003);
    height->setValue(height->value() + 100);
    EXPECT_NEAR(model.elements().at(2).height, 0.06, 1e-9);
    EXPECT_EQ(inspector->sliderValue(BoxField::Height)->text(), u"6%"_s);

    model.select(barcode.id);
    inspector->formatPicker()->segment(1)->click();
    EXPECT_EQ(model.elements().at(3).barcodeFormat, BarcodeFormat::UpcA);

    model.select(text.id);
    inspector->weightPicker()->segment(1)->click();
    inspector->alignPicker()->segment(2)->click();
    EXPECT_EQ(model.elements().at(0).fontWeight, u"bold"_s);
    EXPECT_EQ(model.elements().at(0).alignment, u"trailing"_s);
    QTest::keyClicks(inspector->contentField(), u" there"_s);
    EXPECT_EQ(model.elements().at(0).content, u"Hello there"_s);
    // clear() does not emit textEdited(), so the signal a user's deletion would cause is sent by
    // hand.
    inspector->contentField()->clear();
    Q_EMIT inspector->contentField()->textEdited(QString());
    EXPECT_EQ(model.elements().at(0).content, u""_s) << "emptied, not absent";

    model.select(line.id);
    inspector->deleteButton()->click();
    EXPECT_EQ(model.selectedElementId(), std::nullopt);
    EXPECT_EQ(model.elements().size(), 4);
    // The line was at index 1, and the rule moves up from 2 to take its place.
    EXPECT_EQ(model.elements().at(1).id, rule.id) << "the rest keep their order";
    EXPECT_EQ(designer.inspectorPane()->findChild<QLabel*>()->text(), u"Select an element to edit its properties"_s);
}

// A code whose sample value needs modules finer than a 203-dpi printer's
// dots says so in the inspector while selected; widened, it no longer does.
TEST_F(LabelDesignerTest, ACodeOfFinerModulesSaysItMayNotScanAt203Dpi)
{
    // 70 of 162 points hold the sample SKU at a unit of the fine grid a module only.
    const LabelElement fine{.type = LabelElementType::Barcode, .x = 0.05, .y = 0.1, .width = 70.0 / 162,
                            .height = 0.4, .content = u"{{item_sku}}"_s};
    const LabelElement wide{.type = LabelElementType::Barcode, .x = 0.05, .y = 0.55, .width = 0.9, .height = 0.4,
                            .content = u"{{item_sku}}"_s};
    // The label is 2.25 * 72 = 162 points wide, so the fine code gets 70 points and the wide one
    // 0.9 * 162, about 146. Both hold the same token, so only the room for the modules differs.
    // One dot of a 203-dpi printer is 72 / 203, about 0.355 points.
    LabelDesignerView& designer = open(syncedDesign({text, fine, wide}, size(u"Unit"_s, u"2.25", u"1.25")));
    LabelDesignerModel& model = designer.model();
    LabelDesignerInspector* inspector = designer.inspector();
    model.select(fine.id);
    ASSERT_TRUE(inspector->fineSymbolWarning());
    EXPECT_EQ(inspector->fineSymbolWarning()->text(), u"may not scan on 203-dpi printers"_s);
    // The warning must go for a code with enough room and equally for an element that is no code
    // at all.
    for (const QUuid& id : {wide.id, text.id}) {
        model.select(id);
        EXPECT_FALSE(inspector->fineSymbolWarning());
    }
    model.select(fine.id);
    // Changes the selected element without selecting it again, so the inspector has to judge the
    // new width by itself.
    model.setBoxValue(BoxField::Width, 0.9);
    EXPECT_FALSE(inspector->fineSymbolWarning());
}

TEST_F(LabelDesignerTest, FontSizesAreFiniteNumbersInTheUsersLocale)
{
    // Set before the model is used, so that a comma is the decimal separator when "12,5" is read.
    // The guard lasts for the whole test.
    const DefaultLocale german(u"de_DE"_s);
    QBLabelDesign& design = syncedDesign({text});
    LabelDesignerModel model(design, toasts);
    // Without a view nobody loads the working copy, so it is done by hand before an element can be
    // selected.
    model.loadElements();
    model.select(text.id);
    // "nan" and "inf" are texts that number parsing may accept, so they need a refusal of their
    // own. After all five the font size must still be unset, not zero.
    for (const char* refused : {"nan", "inf", "-inf", "abc", ""})
        EXPECT_FALSE(model.setFontSizeText(QString::fromLatin1(refused))) << refused;
    EXPECT_EQ(model.elements().first().fontSize, std::nullopt);
    EXPECT_TRUE(model.setFontSizeText(u"12,5"_s));
    EXPECT_EQ(model.elements().first().fontSize, 12.5);
    EXPECT_TRUE(model.setFontSizeText(u"-3"_s)) << "any finite number is stored";
    EXPECT_EQ(model.elements().first().fontSize, -3);
}

TEST_F(LabelDesignerTest, ChipsAppendTheirTokensAndFollowTheProductionFlag)
{
    // Has no content, so the first chip has to start the text and the second click has to append
    // to it.
    const LabelElement barcode{.type = LabelElementType::Barcode, .width = 0.5, .height = 0.3};
    QBLabelDesign& design = syncedDesign({barcode});
    LabelDesignerView& designer = open(design);
    LabelDesignerInspector* inspector = designer.inspector();
    designer.model().select(design.elements().first().id);
    EXPECT_EQ(inspector->chips().size(), 21);
    // The barcode stays selected while the switch is clicked, so the 21 chips must be replaced in
    // the open inspector. The seven that remain are compared in order, because the next step picks
    // one by its index.
    designer.productionSwitch()->click();
    EXPECT_EQ(chipTexts(inspector->chips()), (QStringList{u"Product Name"_s, u"Serial Number"_s, u"Mfg Date"_s,
                                                      u"Revision"_s, u"Business Name"_s, u"Item Name"_s,
                                                      u"Item SKU"_s}));
    // Index 5 is "Item Name" in the list just checked. The chips are fetched anew for the second
    // click, so the test does not rely on the buttons surviving the first.
    inspector->chips().at(5)->click();
    inspector->chips().at(5)->click();
    EXPECT_EQ(designer.model().elements().first().content, u"{{item_name}}{{item_name}}"_s);
    EXPECT_EQ(inspector->contentField()->text(), u"{{item_name}}{{item_name}}"_s);
}

TEST_F(LabelDesignerTest, AnImportedPictureBecomesAnImageAndASelectedElementShowingIt)
{
    // Only the last extension is cut off, so a dot within the name is kept.
    EXPECT_EQ(LabelDesignerModel::imageName(u"/pictures/logo.v2.png"_s), u"logo.v2"_s);
    EXPECT_EQ(LabelDesignerModel::imageName(u"/pictures/Logo.png"_s), u"Logo"_s);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"Shelf Tag.jpeg"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = TestPictures::encoded(400, 400, "jpg", Qt::red);
    file.write(bytes);
    // The QFile stays in scope for the whole test, so it is closed here; otherwise bytes still in
    // its buffer could be missing when the designer reads the picture.
    file.close();
    QBLabelDesign& design = syncedDesign({});
    LabelDesignerView& designer = open(design);

    dialogs.answer = std::nullopt;
    designer.paletteTile(LabelElementType::Image)->click();
    EXPECT_TRUE(designer.model().elements().isEmpty()) << "cancelled: nothing changes";

    dialogs.answer = path;
    designer.paletteTile(LabelElementType::Image)->click();
    const auto images = store.context().fetch<QBLabelImage>().value();
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.first()->name(), u"Shelf Tag"_s);
    // The stored data equals the file byte for byte, so the picture is not encoded again on
    // import.
    EXPECT_EQ(images.first()->imageData(), bytes);
    EXPECT_FALSE(images.first()->hasChanges()) << "saved at once";
    ASSERT_EQ(designer.model().elements().size(), 1);
    const LabelElement& shown = designer.model().elements().first();
    EXPECT_EQ(shown.type, LabelElementType::Image);
    EXPECT_EQ(QRectF(shown.x, shown.y, shown.width, shown.height), QRectF(0.1, 0.1, 0.4, 0.4));
    EXPECT_EQ(shown.imageId, images.first()->idText());
    EXPECT_EQ(designer.model().selectedElementId(), shown.id);
    const QImage drawn = designer.canvas()->grab().toImage();
    // The element's box starts at 0.1 and is 0.4 long on both axes, so its middle lies at 0.1 +
    // 0.2 = 0.3. A square picture centred in that box covers this point even where it leaves the
    // sides free.
    const QColor middle = drawn.pixelColor(drawn.width() * 3 / 10, drawn.height() * 3 / 10);
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);

    // A deleted image is no longer shown: the element falls back to the grey symbol.
    images.first()->markDeleted();
    ASSERT_TRUE(store.context().save());
    // The model drops the deleted image when the event loop runs, so the canvas is grabbed only
    // after that. The element itself stays on the label.
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return designer.model().images().isEmpty(); }));
    const QImage fallback = designer.canvas()->grab().toImage();
    const QColor uncovered = fallback.pixelColor(fallback.width() * 3 / 10, fallback.height() * 3 / 10);
    EXPECT_GT(uncovered.green(), 150) << "no red picture";

    // A picture whose save fails leaves nothing behind and adds no element.
    StoreFiles::failWrites(store.path(), u"QBLabelImage"_s);
    // The dialog still answers with the same path, so this repeats the earlier import with only
    // the save failing.
    designer.paletteTile(LabelElementType::Image)->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    // The one image left is the deleted one: marking keeps the record, and a plain fetch still
    // returns it. A second entry would be the remains of the failed import.
    EXPECT_EQ(store.context().fetch<QBLabelImage>().value().size(), 1);
    EXPECT_EQ(designer.model().elements().size(), 1) << "no element for a picture that was not kept";
}
