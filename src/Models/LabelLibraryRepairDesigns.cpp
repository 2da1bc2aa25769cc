/*
 * Lays out the labels that go with a work order: one for the item under repair, one for taking it
 * in and one for handing it back. Each method keeps a single constant table with the rows of its
 * sizes and passes it, with the requested model, to the shared layout(), which turns the matching
 * rows into elements. The methods share no state and can be called in any order. Texts keep their
 * tokens here, since no record is at hand; a token must be spelled exactly as in
 * kLabelPlaceholders or it is not replaced.
 */
#include "Models/LabelLibraryDesigns.h"

// The barcode carries {{wo_id}}, the same token as the printed number, so a scan gives the id that
// can be read on the label. 30252 repeats that id in a QR code beside the barcode: the barcode
// spans 0.03 to 0.58 of the width and the QR code 0.62 to 0.97. Change the token in both places,
// or the two codes will disagree.
std::optional<QList<LabelElement>> LabelLibraryDesigns::repairTag(QStringView model)
{
    using enum LabelElementType;
    // Row holds plain char16_t pointers instead of QString so that the table can be constexpr. The
    // model is repeated in each row because nothing else ties a row to its size: a mistyped model
    // still compiles, but the row drops out of the design it was meant for. Line rows have no
    // text, so their null content is deliberate, and the 12, regular and leading after the box
    // merely fill the remaining fields.
    static constexpr Row rows[] = {
        {u"30334", Text, u"{{wo_title}}", 0.04, 0.03, 0.65, 0.16, 10, u"bold", u"leading"},
        {u"30334", Text, u"{{wo_id}}", 0.7, 0.03, 0.26, 0.16, 8, u"bold", u"trailing"},
        {u"30334", Line, nullptr, 0.04, 0.2, 0.92, 0.01, 12, u"regular", u"leading"},
        {u"30334", Text, u"Customer:", 0.04, 0.23, 0.5, 0.12, 6, u"regular", u"leading"},
        {u"30334", Text, u"{{customer_name}}", 0.04, 0.35, 0.5, 0.12, 9, u"bold", u"leading"},
        {u"30334", Text, u"Status:", 0.55, 0.23, 0.41, 0.12, 6, u"regular", u"trailing"},
        {u"30334", Text, u"{{status}}", 0.55, 0.35, 0.41, 0.12, 8, u"bold", u"trailing"},
        {u"30334", Line, nullptr, 0.04, 0.49, 0.92, 0.01, 12, u"regular", u"leading"},
        {u"30334", Text, u"Item: {{item_name}}", 0.04, 0.52, 0.45, 0.1, 7, u"regular", u"leading"},
        {u"30334", Text, u"Due: {{due_date}}", 0.5, 0.52, 0.46, 0.1, 7, u"regular", u"trailing"},
        {u"30334", Barcode, u"{{wo_id}}", 0.1, 0.64, 0.8, 0.2, 16, u"regular", u"leading"},
        {u"30334", Text, u"{{business_name}}", 0.04, 0.86, 0.92, 0.1, 6, u"regular", u"center"},
        {u"30336", Text, u"{{wo_title}}", 0.04, 0.04, 0.65, 0.2, 9, u"bold", u"leading"},
        {u"30336", Text, u"{{wo_id}}", 0.7, 0.04, 0.26, 0.2, 7, u"bold", u"trailing"},
        {u"30336", Line, nullptr, 0.04, 0.25, 0.92, 0.01, 12, u"regular", u"leading"},
        {u"30336", Text, u"{{customer_name}}", 0.04, 0.28, 0.5, 0.14, 8, u"bold", u"leading"},
        {u"30336", Text, u"{{status}}", 0.55, 0.28, 0.41, 0.14, 7, u"regular", u"trailing"},
        {u"30336", Text, u"Item: {{item_name}}", 0.04, 0.44, 0.5, 0.12, 6, u"regular", u"leading"},
        {u"30336", Text, u"Due: {{due_date}}", 0.55, 0.44, 0.41, 0.12, 6, u"regular", u"trailing"},
        {u"30336", Line, nullptr, 0.04, 0.58, 0.92, 0.01, 12, u"regular", u"leading"},
        {u"30336", Barcode, u"{{wo_id}}", 0.1, 0.62, 0.8, 0.2, 14, u"regular", u"leading"},
        {u"30336", Text, u"{{business_name}}", 0.04, 0.84, 0.92, 0.12, 6, u"regular", u"center"},
        {u"30252", Text, u"{{wo_title}}", 0.03, 0.04, 0.55, 0.2, 10, u"bold", u"leading"},
        {u"30252", Text, u"{{wo_id}}", 0.6, 0.04, 0.37, 0.12, 9, u"bold", u"trailing"},
        {u"30252", Line, nullptr, 0.03, 0.24, 0.94, 0.01, 12, u"regular", u"leading"},
        {u"30252", Text, u"Cust:", 0.03, 0.27, 0.15, 0.12, 7, u"regular", u"leading"},
        {u"30252", Text, u"{{customer_name}}", 0.14, 0.27, 0.3, 0.12, 8, u"bold", u"leading"},
        {u"30252", Text, u"{{status}}", 0.5, 0.27, 0.47, 0.12, 8, u"regular", u"trailing"},
        {u"30252", Text, u"Item: {{item_name}}", 0.03, 0.42, 0.35, 0.12, 7, u"regular", u"leading"},
        {u"30252", Text, u"Due: {{due_date}}", 0.4, 0.42, 0.3, 0.12, 7, u"regular", u"center"},
        {u"30252", Line, nullptr, 0.03, 0.56, 0.94, 0.01, 12, u"regular", u"leading"},
        {u"30252", Barcode, u"{{wo_id}}", 0.03, 0.6, 0.55, 0.22, 20, u"regular", u"leading"},
        {u"30252", QrCode, u"{{wo_id}}", 0.62, 0.58, 0.35, 0.28, 10, u"regular", u"leading"},
        {u"30252", Text, u"{{business_name}}", 0.03, 0.84, 0.94, 0.12, 7, u"regular", u"center"},
    };
    // The whole table goes in, and the model picks the rows: "30336" gives ten elements, while
    // "30256", which has no row here, gives no list at all rather than an empty one.
    return layout(model, rows);
}

// The two larger designs carry a barcode of {{barcode}}, not of {{wo_id}} as on the repair tag, so
// the codes on the two labels need not match. 30258 has no barcode and shows the id as text only.
// The footer joins two tokens in one text, "{{business_name}} | {{date_today}}", and the bar
// between them stays even if a value is empty.
std::optional<QList<LabelElement>> LabelLibraryDesigns::repairIntake(QStringView model)
{
    using enum LabelElementType;
    // Boxes are fractions, so a size with more rows needs smaller ones: dividing lines are 0.01
    // high on 30258 and 30256 but 0.003 on 1744907. Font sizes are points and do not shrink with
    // the box, so check both when copying rows to another size. On 1744907 the rectangle is an
    // empty frame under "Notes:", from 0.48 to 0.68 of the height; the barcode starts at 0.72,
    // which leaves a gap of 0.04.
    static constexpr Row rows[] = {
        {u"30258", Text, u"REPAIR INTAKE", 0.05, 0.03, 0.9, 0.12, 11, u"bold", u"center"},
        {u"30258", Line, nullptr, 0.05, 0.16, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30258", Text, u"{{wo_title}}", 0.05, 0.19, 0.9, 0.12, 10, u"bold", u"leading"},
        {u"30258", Text, u"{{wo_id}}", 0.05, 0.33, 0.45, 0.1, 8, u"regular", u"leading"},
        {u"30258", Text, u"{{status}}", 0.5, 0.33, 0.45, 0.1, 8, u"regular", u"trailing"},
        {u"30258", Text, u"Customer: {{customer_name}}", 0.05, 0.45, 0.9, 0.1, 9, u"regular", u"leading"},
        {u"30258", Text, u"Item: {{item_name}}", 0.05, 0.58, 0.45, 0.1, 8, u"regular", u"leading"},
        {u"30258", Text, u"Due: {{due_date}}", 0.5, 0.58, 0.45, 0.1, 8, u"regular", u"trailing"},
        {u"30258", Text, u"{{description}}", 0.05, 0.72, 0.9, 0.1, 7, u"regular", u"leading"},
        {u"30258", Text, u"{{business_name}} | {{date_today}}", 0.05, 0.87, 0.9, 0.1, 7, u"regular", u"center"},
        {u"30256", Text, u"REPAIR INTAKE", 0.05, 0.03, 0.9, 0.1, 12, u"bold", u"center"},
        {u"30256", Line, nullptr, 0.05, 0.14, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30256", Text, u"{{wo_title}}", 0.05, 0.17, 0.6, 0.1, 10, u"bold", u"leading"},
        {u"30256", Text, u"{{wo_id}}", 0.65, 0.17, 0.3, 0.1, 9, u"regular", u"trailing"},
        {u"30256", Text, u"Customer: {{customer_name}}", 0.05, 0.29, 0.5, 0.1, 9, u"regular", u"leading"},
        {u"30256", Text, u"{{status}}", 0.55, 0.29, 0.4, 0.1, 9, u"regular", u"trailing"},
        {u"30256", Text, u"Item: {{item_name}}", 0.05, 0.42, 0.5, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"Due: {{due_date}}", 0.55, 0.42, 0.4, 0.1, 8, u"regular", u"trailing"},
        {u"30256", Text, u"{{description}}", 0.05, 0.55, 0.9, 0.1, 8, u"regular", u"leading"},
        {u"30256", Barcode, u"{{barcode}}", 0.2, 0.68, 0.6, 0.15, 24, u"regular", u"leading"},
        {u"30256", Text, u"{{business_name}} | {{date_today}}", 0.05, 0.86, 0.9, 0.1, 7, u"regular", u"center"},
        {u"1744907", Text, u"REPAIR INTAKE", 0.05, 0.01, 0.9, 0.06, 14, u"bold", u"center"},
        {u"1744907", Line, nullptr, 0.05, 0.08, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"{{wo_title}}", 0.05, 0.1, 0.6, 0.05, 12, u"bold", u"leading"},
        {u"1744907", Text, u"{{wo_id}}", 0.65, 0.1, 0.3, 0.05, 10, u"regular", u"trailing"},
        {u"1744907", Text, u"Customer: {{customer_name}}", 0.05, 0.17, 0.5, 0.05, 10, u"regular", u"leading"},
        {u"1744907", Text, u"Status: {{status}}", 0.55, 0.17, 0.4, 0.05, 10, u"regular", u"trailing"},
        {u"1744907", Text, u"Item: {{item_name}}", 0.05, 0.24, 0.5, 0.05, 10, u"regular", u"leading"},
        {u"1744907", Text, u"Due: {{due_date}}", 0.55, 0.24, 0.4, 0.05, 10, u"regular", u"trailing"},
        {u"1744907", Text, u"{{description}}", 0.05, 0.32, 0.9, 0.05, 9, u"regular", u"leading"},
        {u"1744907", Line, nullptr, 0.05, 0.39, 0.9, 0.003, 12, u"regular", u"leading"},
        {u"1744907", Text, u"Notes:", 0.05, 0.42, 0.9, 0.05, 10, u"bold", u"leading"},
        {u"1744907", Rectangle, nullptr, 0.05, 0.48, 0.9, 0.2, 12, u"regular", u"leading"},
        {u"1744907", Barcode, u"{{barcode}}", 0.15, 0.72, 0.7, 0.1, 28, u"regular", u"leading"},
        {u"1744907", Text, u"{{business_name}} | {{date_today}}", 0.05, 0.85, 0.9, 0.04, 8, u"regular", u"center"},
    };
    return layout(model, rows);
}

// Has neither barcode nor QR code in any size; the customer's name is set in bold to be found by
// eye. What else appears depends on the room: only 30256 adds the item, its price and the
// description, and 30334 leaves out the business name and shows the date alone.
std::optional<QList<LabelElement>> LabelLibraryDesigns::customerPickup(QStringView model)
{
    using enum LabelElementType;
    // Boxes that share a line are kept apart by width and alignment. On 30256 the title runs from
    // 0.05 to 0.65 and the id from 0.65 to 0.95, so they touch but do not overlap; leading and
    // trailing alignment push the texts to opposite edges. Widening one box means narrowing its
    // neighbour by as much.
    static constexpr Row rows[] = {
        {u"30334", Text, u"READY FOR PICKUP", 0.05, 0.03, 0.9, 0.22, 10, u"bold", u"center"},
        {u"30334", Line, nullptr, 0.05, 0.27, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30334", Text, u"{{customer_name}}", 0.05, 0.32, 0.9, 0.2, 10, u"bold", u"center"},
        {u"30334", Text, u"{{wo_title}}", 0.05, 0.55, 0.9, 0.18, 8, u"regular", u"center"},
        {u"30334", Text, u"{{wo_id}}", 0.05, 0.76, 0.45, 0.2, 7, u"regular", u"leading"},
        {u"30334", Text, u"{{date_today}}", 0.5, 0.76, 0.45, 0.2, 7, u"regular", u"trailing"},
        {u"30252", Text, u"READY FOR PICKUP", 0.03, 0.05, 0.5, 0.35, 9, u"bold", u"leading"},
        {u"30252", Text, u"{{wo_id}}", 0.55, 0.05, 0.42, 0.2, 8, u"regular", u"trailing"},
        {u"30252", Text, u"{{customer_name}}", 0.03, 0.4, 0.94, 0.22, 10, u"bold", u"leading"},
        {u"30252", Text, u"{{wo_title}}", 0.03, 0.65, 0.6, 0.15, 8, u"regular", u"leading"},
        {u"30252", Text, u"{{business_name}} | {{date_today}}", 0.03, 0.82, 0.94, 0.15, 7, u"regular", u"leading"},
        {u"30256", Text, u"READY FOR PICKUP", 0.05, 0.03, 0.9, 0.12, 12, u"bold", u"center"},
        {u"30256", Line, nullptr, 0.05, 0.16, 0.9, 0.01, 12, u"regular", u"leading"},
        {u"30256", Text, u"{{customer_name}}", 0.05, 0.2, 0.9, 0.15, 12, u"bold", u"center"},
        {u"30256", Text, u"{{wo_title}}", 0.05, 0.38, 0.6, 0.1, 9, u"regular", u"leading"},
        {u"30256", Text, u"{{wo_id}}", 0.65, 0.38, 0.3, 0.1, 9, u"regular", u"trailing"},
        {u"30256", Text, u"{{item_name}}", 0.05, 0.52, 0.6, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"{{sale_price}}", 0.65, 0.52, 0.3, 0.1, 9, u"bold", u"trailing"},
        {u"30256", Text, u"{{description}}", 0.05, 0.7, 0.9, 0.1, 8, u"regular", u"leading"},
        {u"30256", Text, u"{{business_name}} | {{date_today}}", 0.05, 0.86, 0.9, 0.1, 7, u"regular", u"center"},
    };
    return layout(model, rows);
}
