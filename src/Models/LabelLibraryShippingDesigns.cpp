/*
 * Lays out the labels for parcels: address label, packing slip, box label and return label. Each
 * method holds its own constant table, in which the rows of one size stand together, and hands it
 * with the model to layout() to get fresh elements. No method uses another's table, so a change to
 * one label leaves the others as they are, and wording or boxes that should stay alike must be
 * edited in each. The texts carry tokens for the customer, the item and the business, to be filled
 * in later.
 */
#include "Models/LabelLibraryDesigns.h"

// The recipient is shown by {{customer_name}} alone. 1744907 puts a separate "SHIP TO:" heading
// above the name and encloses the block between two lines, at 0.09 and 0.28 of the height; 30256
// has no heading and sets the name straight below its one line. The barcode holds {{barcode}},
// while the SKU is printed as text, so the two may differ.
std::optional<QList<LabelElement>> LabelLibraryDesigns::shippingLabel(QStringView model)
{
    using enum LabelElementType;
    // Vertical positions are absolute, not stacked: each row's y has to clear the y plus height of
    // the row above. On 30256 the barcode starts at 0.6 and is 0.2 high, so it ends at 0.8 and the
    // date can start at 0.84. Making a box taller does not move the rows below it; their y values
    // must be changed by hand.
    static constexpr Row rows[] = {
        {u"30256", Text, u"{{business_name}}", 0.05, 0.03, 0.9, 0.1, 10, u"bold", u"center"},
        {u"30256", Line, nullptr, 0.05, 0.14, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30256", Text, u"{{customer_name}}", 0.05, 0.17, 0.9, 0.12, 11, u"bold", u"leading"},
        {u"30256", Text, u"{{item_name}}", 0.05, 0.32, 0.9, 0.1, 9, u"regular", u"leading"},
        {u"30256", Text, u"SKU: {{item_sku}}", 0.05, 0.45, 0.45, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"Qty: {{quantity}}", 0.5, 0.45, 0.45, 0.1, 8, u"regular", u"trailing"},
        {u"30256", Barcode, u"{{barcode}}", 0.15, 0.6, 0.7, 0.2, 26, u"regular", u"leading"},
        {u"30256", Text, u"{{date_today}}", 0.05, 0.84, 0.9, 0.1, 7, u"regular", u"center"},
        {u"1744907", Text, u"{{business_name}}", 0.05, 0.02, 0.9, 0.06, 12, u"bold", u"center"},
        {u"1744907", Line, nullptr, 0.05, 0.09, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"SHIP TO:", 0.05, 0.12, 0.9, 0.06, 10, u"bold", u"leading"},
        {u"1744907", Text, u"{{customer_name}}", 0.05, 0.19, 0.9, 0.07, 14, u"bold", u"leading"},
        {u"1744907", Line, nullptr, 0.05, 0.28, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"{{item_name}}", 0.05, 0.3, 0.6, 0.05, 10, u"regular", u"leading"},
        {u"1744907", Text, u"Qty: {{quantity}}", 0.65, 0.3, 0.3, 0.05, 10, u"regular", u"trailing"},
        {u"1744907", Text, u"SKU: {{item_sku}}", 0.05, 0.37, 0.5, 0.05, 9, u"regular", u"leading"},
        {u"1744907", Barcode, u"{{barcode}}", 0.1, 0.46, 0.8, 0.15, 32, u"regular", u"leading"},
        {u"1744907", Text, u"{{date_today}}", 0.05, 0.65, 0.9, 0.04, 8, u"regular", u"center"},
    };
    // A model such as "30252" has no row in this table and therefore gives no list, although the
    // packing slip and the return label do lay it out.
    return layout(model, rows);
}

// The content grows with the size. 30252 has six texts and neither lines nor a barcode; 30256 adds
// the barcode, the sale price and the business name; 1744907 adds the category and the description
// as well. The customer is marked "Ship To:" only on 1744907, inside the same text as the name, so
// that both share one box and one font.
std::optional<QList<LabelElement>> LabelLibraryDesigns::packingSlip(QStringView model)
{
    using enum LabelElementType;
    // Three texts on one line use leading, center and trailing alignment to stay apart. On 1744907
    // the SKU spans 0.05 to 0.45, the category 0.45 to 0.7 and the price 0.7 to 0.95, so the boxes
    // meet exactly and leave the same 0.05 margin at both sides. A fixed word such as "Qty: " is
    // part of the content and takes up width along with the value.
    static constexpr Row rows[] = {
        {u"30252", Text, u"PACKING SLIP", 0.03, 0.05, 0.55, 0.3, 9, u"bold", u"leading"},
        {u"30252", Text, u"{{date_today}}", 0.6, 0.05, 0.37, 0.2, 7, u"regular", u"trailing"},
        {u"30252", Text, u"{{item_name}}", 0.03, 0.35, 0.94, 0.22, 9, u"regular", u"leading"},
        {u"30252", Text, u"{{item_sku}}", 0.03, 0.6, 0.35, 0.18, 7, u"regular", u"leading"},
        {u"30252", Text, u"Qty: {{quantity}}", 0.4, 0.6, 0.25, 0.18, 8, u"bold", u"center"},
        {u"30252", Text, u"{{customer_name}}", 0.7, 0.6, 0.27, 0.18, 7, u"regular", u"trailing"},
        {u"30256", Text, u"PACKING SLIP", 0.05, 0.03, 0.5, 0.1, 10, u"bold", u"leading"},
        {u"30256", Text, u"{{date_today}}", 0.55, 0.03, 0.4, 0.1, 8, u"regular", u"trailing"},
        {u"30256", Line, nullptr, 0.05, 0.14, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30256", Text, u"{{customer_name}}", 0.05, 0.17, 0.9, 0.1, 10, u"bold", u"leading"},
        {u"30256", Text, u"{{item_name}}", 0.05, 0.3, 0.6, 0.1, 9, u"regular", u"leading"},
        {u"30256", Text, u"Qty: {{quantity}}", 0.65, 0.3, 0.3, 0.1, 9, u"bold", u"trailing"},
        {u"30256", Text, u"SKU: {{item_sku}}", 0.05, 0.43, 0.5, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"{{sale_price}}", 0.55, 0.43, 0.4, 0.1, 9, u"regular", u"trailing"},
        {u"30256", Barcode, u"{{barcode}}", 0.15, 0.58, 0.7, 0.2, 24, u"regular", u"leading"},
        {u"30256", Text, u"{{business_name}}", 0.05, 0.82, 0.9, 0.1, 7, u"regular", u"center"},
        {u"1744907", Text, u"PACKING SLIP", 0.05, 0.02, 0.5, 0.05, 12, u"bold", u"leading"},
        {u"1744907", Text, u"{{date_today}}", 0.55, 0.02, 0.4, 0.05, 9, u"regular", u"trailing"},
        {u"1744907", Line, nullptr, 0.05, 0.08, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"Ship To: {{customer_name}}", 0.05, 0.1, 0.9, 0.05, 10, u"bold", u"leading"},
        {u"1744907", Line, nullptr, 0.05, 0.17, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"{{item_name}}", 0.05, 0.2, 0.6, 0.05, 10, u"regular", u"leading"},
        {u"1744907", Text, u"Qty: {{quantity}}", 0.65, 0.2, 0.3, 0.05, 10, u"bold", u"trailing"},
        {u"1744907", Text, u"SKU: {{item_sku}}", 0.05, 0.27, 0.4, 0.05, 9, u"regular", u"leading"},
        {u"1744907", Text, u"{{category}}", 0.45, 0.27, 0.25, 0.05, 8, u"regular", u"center"},
        {u"1744907", Text, u"{{sale_price}}", 0.7, 0.27, 0.25, 0.05, 9, u"regular", u"trailing"},
        {u"1744907", Text, u"{{description}}", 0.05, 0.35, 0.9, 0.05, 8, u"regular", u"leading"},
        {u"1744907", Barcode, u"{{barcode}}", 0.1, 0.44, 0.8, 0.12, 30, u"regular", u"leading"},
        {u"1744907", Text, u"{{business_name}}", 0.05, 0.6, 0.9, 0.04, 8, u"regular", u"center"},
    };
    return layout(model, rows);
}

// Names the goods, not a recipient: there is no customer token in either size. The quantity is
// bold and larger than the SKU beside it, 9 against 8 points on 30258 and 10 against 9 on 30256,
// so that it stands out. Only 30256 has a line for the description.
std::optional<QList<LabelElement>> LabelLibraryDesigns::boxLabel(QStringView model)
{
    using enum LabelElementType;
    // The same tokens are arranged differently for each size, so a new field needs its own place
    // in both. On 30256 the SKU, quantity and category share one line in three boxes 0.3 wide,
    // from 0.05 to 0.95; on 30258 the category has a line of its own at 0.37.
    static constexpr Row rows[] = {
        {u"30258", Text, u"{{item_name}}", 0.05, 0.03, 0.9, 0.15, 11, u"bold", u"center"},
        {u"30258", Line, nullptr, 0.05, 0.19, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30258", Text, u"SKU: {{item_sku}}", 0.05, 0.22, 0.45, 0.12, 8, u"regular", u"leading"},
        {u"30258", Text, u"Qty: {{quantity}}", 0.5, 0.22, 0.45, 0.12, 9, u"bold", u"trailing"},
        {u"30258", Text, u"{{category}}", 0.05, 0.37, 0.9, 0.1, 8, u"regular", u"leading"},
        {u"30258", Barcode, u"{{barcode}}", 0.15, 0.5, 0.7, 0.2, 24, u"regular", u"leading"},
        {u"30258", Text, u"{{location}}", 0.05, 0.75, 0.45, 0.1, 8, u"regular", u"leading"},
        {u"30258", Text, u"{{date_today}}", 0.5, 0.75, 0.45, 0.1, 7, u"regular", u"trailing"},
        {u"30258", Text, u"{{business_name}}", 0.05, 0.88, 0.9, 0.1, 7, u"regular", u"center"},
        {u"30256", Text, u"{{item_name}}", 0.05, 0.03, 0.9, 0.12, 12, u"bold", u"center"},
        {u"30256", Line, nullptr, 0.05, 0.16, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30256", Text, u"SKU: {{item_sku}}", 0.05, 0.19, 0.3, 0.1, 9, u"regular", u"leading"},
        {u"30256", Text, u"Qty: {{quantity}}", 0.35, 0.19, 0.3, 0.1, 10, u"bold", u"center"},
        {u"30256", Text, u"{{category}}", 0.65, 0.19, 0.3, 0.1, 8, u"regular", u"trailing"},
        {u"30256", Text, u"Location: {{location}}", 0.05, 0.32, 0.5, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"{{date_today}}", 0.55, 0.32, 0.4, 0.1, 8, u"regular", u"trailing"},
        {u"30256", Barcode, u"{{barcode}}", 0.15, 0.46, 0.7, 0.22, 28, u"regular", u"leading"},
        {u"30256", Text, u"{{description}}", 0.05, 0.72, 0.9, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"{{business_name}}", 0.05, 0.86, 0.9, 0.1, 8, u"regular", u"center"},
    };
    return layout(model, rows);
}

// The roles are swapped against the shipping label: {{business_name}} is the bold destination, and
// the customer appears as "From:". 30252 has no room for the sender or a barcode and shows only
// the heading, date, business, item and SKU.
std::optional<QList<LabelElement>> LabelLibraryDesigns::returnLabel(QStringView model)
{
    using enum LabelElementType;
    // The heading is not the largest text everywhere: on 30252 it has 8 points against 10 for the
    // business name, on 30256 10 against 11, and only on 1744907 is it larger, 14 against 12. The
    // barcode's 24 and 30 fill the same font size field as the texts' points.
    static constexpr Row rows[] = {
        {u"30252", Text, u"RETURN TO SENDER", 0.03, 0.05, 0.5, 0.3, 8, u"bold", u"leading"},
        {u"30252", Text, u"{{date_today}}", 0.55, 0.05, 0.42, 0.2, 7, u"regular", u"trailing"},
        {u"30252", Text, u"{{business_name}}", 0.03, 0.35, 0.94, 0.25, 10, u"bold", u"leading"},
        {u"30252", Text, u"{{item_name}}", 0.03, 0.62, 0.6, 0.18, 8, u"regular", u"leading"},
        {u"30252", Text, u"{{item_sku}}", 0.65, 0.62, 0.32, 0.18, 7, u"regular", u"trailing"},
        {u"30256", Text, u"RETURN TO SENDER", 0.05, 0.03, 0.9, 0.1, 10, u"bold", u"center"},
        {u"30256", Line, nullptr, 0.05, 0.14, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30256", Text, u"{{business_name}}", 0.05, 0.17, 0.9, 0.12, 11, u"bold", u"leading"},
        {u"30256", Text, u"From: {{customer_name}}", 0.05, 0.32, 0.6, 0.1, 9, u"regular", u"leading"},
        {u"30256", Text, u"{{item_name}}", 0.05, 0.45, 0.6, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"{{item_sku}}", 0.65, 0.45, 0.3, 0.1, 8, u"regular", u"trailing"},
        {u"30256", Barcode, u"{{barcode}}", 0.15, 0.6, 0.7, 0.2, 24, u"regular", u"leading"},
        {u"30256", Text, u"{{date_today}}", 0.05, 0.84, 0.9, 0.1, 7, u"regular", u"center"},
        {u"1744907", Text, u"RETURN TO SENDER", 0.05, 0.02, 0.9, 0.06, 14, u"bold", u"center"},
        {u"1744907", Line, nullptr, 0.05, 0.09, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"{{business_name}}", 0.05, 0.12, 0.9, 0.06, 12, u"bold", u"leading"},
        {u"1744907", Text, u"From: {{customer_name}}", 0.05, 0.2, 0.5, 0.05, 10, u"regular", u"leading"},
        {u"1744907", Text, u"{{item_name}}", 0.05, 0.27, 0.6, 0.05, 10, u"regular", u"leading"},
        {u"1744907", Text, u"{{item_sku}}", 0.65, 0.27, 0.3, 0.05, 9, u"regular", u"trailing"},
        {u"1744907", Barcode, u"{{barcode}}", 0.1, 0.36, 0.8, 0.12, 30, u"regular", u"leading"},
        {u"1744907", Text, u"{{date_today}}", 0.05, 0.52, 0.9, 0.04, 8, u"regular", u"center"},
    };
    // The list keeps the order of the rows, so keep a size's rows in the sequence its elements
    // should have.
    return layout(model, rows);
}
