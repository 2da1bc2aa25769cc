#pragma once

#include "Services/Labels/LabelRenderService.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBLabelDesign;
class QBLabelImage;
struct LabelElement;

// One label design drawn on screen as it will print, fitted into a box of
// the caller's: texts with the label's values put in, pictures from the
// stored label images. Barcodes and QR codes are stand-ins that encode
// nothing, and alignment and rotation are not applied: it shows what goes
// where, not the printed page. A code that prints finer than a 203-dpi
// printer's dots is marked, and a line under the label says what the mark
// means. It changes no record and follows the design, its label size and
// the stored images as they change.
class LabelPreviewView : public QWidget {
    Q_OBJECT

public:
    using Fields = LabelRenderService::Fields;

    LabelPreviewView(QBLabelDesign* design, const Fields& resolvedFields, double maxWidth, double maxHeight,
                     QWidget* parent = nullptr);

    QBLabelDesign* design() const { return m_design; }
    void setDesign(QBLabelDesign* design);
    const Fields& resolvedFields() const { return m_fields; }
    void setResolvedFields(const Fields& fields);

    // The label's size on screen; none for a design without a label size,
    // which shows only "No template".
    std::optional<QSizeF> drawnSize() const;
    double scale() const;
    // The line under the label while a code of it prints finer than a
    // 203-dpi printer's dots.
    std::optional<QString> fineSymbolWarning() const;

    // What a text element shows: its content with the values put in, or
    // "Text" when that is empty.
    static QString displayedText(const LabelElement& element, const Fields& fields);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void watch(ModelContext* context);
    void onObjectsChanged(const ChangeSet& changes);
    void reloadImages();
    void paintLabel(QPainter& painter, const QSizeF& label, double scale);
    void paintElement(QPainter& painter, const LabelElement& element, const QRectF& box, double scale);
    void paintImage(QPainter& painter, const std::optional<QString>& imageId, const QRectF& box);
    void paintFineSymbolWarning(QPainter& painter, const QString& warning, double top);
    bool printsFine(const LabelElement& element, const QSizeF& label) const;
    // The room the warning line takes under the label.
    QSize fineSymbolWarningSize(const QString& warning) const;
    // The decoded picture of a shown image record; a null image for bytes
    // that are no picture, none when no shown record has that id.
    std::optional<QImage> pictureFor(const QString& imageId);
    QString noTemplateText() const;

    QBLabelDesign* m_design;
    Fields m_fields;
    double m_maxWidth;
    double m_maxHeight;
    QPointer<ModelContext> m_context;
    QList<QBLabelImage*> m_images;
    QHash<QString, QImage> m_pictures;
};
