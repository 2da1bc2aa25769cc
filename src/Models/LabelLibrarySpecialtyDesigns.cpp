/*
 * Lays out small labels for cables, components, dates and serial numbers, several with just one to
 * four texts. As elsewhere in the library, each method pairs one constant table with layout() and
 * keeps no state between calls. The smaller sizes drop fields instead of squeezing them in, so the
 * same concept can show different data on different models.
 */
#include "Models/LabelLibraryDesigns.h"

// Laid out for 30299 only; any other model gives no list.
std::optional<QList<LabelElement>> LabelLibraryDesigns::cableTag(QStringView model)
{
    using enum LabelElementType;
    // Two columns by two rows: the columns span 0.03 to 0.58 and 0.6 to 0.97, the rows 0.05 to 0.5
    // and 0.55 to 0.95. The gaps keep neighbours apart, so widen a box only into its own gap.
    static constexpr Row rows[] = {
        {u"30299", Text, u"{{item_name}}", 0.03, 0.05, 0.55, 0.45, 7, u"bold", u"leading"},
        {u"30299", Text, u"{{item_sku}}", 0.6, 0.05, 0.37, 0.45, 6, u"regular", u"trailing"},
        {u"30299", Text, u"{{location}}", 0.03, 0.55, 0.55, 0.4, 6, u"regular", u"leading"},
        {u"30299", Text, u"{{date_today}}", 0.6, 0.55, 0.37, 0.4, 5, u"regular", u"trailing"},
    };
    return layout(model, rows);
}

// Name and SKU appear on each of the four sizes, but the category is missing on 30333, the
// quantity on 30333 and 30346, and the location on all but 30336.
std::optional<QList<LabelElement>> LabelLibraryDesigns::componentLabel(QStringView model)
{
    using enum LabelElementType;
    // 30346 sets its three texts side by side, each 0.9 high: 0.02 to 0.42, 0.44 to 0.69 and 0.72
    // to 0.98. The other sizes with more than two texts stack them in rows.
    static constexpr Row rows[] = {
        {u"30333", Text, u"{{item_name}}", 0.05, 0.1, 0.55, 0.8, 7, u"bold", u"leading"},
        {u"30333", Text, u"{{item_sku}}", 0.62, 0.1, 0.35, 0.8, 6, u"regular", u"trailing"},
        {u"30336", Text, u"{{item_name}}", 0.05, 0.05, 0.9, 0.3, 9, u"bold", u"leading"},
        {u"30336", Text, u"{{item_sku}}", 0.05, 0.38, 0.45, 0.25, 7, u"regular", u"leading"},
        {u"30336", Text, u"{{category}}", 0.5, 0.38, 0.45, 0.25, 7, u"regular", u"trailing"},
        {u"30336", Text, u"Qty: {{quantity}}", 0.05, 0.66, 0.45, 0.28, 7, u"regular", u"leading"},
        {u"30336", Text, u"{{location}}", 0.5, 0.66, 0.45, 0.28, 7, u"regular", u"trailing"},
        {u"30346", Text, u"{{item_name}}", 0.02, 0.05, 0.4, 0.9, 7, u"bold", u"leading"},
        {u"30346", Text, u"{{item_sku}}", 0.44, 0.05, 0.25, 0.9, 6, u"regular", u"center"},
        {u"30346", Text, u"{{category}}", 0.72, 0.05, 0.26, 0.9, 6, u"regular", u"trailing"},
        {u"30299", Text, u"{{item_name}}", 0.03, 0.05, 0.5, 0.45, 7, u"bold", u"leading"},
        {u"30299", Text, u"{{item_sku}}", 0.55, 0.05, 0.42, 0.45, 6, u"regular", u"trailing"},
        {u"30299", Text, u"{{category}}", 0.03, 0.55, 0.5, 0.4, 6, u"regular", u"leading"},
        {u"30299", Text, u"Qty: {{quantity}}", 0.55, 0.55, 0.42, 0.4, 6, u"regular", u"trailing"},
    };
    return layout(model, rows);
}

// 30333 holds the date alone, in a box 0.8 high; 30332 halves the height to fit the item's name
// below it.
std::optional<QList<LabelElement>> LabelLibraryDesigns::dateSticker(QStringView model)
{
    using enum LabelElementType;
    static constexpr Row rows[] = {
        {u"30332", Text, u"{{date_today}}", 0.05, 0.05, 0.9, 0.45, 10, u"bold", u"center"},
        {u"30332", Text, u"{{item_name}}", 0.05, 0.55, 0.9, 0.4, 7, u"regular", u"center"},
        {u"30333", Text, u"{{date_today}}", 0.05, 0.1, 0.9, 0.8, 8, u"bold", u"center"},
    };
    return layout(model, rows);
}

// The barcodes on 30334 and 30252 hold the bare {{serial_number}}, while the text beside or above
// them reads "S/N: {{serial_number}}". Keep the prefix out of the barcode, or a scan would return
// it as part of the number.
std::optional<QList<LabelElement>> LabelLibraryDesigns::serialTag(QStringView model)
{
    using enum LabelElementType;
    // On 30252 the serial text starts at 0.35 and the barcode at 0.3, but both end at 0.65, clear
    // of the bottom row at 0.72.
    static constexpr Row rows[] = {
        {u"30332", Text, u"{{serial_number}}", 0.05, 0.05, 0.9, 0.4, 9, u"bold", u"center"},
        {u"30332", Text, u"{{item_name}}", 0.05, 0.5, 0.9, 0.2, 6, u"regular", u"center"},
        {u"30332", Text, u"{{date_today}}", 0.05, 0.75, 0.9, 0.2, 6, u"regular", u"center"},
        {u"30333", Text, u"{{serial_number}}", 0.05, 0.1, 0.9, 0.8, 7, u"bold", u"center"},
        {u"30334", Text, u"{{item_name}}", 0.05, 0.03, 0.9, 0.2, 9, u"bold", u"leading"},
        {u"30334", Text, u"S/N: {{serial_number}}", 0.05, 0.25, 0.9, 0.22, 10, u"bold", u"leading"},
        {u"30334", Barcode, u"{{serial_number}}", 0.15, 0.5, 0.7, 0.2, 22, u"regular", u"leading"},
        {u"30334", Text, u"{{item_sku}}", 0.05, 0.75, 0.45, 0.2, 7, u"regular", u"leading"},
        {u"30334", Text, u"{{date_today}}", 0.5, 0.75, 0.45, 0.2, 7, u"regular", u"trailing"},
        {u"30336", Text, u"{{item_name}}", 0.05, 0.05, 0.9, 0.25, 8, u"bold", u"leading"},
        {u"30336", Text, u"S/N: {{serial_number}}", 0.05, 0.33, 0.9, 0.25, 9, u"bold", u"leading"},
        {u"30336", Text, u"{{item_sku}}", 0.05, 0.62, 0.45, 0.3, 7, u"regular", u"leading"},
        {u"30336", Text, u"{{date_today}}", 0.5, 0.62, 0.45, 0.3, 7, u"regular", u"trailing"},
        {u"30252", Text, u"{{item_name}}", 0.03, 0.05, 0.5, 0.3, 10, u"bold", u"leading"},
        {u"30252", Text, u"{{item_sku}}", 0.55, 0.05, 0.42, 0.22, 8, u"regular", u"trailing"},
        {u"30252", Text, u"S/N: {{serial_number}}", 0.03, 0.35, 0.5, 0.3, 10, u"bold", u"leading"},
        {u"30252", Barcode, u"{{serial_number}}", 0.55, 0.3, 0.42, 0.35, 22, u"regular", u"leading"},
        {u"30252", Text, u"{{business_name}}", 0.03, 0.72, 0.5, 0.2, 7, u"regular", u"leading"},
        {u"30252", Text, u"{{date_today}}", 0.55, 0.72, 0.42, 0.2, 7, u"regular", u"trailing"},
        {u"30299", Text, u"{{serial_number}}", 0.03, 0.05, 0.5, 0.45, 7, u"bold", u"leading"},
        {u"30299", Text, u"{{item_sku}}", 0.55, 0.05, 0.42, 0.45, 6, u"regular", u"trailing"},
        {u"30299", Text, u"{{item_name}}", 0.03, 0.55, 0.94, 0.4, 6, u"regular", u"leading"},
    };
    return layout(model, rows);
}
