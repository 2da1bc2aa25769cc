#include "Views/Settings/Labels/LabelLibraryTexts.h"

#include "Models/LibraryDesignDef.h"

#include <QCoreApplication>

namespace {

constexpr char kLibraryContext[] = "LabelLibraryTexts";

// Listed for the translation catalogue; looked up by their English text.
[[maybe_unused]] constexpr const char* kLibraryNames[] = {
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Inventory"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Warehouse"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Repair"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Shipping"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Specialty"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Price Tag"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Inventory Tag"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Shelf Label"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Small Price Sticker"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "QR Asset Tag"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Bin Tag"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Shelf Edge Price"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Large Bin Label"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Storage Location"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Repair Tag"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Repair Intake"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Customer Pickup"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Shipping Label"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Packing Slip"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Box Label"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Return Label"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Cable Tag"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Component Label"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Date Sticker"),
    QT_TRANSLATE_NOOP("LabelLibraryTexts", "Serial Tag"),
};

QString translatedLibraryName(const QString& english)
{
    return QCoreApplication::translate(kLibraryContext, english.toUtf8().constData());
}

}

namespace LabelLibraryTexts {

QString categoryTitle(LabelLibraryCategory category)
{
    return translatedLibraryName(kLabelLibraryCategories.raw(category));
}

QString conceptTitle(const QString& conceptName)
{
    return translatedLibraryName(conceptName);
}

QString shownName(const LibraryDesignDef& definition)
{
    return QCoreApplication::translate(kLibraryContext, "%1 (%2)", "concept name, label model number")
        .arg(conceptTitle(definition.conceptName), definition.templateModel);
}

}
