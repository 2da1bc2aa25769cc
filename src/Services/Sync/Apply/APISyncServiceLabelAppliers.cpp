#include "Services/Sync/APISyncService.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Services/Sync/Apply/BuiltInTwins.h"
#include "Services/Sync/Apply/ServerChangeRow.h"
#include "Services/Sync/Wire/CloudServerChange.h"

void APISyncService::applyLabelDesign(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // A new design starts with no size, no elements, the flags off and no
    // category tag, so both paths write only what came.
    const auto writeDesign = [&](QBLabelDesign& row) {
        putLink<QBLabelTemplate>(data, "template_id", row, &QBLabelDesign::setLabelTemplate, context);
        putBytes(data, "elements_data", row, &QBLabelDesign::setElementsData);
        data.putFlag("is_production_label", row, &QBLabelDesign::setIsProductionLabel);
        data.putFlag("is_dual_label", row, &QBLabelDesign::setIsDualLabel);
        data.putFlag("is_favorite", row, &QBLabelDesign::setIsFavorite);
        data.putText("category_tag", row, &QBLabelDesign::setCategoryTag);
        BuiltInTwins::putIdentity(data, row, &QBLabelDesign::setBuiltInId);
        // Its pictures are named by the server's ids until the reply is in.
        m_appliedDesigns.insert(change.serverId);
    };
    ServerChangeRow design = ServerChangeRow::of<QBLabelDesign>(
        [&] { return std::make_unique<QBLabelDesign>(data.textOrEmpty("name")); }, writeDesign,
        [&](QBLabelDesign& row) {
            data.putText("name", row, &QBLabelDesign::setName);
            writeDesign(row);
        });
    design.twin = [&] { return BuiltInTwins::twinOf(design, data, context); };
    applyRow(change, context, design);
}

void APISyncService::applyLabelImage(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // A new picture whose bytes are missing or unreadable is an empty one,
    // quietly: there is no earlier picture to keep.
    applyRow(change, context,
             ServerChangeRow::of<QBLabelImage>(
                 [&] {
                     const std::optional<QByteArray> bytes =
                         ServerChangeData::readBytes(data.text("image_data").value_or(QString()));
                     m_labelImagesApplied = true;
                     return std::make_unique<QBLabelImage>(data.textOrEmpty("name"), bytes.value_or(QByteArray()));
                 },
                 {},
                 [&](QBLabelImage& row) {
                     data.putText("name", row, &QBLabelImage::setName);
                     // Never absent: a clear is an empty picture.
                     decodeBase64SafeClient(data.text("image_data"), "image_data",
                                            [&row](const std::optional<QByteArray>& bytes) {
                                                row.setImageData(bytes.value_or(QByteArray()));
                                            });
                     m_labelImagesApplied = true;
                 }));
}

void APISyncService::applyPrinterAssignment(const CloudServerChange& change, ModelContext& context)
{
    const ServerChangeData data(change.data);
    // The printer's name is kept as it came, "server:<id>:<printer>" included.
    const auto linkSize = [&](QBPrinterAssignment& row) {
        putLink<QBLabelTemplate>(data, "template_id", row, &QBPrinterAssignment::setLabelTemplate, context);
    };
    applyRow(change, context,
             ServerChangeRow::of<QBPrinterAssignment>(
                 [&] { return std::make_unique<QBPrinterAssignment>(data.textOrEmpty("printer_name"), nullptr); },
                 linkSize,
                 [&](QBPrinterAssignment& row) {
                     data.putText("printer_name", row, &QBPrinterAssignment::setPrinterName);
                     linkSize(row);
                 }));
}
