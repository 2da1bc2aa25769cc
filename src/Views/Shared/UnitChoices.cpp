/*
 * Supplies the standard units and the texts the forms derive from a chosen or custom unit.
 */
#include "Views/Shared/UnitChoices.h"

#include "Platform/Graphemes.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace UnitChoices {

const QStringList& standardUnits()
{
    // Built once on first use; the returned reference stays good for later calls.
    static const QStringList units{
        u"ea"_s, u"box"_s, u"bag"_s, u"case"_s, u"roll"_s, u"spool"_s, u"pack"_s,
        u"pair"_s, u"set"_s, u"ft"_s, u"m"_s, u"lb"_s, u"kg"_s, u"oz"_s,
    };
    return units;
}

QString effectiveUnit(const QString& unitOfMeasure, const QString& customUnit)
{
    return unitOfMeasure == kCustomMarker ? customUnit : unitOfMeasure;
}

QString unitsPerLabel(const QString& unit)
{
    // The unit goes in after translation, so a translation can put %1 where its grammar needs it.
    return QCoreApplication::translate("UnitChoices", "Units Per %1").arg(capitalizedWords(unit));
}

QString capitalizedWords(const QString& text)
{
    QString result;
    QString word;
    const auto flush = [&] {
        result += Graphemes::leading(word, 1).toUpper() + Graphemes::afterFirst(word).toLower();
        word.clear();
    };
    for (const QChar character : text) {
        // Each space ends a word and is copied as it is, so runs of spaces and tabs keep their
        // length.
        if (character.isSpace()) {
            flush();
            result += character;
        } else {
            word += character;
        }
    }
    // The last word has no space after it; without this call "box" would give an empty text.
    flush();
    return result;
}

}
