/*
 * Checks small widgets used across the program: the page header, the icon button, the empty state
 * and the symbol drawings. Lookups that need no window are compared with tables of cases, while
 * the header is tested by editing a stored record and waiting for the view to follow. One test
 * reads the program's own sources and looks up each symbol name quoted there, so a change far from
 * these widgets can make it fail.
 */
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Models/QBBusinessSettings.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/EmptyStateView.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/PageHeader.h"
#include "Views/Shared/PageHeaderModel.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

using namespace GuiTestSupport;
using namespace Qt::StringLiterals;

namespace {

struct NameCase {
    QString stored;
    QString shown;
};

struct LabelCase {
    QString icon;
    QString label;
};

} // namespace

TEST(PageHeader, ShowsTheProductNameUntilTheBusinessIsNamed)
{
    // Just the missing name and the exact default "My Business" give way to the product name. The
    // comparison minds the case and nothing is trimmed, so three spaces are shown as they are.
    const std::vector<NameCase> cases{
        {QString(), QStringLiteral("Quenbridge")},
        {QStringLiteral("My Business"), QStringLiteral("Quenbridge")},
        {QStringLiteral("my business"), QStringLiteral("my business")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QStringLiteral(" Fuzz Works "), QStringLiteral(" Fuzz Works ")},
    };
    for (const NameCase& entry : cases)
        EXPECT_EQ(PageHeaderModel::displayedBusinessName(entry.stored), entry.shown) << entry.stored.toStdString();
}

TEST(PageHeader, FollowsTheBusinessProfileAsItIsEdited)
{
    TempStore store;
    PageHeader header(QStringLiteral("Inventory"), store.context());
    EXPECT_EQ(header.businessName(), u"Quenbridge");
    EXPECT_EQ(header.title(), u"Inventory");

    // A profile that has not been given a name must leave the product name standing.
    auto* profile = store.context().create<QBBusinessSettings>();
    ASSERT_TRUE(store.context().save().ok());
    QCoreApplication::processEvents();
    EXPECT_EQ(header.businessName(), u"Quenbridge");

    // The edit is not saved: changing the record is enough for the header to follow. It does so
    // through the event loop, hence the wait.
    profile->setBusinessName(QStringLiteral("Fuzz Works"));
    ASSERT_TRUE(waitUntil([&] { return header.businessName() == u"Fuzz Works"; }));

    // With the profile gone the header has to fall back to the product name rather than keep the
    // last one it showed.
    profile->markDeleted();
    ASSERT_TRUE(waitUntil([&] { return header.businessName() == u"Quenbridge"; }));
}

TEST(PageHeader, DrawsTheBusinessNameInTheAccentColour)
{
    TempStore store;
    PageHeader header(QStringLiteral("Customers"), store.context());
    // Found by its object name, so renaming the label in the header breaks this lookup.
    const auto* name = header.findChild<QLabel*>(QStringLiteral("pageHeaderBusinessName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->palette().color(QPalette::WindowText), AppTheme::accent());
    // A monospaced font can be asked for by pitch or by style hint, and either will do.
    EXPECT_TRUE(name->font().fixedPitch() || name->font().styleHint() == QFont::Monospace);
}

TEST(IconActionButton, DefaultLabelsComeFromTheTableElseFromTheName)
{
    // The first three come from the table. Otherwise the name is taken apart at its dots, "fill"
    // is dropped wherever it stands and the first letter is raised, so "doc.fill.badge.plus" reads
    // "Doc badge plus". The table needs the whole name: "square.and.arrow.up" is in it, while
    // "square.and.arrow.down" gets a computed label.
    const std::vector<LabelCase> cases{
        {QStringLiteral("pencil"), QStringLiteral("Edit")},
        {QStringLiteral("barcode.viewfinder"), QStringLiteral("Scan")},
        {QStringLiteral("square.and.arrow.up"), QStringLiteral("Share")},
        {QStringLiteral("pencil.circle.fill"), QStringLiteral("Pencil circle")},
        {QStringLiteral("trash.fill"), QStringLiteral("Trash")},
        {QStringLiteral("square.and.arrow.down"), QStringLiteral("Square and arrow down")},
        {QStringLiteral("doc.fill.badge.plus"), QStringLiteral("Doc badge plus")},
        {QString(), QString()},
    };
    for (const LabelCase& entry : cases)
        EXPECT_EQ(IconActionButton::defaultLabel(entry.icon), entry.label) << entry.icon.toStdString();
}

TEST(IconActionButton, AnExplicitLabelReplacesTheDefault)
{
    IconActionButton computed(QStringLiteral("pencil"));
    EXPECT_EQ(computed.accessibleName(), u"Edit");
    EXPECT_FALSE(computed.toolButtonStyle() == Qt::ToolButtonTextOnly);
    // The label is not drawn on the button; it reaches the user through the accessible name.
    EXPECT_TRUE(computed.text().isEmpty());

    IconActionButton labelled(QStringLiteral("pencil"), QStringLiteral("Delete"), AppTheme::danger());
    EXPECT_EQ(labelled.accessibleName(), u"Delete");
    const QImage drawn = labelled.icon().pixmap(16, 16).toImage();
    // Compares the colour without its alpha, which smoothing at the edges of the drawing may
    // lower.
    EXPECT_EQ(inkColor(drawn, Qt::transparent).rgb(), AppTheme::danger().rgb());
}

TEST(EmptyStateView, OffersAButtonOnlyWithBothTitleAndAction)
{
    int calls = 0;
    EmptyStateView noAction(QStringLiteral("shippingbox.fill"), QStringLiteral("No Items"),
                            QStringLiteral("Add your first item."), QStringLiteral("Add Item"));
    // With half of the pair missing there is no button at all, not a disabled one, so callers have
    // to expect null here.
    EXPECT_EQ(noAction.actionButton(), nullptr);
    EmptyStateView noTitle(QStringLiteral("shippingbox.fill"), QStringLiteral("No Items"),
                           QStringLiteral("Add your first item."), std::nullopt, [&] { ++calls; });
    EXPECT_EQ(noTitle.actionButton(), nullptr);

    EmptyStateView both(QStringLiteral("shippingbox.fill"), QStringLiteral("No Items"),
                        QStringLiteral("Add your first item."), QStringLiteral("Add Item"), [&] { ++calls; });
    ASSERT_NE(both.actionButton(), nullptr);
    EXPECT_EQ(both.actionButton()->text(), u"Add Item");
    both.actionButton()->click();
    EXPECT_EQ(calls, 1);
}

TEST(EmptyStateView, WrapsALongMessageWithinItsWidth)
{
    EmptyStateView view(QStringLiteral("person.2.fill"), QStringLiteral("No Customers"),
                        QStringLiteral("Customers you add, or import from a CSV file, appear here with their "
                                       "work orders, serialized units and production orders."));
    // Gives the message a page to be centred in, so that its width is limited by its own maximum
    // and not by the window.
    view.resize(800, 600);
    view.show();
    const auto* message = view.findChild<QLabel*>(QStringLiteral("emptyStateMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_LE(message->width(), EmptyStateView::kMessageWidth);
    // Taller than two lines of its font, so the text was wrapped and not cut off at the width.
    EXPECT_GT(message->height(), message->fontMetrics().height() * 2);
    // Both centres are taken in the view's coordinates, with 2 pixels left for rounding.
    EXPECT_NEAR(message->mapTo(&view, message->rect().center()).x(), view.width() / 2, 2);
}

TEST(SymbolImage, EveryNamedSymbolHasItsOwnDrawing)
{
    // Counts the pixels with any ink, however faint, to tell a drawing from a blank image.
    const auto covered = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
        return count;
    };
    // An unknown name yields this drawing, so another symbol that looks the same would have none
    // of its own.
    const QPixmap fallback = SymbolImage::pixmap(SymbolImage::fallbackName(), Qt::black, 24);
    for (const QString& name : SymbolImage::names()) {
        const QImage image = SymbolImage::pixmap(name, Qt::black, 24).toImage();
        // Out of 24 x 24 = 576 pixels, a low bar that thin outlines still pass.
        EXPECT_GT(covered(image), 20) << name.toStdString();
        if (name != SymbolImage::fallbackName()) {
            EXPECT_NE(image, fallback.toImage()) << name.toStdString();
        }
    }
    EXPECT_FALSE(SymbolImage::contains(QStringLiteral("not.a.symbol")));
    EXPECT_EQ(SymbolImage::pixmap(QStringLiteral("not.a.symbol"), Qt::black, 24).toImage(), fallback.toImage());
}

TEST(SymbolImage, EveryNameTheSourcesAskForIsBundled)
{
    // A symbol name is a text of dotted lower-case words ("doc.on.doc"); a
    // single word ("eye") counts where its line speaks of a symbol or icon.
    static const QRegularExpression quoted(uR"re("([a-z][a-z0-9]*(?:\.[a-z0-9]+)*)")re"_s);
    // Tested against the whole line, so a comment that mentions an icon is enough to make a single
    // quoted word on that line count.
    static const QRegularExpression symbolLine(u"symbol|icon"_s, QRegularExpression::CaseInsensitiveOption);
    // Dotted texts of the sources that name no symbol: the store's file, a
    // desktop settings namespace, the developer settings' keys, the Sheets
    // API's field mask, the Shopify shop-host suffix, the spreadsheets' web
    // host, and the property that holds a symbol name.
    const QSet<QString> notSymbols{u"default.store"_s,       u"org.freedesktop.appearance"_s,
                                   u"dev.backend.url"_s,     u"dev.google"_s,                 u"dev.square.production"_s,
                                   u"dev.square.sandbox"_s,  u"dev.square.environment"_s,     u"dev.shopify"_s,
                                   u"sheets.properties.title"_s, u"myshopify.com"_s,
                                   u"docs.google.com"_s,     u"symbol"_s};
    QStringList missing;
    int names = 0;
    // The directory is set by the build. Its subdirectories are read too, and both sources and
    // headers count.
    QDirIterator files(QStringLiteral(QUENBRIDGE_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
        int lineNumber = 0;
        while (!file.atEnd()) {
            // Read line by line, because the word test needs the surrounding line and a miss is
            // reported with its line number.
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            // A lower-case header in quotes, such as "name.h", has the same shape as a dotted
            // symbol name.
            if (line.trimmed().startsWith(u"#include"))
                continue;
            for (const QRegularExpressionMatch& match : quoted.globalMatch(line)) {
                const QString name = match.captured(1);
                // The exceptions have to name "symbol" itself: the quoted word makes its own line
                // pass the word test.
                if (notSymbols.contains(name) || (!name.contains(u'.') && !symbolLine.match(line).hasMatch()))
                    continue;
                ++names;
                // Misses are gathered rather than failed on the spot, so one run lists them all
                // with file and line.
                if (!SymbolImage::contains(name))
                    missing.append(u"%1:%2 %3"_s.arg(file.fileName()).arg(lineNumber).arg(name));
            }
        }
    }
    // Counts every use, repeats included. Without this bound a wrong directory would yield no
    // names, and the check for missing ones would pass without having looked at anything.
    EXPECT_GT(names, 100) << "the sources were read";
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

TEST(SymbolImage, DrawsInTheColourAsked)
{
    const QImage drawn = SymbolImage::pixmap(QStringLiteral("checkmark.circle.fill"), AppTheme::success(), 32).toImage();
    EXPECT_EQ(drawn.size(), QSize(32, 32));
    // The point at the middle near the top lies inside the filled circle and clear of the
    // checkmark, while the corner lies outside the circle and has to stay transparent.
    EXPECT_EQ(drawn.pixelColor(16, 3).rgb(), AppTheme::success().rgb());
    EXPECT_EQ(drawn.pixelColor(0, 0).alpha(), 0);
}
