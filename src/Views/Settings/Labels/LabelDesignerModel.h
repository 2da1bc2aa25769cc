#pragma once

#include "Models/LabelElement.h"
#include "Models/LabelPlaceholder.h"
#include "Views/Settings/Labels/LabelCanvasGeometry.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

struct ChangeSet;
class ModelContext;
class QBLabelDesign;
class QBLabelImage;
class QBLabelTemplate;

// The state and actions of the label designer for one design. Canvas and
// inspector edit a working copy of the design's elements, written to the
// record only by save(); the label size and the production flag are the
// record's own and are stamped and saved as soon as they change. The label
// sizes and images offered are the live ones, by name.
class LabelDesignerModel : public QObject {
    Q_OBJECT

public:
    // The fields of an element's box the inspector's sliders set.
    enum class BoxField { X, Y, Width, Height };

    // The design must be in a context.
    explicit LabelDesignerModel(QBLabelDesign& design, ToastManager& toasts = ToastManager::shared(),
                                QObject* parent = nullptr);

    QBLabelDesign& design() const { return m_design; }
    ModelContext& context() const { return m_context; }
    QString title() const;
    const QList<QBLabelTemplate*>& templates() const { return m_templates; }
    const QList<QBLabelImage*>& images() const { return m_images; }
    LabelCanvasGeometry::Canvas canvas() const;

    const QList<LabelElement>& elements() const { return m_elements; }
    // Puts the design's stored elements in the working copy, as when the
    // designer comes on screen; nothing is selected.
    void loadElements();

    std::optional<QUuid> selectedElementId() const { return m_selectedElementId; }
    void select(std::optional<QUuid> id);
    // The first element with the selected id; -1 when none has it.
    int selectedIndex() const;

    // A new element of any type but image at the top left, selected.
    void addElement(LabelElementType type);
    // Moves the element by a drag's translation in canvas points, counted
    // from where it stood when the drag began.
    void dragElement(const QUuid& id, QPointF translation);
    // The drag is over: the element is selected.
    void endDrag(const QUuid& id);

    // None for no label size. A 1 × 0.5 inch size makes the design a dual label.
    void chooseTemplate(QBLabelTemplate* labelSize);
    void setProductionLabel(bool production);
    // Writes the working copy into the design and saves: "Design saved", or
    // "Save failed: " with the record as it was and the working copy kept.
    bool save();

    // The placeholders offered as chips: the production ones for a production design.
    QList<LabelPlaceholder> placeholderChips() const;

    // Edits of the selected element. None writes unless the user changed a control.
    void setContent(const QString& content);
    void appendPlaceholder(LabelPlaceholder placeholder);
    void setBarcodeFormat(BarcodeFormat format);
    // Stores the size when the text reads as a finite number in the locale;
    // false, changing nothing, otherwise.
    bool setFontSizeText(const QString& text, const QLocale& locale = QLocale());
    void setFontWeight(const QString& weight);
    void setAlignment(const QString& alignment);
    // Kept within the slider's range: 0 to 1 for X and Y, 0.05 to 1 for the sizes.
    void setBoxValue(BoxField field, double value);
    static double minimumOf(BoxField field);
    // Removes every element with the selected id and clears the selection.
    void deleteSelectedElement();

    // Keeps the picture as a new image record, saved at once, then adds a
    // selected image element showing it. When the save fails nothing is added.
    bool insertImageElement(const QString& name, const QByteArray& data);
    // The image name of a picture file: its name without the last extension.
    static QString imageName(const QString& path);

Q_SIGNALS:
    void elementsChanged();
    void selectionChanged();
    // The design's name, label size or production flag.
    void designChanged();
    void templatesChanged();
    void imagesChanged();

private:
    // Puts a new element where it does not cover `last`.
    static void placeBeside(LabelElement& element, const LabelElement& last);
    void onObjectsChanged(const ChangeSet& changes);
    void reloadTemplates();
    void reloadImages();
    LabelElement* selectedElement();
    template <typename Edit>
    void editSelected(Edit edit);
    bool saveDesignFields(const std::function<void()>& change);

    QBLabelDesign& m_design;
    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBLabelTemplate*> m_templates;
    QList<QBLabelImage*> m_images;
    QList<LabelElement> m_elements;
    std::optional<QUuid> m_selectedElementId;
    std::optional<LabelCanvasGeometry::Position> m_dragStart;
};
