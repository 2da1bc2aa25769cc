/*
 * Holds the table of label sizes and looks them up by model number. The table is converted to
 * strings and exact decimals on first use and then shared by every lookup.
 */
#include "Models/TargetSize.h"

QString TargetSize::dimLabel() const
{
    return widthInches.toString() + u"\" \u00D7 " + heightInches.toString() + u'"';
}

const QHash<QString, TargetSize>& targetSizes()
{
    // A hash keeps no row order, so callers that list the sizes must sort them themselves.
    static const QHash<QString, TargetSize> sizes = [] {
        struct Row {
            const char16_t* model;
            const char16_t* name;
            const char16_t* width;
            const char16_t* height;
        };
        static constexpr Row rows[] = {
            {u"30332", u"Square 1\u00D71", u"1", u"1"},
            {u"30333", u"Small Dual 1\u00D70.5", u"1", u"0.5"},
            {u"30334", u"Medium 2.25\u00D71.25", u"2.25", u"1.25"},
            {u"30336", u"Small 2.125\u00D71", u"2.125", u"1"},
            {u"30252", u"Address 3.5\u00D71.125", u"3.5", u"1.125"},
            {u"30346", u"Library 3.4375\u00D70.5", u"3.4375", u"0.5"},
            {u"30258", u"Disk 2.75\u00D72.125", u"2.75", u"2.125"},
            {u"30256", u"Shipping 4\u00D72.3125", u"4", u"2.3125"},
            {u"30373", u"Price Tag 2\u00D70.875", u"2", u"0.875"},
            {u"30299", u"Jewelry 2.1875\u00D70.5", u"2.1875", u"0.5"},
            {u"1744907", u"4XL 4\u00D76", u"4", u"6"},
        };
        QHash<QString, TargetSize> byModel;
        for (const Row& row : rows) {
            const QString model = QString::fromUtf16(row.model);
            // Width and height are dereferenced without a check, so each literal in the rows must
            // be a valid decimal. A repeated model number would replace the earlier row.
            byModel.insert(model, {model, QString::fromUtf16(row.name), *Decimal::fromString(row.width),
                                  *Decimal::fromString(row.height)});
        }
        return byModel;
    }();
    return sizes;
}

// Returns a copy, so the caller holds nothing inside the shared table.
std::optional<TargetSize> targetSize(const QString& model)
{
    const auto found = targetSizes().constFind(model);
    if (found == targetSizes().constEnd())
        return std::nullopt;
    return *found;
}
