#include "AnsweringFileDialogs.h"
#include "DymoLabelFiles.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Views/Settings/Labels/DymoImportModel.h"
#include "Views/Settings/Labels/DymoImportSheet.h"
#include "Views/Settings/Labels/LabelCanvasView.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerView.h"
#include "Views/Settings/Labels/LabelDesignsSettingsModel.h"
#include "Views/Settings/Labels/LabelDesignsSettingsView.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using DymoLabelFiles::Frame;
using GuiTestSupport::waitUntil;

namespace {

class DymoImportSheetTest : public ::testing::Test {
protected:
    // Saves at once, so the size is already in the database when a screen is built or a file is
    // chosen. The width and height texts must parse, because the optional results are dereferenced
    // unchecked. The pointer can be compared with a design's labelTemplate(), since both come from
    // the same context.
    QBLabelTemplate* size(const QString& name, const char16_t* width, const char16_t* height)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Opening with WriteOnly truncates, so a test may reuse one file name for different contents.
    // The QFile is destroyed on return, which flushes and closes it before the caller passes the
    // path on.
    QString write(const QString& fileName, const QByteArray& bytes)
    {
        const QString path = folder.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Chooses the file in the screen's panel; the sheet it opens, if any.
    DymoImportSheet* choose(LabelDesignsSettingsView& screen, const QString& path)
    {
        // The answer must be in place before the click, because the dialog is asked while the
        // click is handled. The sheet is looked up right after it, so opening the file and reading
        // it must finish within the click.
        dialogs.answer = path;
        screen.importButton()->click();
        // Null means that no sheet opened, which the failure tests expect and the other tests rule
        // out with ASSERT_TRUE before using the pointer.
        return screen.importSheet() ? screen.importSheet()->findChild<DymoImportSheet*>() : nullptr;
    }
    // Setting the index from code does not emit activated(), which QComboBox keeps for choices
    // made by the user. The signal is therefore sent by hand, after the index is set, so that a
    // slot reading the picker sees the new entry.
    static void pick(QComboBox* picker, int index)
    {
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
    QString toast() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    // Reads the database by its path and not through the context, so a size that was created but
    // never saved does not show up here.
    QStringList storedSizes() const
    {
        return StoreFiles::readStrings(store.path(), u"SELECT name FROM QBLabelTemplate ORDER BY name"_s, 0);
    }

    // A red picture at elements 0 and 2 of a label for the 30252 stock.
    QByteArray boxLabel() const
    {
        const QString picture =
            u"<Data>"_s + QString::fromLatin1(TestPictures::encoded(40, 40, "png", Qt::red).toBase64()) + u"</Data>"_s;
        // The order of the objects matters: the pictures are first and third, and the stored
        // images are later expected to be named "Image 1" and "Image 3", after their one-based
        // place among all elements and not among the pictures. The ShapeObject is counted as a
        // rectangle in the summary.
        return DymoLabelFiles::label(
            DymoLabelFiles::object(u"ImageObject"_s, picture, Frame{u"0"_s, u"0"_s, u"1.75"_s, u"1.125"_s})
            + DymoLabelFiles::object(u"TextObject"_s, DymoLabelFiles::formattedText({u"Box"_s}),
                                     Frame{u"2.6"_s, u"0.1"_s, u"0.8"_s, u"0.5"_s})
            + DymoLabelFiles::object(u"ImageObject"_s, picture, Frame{u"2"_s, u"0"_s, u"1"_s, u"1"_s})
            + DymoLabelFiles::object(u"ShapeObject"_s, {}));
    }

    QTemporaryDir folder;
    TempStore store;
    ToastManager toasts;
    AnsweringFileDialogs dialogs;
};

}

TEST_F(DymoImportSheetTest, AFileForKnownStockImportsWithItsPicturesIntoTheDesigner)
{
    // Two saved sizes give the matching something to choose between: the paper name "Address30252"
    // has to lead to this one and not to the 30336. The pointer is kept to check which record the
    // design ends up with.
    QBLabelTemplate* address = size(u"Dymo 30252 Address"_s, u"3.5", u"1.125");
    size(u"Dymo 30336 Small"_s, u"2.125", u"1");
    LabelDesignsSettingsView screen(store.context(), toasts, dialogs);
    screen.show();
    EXPECT_EQ(screen.importButton()->text(), u"Import .dymo"_s);

    // An empty optional plays a user who closes the file dialog without choosing.
    dialogs.answer = std::nullopt;
    screen.importButton()->click();
    EXPECT_FALSE(screen.importSheet()) << "cancelled: nothing happens";
    ASSERT_EQ(dialogs.filtersAsked.size(), 1);
    EXPECT_EQ(dialogs.filtersAsked[0], u"DYMO label files (*.dymo);;XML files (*.xml)"_s);

    DymoImportSheet* sheet = choose(screen, write(u"Box Label.dymo"_s, boxLabel()));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(screen.importSheet()->windowTitle(), u"Import .dymo Label"_s);
    EXPECT_EQ(sheet->nameField()->text(), u"Box Label"_s);
    EXPECT_EQ(sheet->templatePicker()->currentText(), u"Dymo 30252 Address (3.5\" x 1.125\")"_s);
    EXPECT_FALSE(sheet->warning()) << "the size was made for the file";
    EXPECT_EQ(sheet->summaryValue(u"Source label"_s)->text(), u"Address30252"_s);
    EXPECT_EQ(sheet->summaryValue(u"Detected model"_s)->text(), u"30252"_s);
    EXPECT_EQ(sheet->summaryValue(u"Elements"_s)->text(), u"4 elements: 2 image, 1 rectangle, 1 text"_s);
    EXPECT_EQ(sheet->summaryValue(u"Images"_s)->text(), u"2 embedded"_s);
    EXPECT_EQ(storedSizes().size(), 2) << "no size was made";

    // Another size warns; the search narrows the choices but keeps the one chosen.
    pick(sheet->templatePicker(), 2);
    ASSERT_TRUE(sheet->warning());
    EXPECT_EQ(sheet->warning()->text(), u"Original design was for 30252. Elements may need repositioning."_s);
    // Typed keys emit textEdited(), as a user's input would. The search text occurs in the
    // dimensions of the 30252 size only, so the list shrinks while the model still holds the 30336
    // picked before.
    QTest::keyClicks(sheet->searchField(), u"1.125"_s);
    EXPECT_EQ(sheet->templatePicker()->count(), 2);
    EXPECT_EQ(screen.model().dymoImport().importTemplate()->name(), u"Dymo 30336 Small"_s);
    // Without clearing first, the next keys would be appended and the search would read
    // "1.125DYMO". The capitals then match both "Dymo" names, so the search ignores case.
    sheet->searchField()->clear();
    QTest::keyClicks(sheet->searchField(), u"DYMO"_s);
    EXPECT_EQ(sheet->templatePicker()->count(), 3);
    pick(sheet->templatePicker(), 1);
    EXPECT_FALSE(sheet->warning());

    // setText() does not emit textEdited(), so the signal is sent by hand. A space and a tab make
    // a name that is not empty but still counts as none, which must disable the import button.
    sheet->nameField()->setText(u" \t"_s);
    Q_EMIT sheet->nameField()->textEdited(sheet->nameField()->text());
    EXPECT_FALSE(sheet->importButton()->isEnabled());
    sheet->nameField()->clear();
    // The outer spaces are typed on purpose: the window title and the image names below carry "Box
    // Label" without them.
    QTest::keyClicks(sheet->nameField(), u" Box Label "_s);
    ASSERT_TRUE(sheet->importButton()->isEnabled());
    sheet->importButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    // The designer is there as soon as the click returns, but the import sheet goes away only once
    // the event loop has run, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return !screen.importSheet(); }));
    EXPECT_EQ(screen.designerSheet()->windowTitle(), u"Label Designer: Box Label"_s);
    EXPECT_FALSE(screen.model().dymoImport().importParseResult());
    EXPECT_EQ(screen.model().dymoImport().importName(), QString());

    auto* designer = screen.designerSheet()->findChild<LabelDesignerView*>();
    QBLabelDesign& box = designer->model().design();
    EXPECT_EQ(box.labelTemplate(), address);
    EXPECT_FALSE(box.hasChanges());
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT name FROM QBLabelImage ORDER BY name"_s, 0),
              (QStringList{u"Box Label - Image 1"_s, u"Box Label - Image 3"_s}));
    // The designer's picture list fills through the event loop. Grabbing the canvas before both
    // pictures have arrived could show it without them.
    ASSERT_TRUE(waitUntil([&] { return designer->model().images().size() == 2; }));
    const QImage drawn = designer->canvas()->grab().toImage();
    // The first picture's frame is 1.75 inches wide on a 3.5 inch label and as high as the label,
    // so a quarter across and half way down falls inside it. Taking fractions of the grabbed image
    // keeps the point right at any device pixel ratio.
    const QColor picture = drawn.pixelColor(drawn.width() / 4, drawn.height() / 2);
    EXPECT_GT(picture.red(), 200) << "the picture is drawn";
    EXPECT_LT(picture.green(), 60);
}

TEST_F(DymoImportSheetTest, TheSummaryTellsWhatWasLeftOutAndTheWarningASizeTurnedTheOtherWay)
{
    // A 4 x 6 inch shipping label laid out landscape in DYMO Connect, its
    // picture filling the printable rectangle.
    size(u"Dymo 1744907 4XL"_s, u"4", u"6");
    const QString picture =
        u"<Data>"_s + QString::fromLatin1(TestPictures::encoded(60, 40, "png", Qt::red).toBase64()) + u"</Data>"_s;
    // The picture's frame equals the printable rectangle, offset included: (0.2 - 0.2) / 5.8 = 0
    // and 5.8 / 5.8 = 1, and the same down the label. It must therefore come out as exactly 0, 0,
    // 1, 1. The two AddressObject entries are kept apart by a LineObject, so the tally has to
    // count by kind and not by neighbouring runs.
    const QByteArray file = DymoLabelFiles::label(
        DymoLabelFiles::object(u"ImageObject"_s, picture, Frame{u"0.2"_s, u"0.1"_s, u"5.8"_s, u"3.8"_s})
            + DymoLabelFiles::object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, u"SN-42"_s))
            + DymoLabelFiles::object(u"AddressObject"_s, {}) + DymoLabelFiles::object(u"LineObject"_s, {})
            + DymoLabelFiles::object(u"AddressObject"_s, {}),
        u"XL1744907"_s, u"5.8"_s, u"3.8"_s, u"0.2"_s, u"0.1"_s);
    LabelDesignsSettingsView screen(store.context(), toasts, dialogs);
    screen.show();
    DymoImportSheet* sheet = choose(screen, write(u"Ship.dymo"_s, file));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->summaryValue(u"Elements"_s)->text(), u"2 elements: 1 image, 1 qr code"_s);
    EXPECT_EQ(sheet->summaryValue(u"Not imported"_s)->text(), u"2 AddressObject, 1 LineObject"_s);
    // The model number matches the stored size, so this warning comes from the shape alone: 5.8 x
    // 3.8 is wider than high, while 4 x 6 is higher than wide.
    ASSERT_TRUE(sheet->warning());
    EXPECT_EQ(sheet->warning()->text(),
              u"The design is landscape but the label size is portrait. Elements may need repositioning."_s);

    sheet->importButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    const QList<LabelElement> elements =
        screen.designerSheet()->findChild<LabelDesignerView*>()->model().design().elements();
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(std::tuple(elements[0].x, elements[0].y, elements[0].width, elements[0].height),
              std::tuple(0.0, 0.0, 1.0, 1.0));
    EXPECT_EQ(elements[1].content, u"SN-42"_s);
}

TEST_F(DymoImportSheetTest, FilesOfOtherStockGetASizeMadeAndKeptOnCancel)
{
    LabelDesignsSettingsView screen(store.context(), toasts, dialogs);
    screen.show();

    // Stock the catalogue knows: a size from the catalogue.
    DymoImportSheet* sheet =
        choose(screen, write(u"Tag.v2.dymo"_s, DymoLabelFiles::label({}, u"Return Address 30330"_s, u"2"_s, u"0.75"_s)));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->nameField()->text(), u"Tag.v2"_s) << "only the last extension goes";
    // The new size joins the screen's live list with the next turn of the event loop.
    EXPECT_TRUE(waitUntil(
        [&] { return sheet->templatePicker()->currentText() == u"Dymo 30330 Return Address (2\" x 0.75\")"_s; }));
    // A summary row without anything to say is left out, and its lookup gives null. The element
    // count is different: it stays, with zero and nothing after the colon.
    EXPECT_FALSE(sheet->summaryValue(u"Images"_s));
    EXPECT_EQ(sheet->summaryValue(u"Elements"_s)->text(), u"0 elements: "_s);
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.importSheet(); }));

    // No model number: a custom size of the printable area, and no warning.
    sheet = choose(screen, write(u"Plain.dymo"_s, DymoLabelFiles::label({}, u"Plain"_s, u"2.25"_s, u"1.25"_s)));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(waitUntil([&] {
        return sheet->templatePicker()->currentText() == u"Custom 2.25\" \u00d7 1.25\" (2.25\" x 1.25\")"_s;
    }));
    // Without a number in the paper name there is no model to report and nothing to warn about.
    // The odd number further down differs in just this: it is detected, so failing to match it
    // brings the warning.
    EXPECT_FALSE(sheet->summaryValue(u"Detected model"_s));
    EXPECT_FALSE(sheet->warning());
    // Closing the window has to end the import as the cancel button does, including the model's
    // preview flag.
    screen.importSheet()->close();
    ASSERT_TRUE(waitUntil([&] { return !screen.importSheet(); }));
    EXPECT_FALSE(screen.model().dymoImport().showingImportPreview());

    // A number neither a size nor the catalogue knows: a custom size, with the warning.
    sheet = choose(screen, write(u"Odd.dymo"_s, DymoLabelFiles::label({}, u"Odd 77777"_s, u"1"_s, u"1"_s)));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->summaryValue(u"Detected model"_s)->text(), u"77777"_s);
    ASSERT_TRUE(sheet->warning());
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !screen.importSheet(); }));
    // All three sizes outlive their cancelled imports, while no design was stored. The names write
    // the measures with two decimals, so a file's "1" appears as "1.00".
    EXPECT_EQ(storedSizes(), (QStringList{u"Custom 1.00\" \u00d7 1.00\""_s, u"Custom 2.25\" \u00d7 1.25\""_s,
                                          u"Dymo 30330 Return Address"_s}));
    EXPECT_TRUE(store.context().fetch<QBLabelDesign>().value().isEmpty());
}

// A file whose printable area is larger than its stock goes on a size of
// its own, which the warning says while that size is chosen.
TEST_F(DymoImportSheetTest, AFileLargerThanItsStockKeepsItsOwnSizeAndTheWarningSaysSo)
{
    // The file's 2.04 inch width fits on this stock, but its 0.76 inch height exceeds 0.5. One
    // side too large is enough to give the file a size of its own.
    QBLabelTemplate* stock = size(u"Dymo 30299 Jewelry Label"_s, u"2.1875", u"0.5");
    LabelDesignsSettingsView screen(store.context(), toasts, dialogs);
    screen.show();
    DymoImportSheet* sheet =
        choose(screen, write(u"Rings.dymo"_s, DymoLabelFiles::label({}, u"Jewelry30299"_s, u"2.04"_s, u"0.76"_s)));
    ASSERT_TRUE(sheet);
    const QString own = u"Jewelry30299 2.04\" \u00d7 0.76\" (2.04\" x 0.76\")"_s;
    EXPECT_TRUE(waitUntil([&] { return sheet->templatePicker()->currentText() == own; }));
    ASSERT_TRUE(sheet->warning());
    EXPECT_EQ(sheet->warning()->text(), u"The file's printable area (2.04\" \u00d7 0.76\") is larger than a 30299 "
                                        u"label (2.1875\" \u00d7 0.5\"), so the design keeps the file's own size."_s);

    // Entries are found by their full text, so the test does not depend on where the new size is
    // sorted in. The warning follows the current choice: it goes with the stock and returns with
    // the file's own size.
    pick(sheet->templatePicker(), sheet->templatePicker()->findText(u"Dymo 30299 Jewelry Label (2.1875\" x 0.5\")"_s));
    EXPECT_FALSE(sheet->warning());
    pick(sheet->templatePicker(), sheet->templatePicker()->findText(own));
    EXPECT_TRUE(sheet->warning());
    sheet->importButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    const QBLabelDesign& design = screen.designerSheet()->findChild<LabelDesignerView*>()->model().design();
    EXPECT_NE(design.labelTemplate(), stock);
    EXPECT_EQ(design.labelTemplate()->heightInches(), *Decimal::fromString(u"0.76"));
}

TEST_F(DymoImportSheetTest, FailuresAreToastsAndLeaveNothingBehind)
{
    LabelDesignsSettingsView screen(store.context(), toasts, dialogs);
    screen.show();
    // Each row pairs a file with the exact message it must give. The second names known stock but
    // has no printable rectangle, so knowing the stock does not make up for it. The fourth has
    // sizes that are valid finite doubles and must still be refused. The last is balanced XML,
    // nested 256 levels deep, and is turned down like text that is no XML.
    const struct {
        QByteArray file;
        QString toast;
    } broken[] = {
        {"not a label at all", u"Dymo import failed: Could not parse .dymo file"_s},
        {DymoLabelFiles::labelWithRect({}, u"Address30252"_s, {}), u"Dymo import failed: No printable area found in .dymo file"_s},
        {"<?xml version=\"1.0\"?><DieCutLabel Version=\"8.0\" Units=\"twips\"><PaperName>30252 Address</PaperName>"
         "</DieCutLabel>",
         u"Dymo import failed: This .dymo file uses the older DYMO Label Software format, which cannot be imported."_s},
        {DymoLabelFiles::label({}, u"Address30252"_s, u"1e308"_s, u"1e308"_s),
         u"Dymo import failed: The label size in the file (1e+308 × 1e+308 in) is not usable."_s},
        {DymoLabelFiles::label(u"<N>"_s.repeated(256) + u"</N>"_s.repeated(256)),
         u"Dymo import failed: Could not parse .dymo file"_s},
    };
    for (const auto& file : broken) {
        EXPECT_FALSE(choose(screen, write(u"Broken.dymo"_s, file.file)));
        EXPECT_EQ(toast(), file.toast);
        EXPECT_EQ(toasts.currentToast()->icon, u"xmark.circle.fill"_s);
        EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Error);
    }
    EXPECT_TRUE(storedSizes().isEmpty()) << "no label size is stored for a file that cannot be read";
    EXPECT_TRUE(store.context().fetch<QBLabelDesign>().value().isEmpty());
    EXPECT_FALSE(choose(screen, folder.filePath(u"gone.dymo"_s)));
    EXPECT_EQ(toast(), u"Dymo import failed: No such file or directory"_s);

    // A size that cannot be saved opens no sheet and is not left to the autosave.
    StoreFiles::failWrites(store.path(), u"QBLabelTemplate"_s);
    // No size is stored yet, so this file needs a new one, and saving that is what fails. The
    // context must be without changes afterwards, or a later save would write the rejected size
    // after all.
    EXPECT_FALSE(choose(screen, write(u"Box.dymo"_s, boxLabel())));
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_FALSE(store.context().hasChanges());
    StoreFiles::allowWrites(store.path(), u"QBLabelTemplate"_s);

    // A design that cannot be saved keeps the sheet and its input, and leaves no pictures behind.
    DymoImportSheet* sheet = choose(screen, write(u"Box.dymo"_s, boxLabel()));
    ASSERT_TRUE(sheet);
    // Writes to the designs are blocked only after the sheet is open, so the size is saved and the
    // failure hits the import step itself.
    StoreFiles::failWrites(store.path(), u"QBLabelDesign"_s);
    sheet->importButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_TRUE(screen.importSheet());
    EXPECT_FALSE(screen.designerSheet());
    EXPECT_EQ(sheet->nameField()->text(), u"Box"_s);
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_TRUE(store.context().fetch<QBLabelImage>().value().isEmpty());

    StoreFiles::allowWrites(store.path(), u"QBLabelDesign"_s);
    // The same sheet is used again without typing anything. Two images, and not four, show that
    // the failed attempt left none of its own.
    sheet->importButton()->click();
    ASSERT_TRUE(screen.designerSheet());
    EXPECT_EQ(store.context().fetch<QBLabelImage>().value().size(), 2);
}
