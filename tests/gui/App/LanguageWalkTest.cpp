#include "GuiTestSupport.h"
#include "PaintedText.h"
#include "ScreenWalk.h"
#include "TempStore.h"

#include "Models/QBComponentField.h"
#include "Services/TranslationManager.h"
#include "Views/Settings/Labels/LabelPreviewThumbnail.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Names, codes and example addresses that read the same in every language.
const QSet<QString> kSameInEveryLanguage{
    u"Quenbridge"_s, u"SKU"_s, u"CSV"_s, u"BOM"_s, u"COGS"_s, u"PDF"_s, u"USD"_s, u"Shopify"_s, u"Square"_s,
    u"Google Sheets"_s, u"Resend"_s, u"Dymo"_s, u"Supabase"_s, u"Code 128"_s, u"UPC-A"_s, u"EAN-13"_s, u"QR"_s,
    u"you@example.com"_s,
    // The host suffix beside the Shopify shop's label.
    u".myshopify.com"_s,
    // The sync log's filters: integrations and device types as the backend names them.
    u"Cloud"_s, u"Sheets"_s, u"macOS"_s, u"Linux"_s, u"iPad"_s, u"web"_s,
};

// What a fresh store holds and the screens show as the user's own data, in
// the words it was stored with: the component fields every shop starts with
// and the business name a profile has until the user names it.
QSet<QString> storedData()
{
    QSet<QString> data{u"My Business"_s};
    for (const auto& field : QBComponentField::defaultFields())
        data.insert(field->name());
    return data;
}

// The catalogue's sources whose translation into the language is the source
// itself ("Status" in German): those may show as they are, in capitals too
// ("VERSION"), so they are kept case-folded.
QSet<QString> keptAsTheyAre(const QString& code)
{
    QFile file(QStringLiteral(QUENBRIDGE_SOURCE_DIR "/../translations/quenbridge_%1.ts").arg(code));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QSet<QString> kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        // A text with a count holds its forms as child elements.
        else if (xml.name() == u"translation" && xml.readElementText(QXmlStreamReader::IncludeChildElements) == source)
            kept.insert(source.toCaseFolded());
    }
    return kept;
}

// A text a user reads in English: a word of three Latin letters or more.
bool readsAsEnglish(const QString& text)
{
    static const QRegularExpression word(u"[A-Za-z]{3,}"_s);
    return word.match(text).hasMatch();
}

// Texts that are wider than their widget and drawn centred, so both ends are cut.
QStringList cutAtBothEnds(QWidget* screen)
{
    QStringList cut;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() < 8)
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap() || label->textFormat() == Qt::RichText || label->text().contains(u'\n')
                || !(label->alignment() & Qt::AlignHCenter))
                continue;
            if (metrics.horizontalAdvance(label->text()) > label->contentsRect().width() + 1
                && PaintedText::of(label).contains(label->text()))
                cut.append(label->text());
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            const QStringList painted = PaintedText::of(header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString title =
                    header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
                const int room = header->sectionSize(section) - 8;
                if (!title.isEmpty() && metrics.horizontalAdvance(title) > room && painted.contains(title))
                    cut.append(title);
            }
        }
    }
    return cut;
}

class LanguageWalkTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        AppLanguages::setting().remove();
        translations.install();
    }

    // Every text each screen paints at 1200 × 800, by screen, but for the
    // contents of label designs: a design's preview shows the texts the label
    // prints, as the design stores them, whatever the interface language.
    QHash<QString, QSet<QString>> paintedTexts(AppLanguage language, QStringList* cut = nullptr)
    {
        translations.setLanguage(language);
        QHash<QString, QSet<QString>> texts;
        for (const auto& [name, build] : ScreenWalk::screens(selection)) {
            std::unique_ptr<QWidget> screen(build(store.context()));
            screen->resize(1200, 800);
            screen->show();
            QTest::qWait(1);
            const QStringList painted = PaintedText::of(screen.get());
            QSet<QString> shown(painted.cbegin(), painted.cend());
            for (QWidget* preview : screen->findChildren<LabelPreviewThumbnail*>()) {
                for (const QString& printed : PaintedText::of(preview))
                    shown.remove(printed);
            }
            texts.insert(name, shown);
            if (cut) {
                for (const QString& text : cutAtBothEnds(screen.get()))
                    cut->append(name + u": "_s + text);
            }
        }
        return texts;
    }

    TranslationManager translations;
    TempStore store;
    DestinationSelection selection;
};

} // namespace

TEST_F(LanguageWalkTest, GermanAndJapaneseScreensShowNoEnglishAndCutNoTextAtBothEnds)
{
    const QHash<QString, QSet<QString>> english = paintedTexts(AppLanguage::English);
    const QSet<QString> data = storedData();
    for (const AppLanguage language : {AppLanguage::German, AppLanguage::Japanese}) {
        const QString code = AppLanguages::raw(language);
        const QSet<QString> kept = keptAsTheyAre(code);
        QStringList cut;
        const QHash<QString, QSet<QString>> shown = paintedTexts(language, &cut);
        QStringList leaked;
        for (auto screen = shown.cbegin(); screen != shown.cend(); ++screen) {
            for (const QString& text : screen.value()) {
                const QString bare = text.trimmed();
                if (english.value(screen.key()).contains(text) && readsAsEnglish(bare) && !kept.contains(bare.toCaseFolded())
                    && !kSameInEveryLanguage.contains(bare) && !data.contains(bare))
                    leaked.append(screen.key() + u": "_s + text);
            }
        }
        leaked.sort();
        EXPECT_TRUE(leaked.isEmpty()) << code.toStdString() << " shows English:\n"
                                      << leaked.join(u'\n').toStdString();
        EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << " cuts at both ends:\n" << cut.join(u'\n').toStdString();
    }
}
