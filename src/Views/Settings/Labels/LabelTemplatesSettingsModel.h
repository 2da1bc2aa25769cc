#pragma once

#include "Models/DymoLabelSize.h"
#include "Platform/Decimal.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <optional>

struct ChangeSet;
class ModelContext;
class QBLabelTemplate;

// The state of the label sizes screen: the live sizes in display order, the
// add sheet with its preset choice, the size being renamed and the size
// waiting for the delete confirmation. Every change is saved at once; a
// failed save says so and takes the change back, and a sheet stays open with
// what the user typed.
class LabelTemplatesSettingsModel : public QObject {
    Q_OBJECT

public:
    static constexpr double kRowPointsPerInch = 20;
    static constexpr QSizeF kRowOutlineCap{70, 30};
    static constexpr double kPreviewPointsPerInch = 30;
    static constexpr QSizeF kPreviewOutlineCap{120, 80};

    explicit LabelTemplatesSettingsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                         QObject* parent = nullptr);

    // Every size not deleted: favourites first, each group by name.
    const QList<QBLabelTemplate*>& templates() const { return m_templates; }
    // Favourites first, then names in code-point order after composition
    // ("Zebra" before "apple" before "Émile"); equal names keep the order given.
    static QList<QBLabelTemplate*> displayOrder(QList<QBLabelTemplate*> templates);
    static QSizeF rowOutlineSize(const QBLabelTemplate& labelSize);
    static QString deleteMessage(const QString& name);

    // Inserts each built-in size whose name no listed size bears. False when
    // the save fails; then nothing of it stays.
    bool loadDefaults();
    void toggleFavorite(QBLabelTemplate& labelSize);

    bool showingAddForm() const { return m_showingAddForm; }
    void setShowingAddForm(bool showing);
    // Resets the form, then shows it.
    void openAddForm();
    void resetAddForm();
    const QString& newName() const { return m_newName; }
    void setNewName(const QString& name);
    const Decimal& newWidth() const { return m_newWidth; }
    void setNewWidth(const Decimal& inches);
    const Decimal& newHeight() const { return m_newHeight; }
    void setNewHeight(const Decimal& inches);
    const std::optional<DymoLabelSize>& selectedPreset() const { return m_selectedPreset; }
    // A preset fills in "Dymo <model> <name>" and its size and turns the
    // custom switch off; no preset changes nothing else.
    void setSelectedPreset(const std::optional<DymoLabelSize>& preset);
    bool useCustomSize() const { return m_useCustomSize; }
    // Turning it on lets go of the preset and keeps the name and size.
    void setUseCustomSize(bool custom);
    // A chosen preset holds the size unless the custom switch is on.
    bool sizeFieldsEditable() const;
    bool canAdd() const;
    QSizeF previewOutlineSize() const;
    // 3.5" × 1.125", the numbers in the user's language.
    QString previewText() const;
    // Makes a size of the trimmed name and the typed inches (zero and
    // negative sizes included), resets and closes the form. Null, with the
    // form as it was, when the name is blank or the save fails.
    QBLabelTemplate* addTemplate();

    QBLabelTemplate* renamingTemplate() const { return m_renamingTemplate; }
    // Opens the rename sheet on the size with its current name.
    void startRenaming(QBLabelTemplate* labelSize);
    const QString& renameText() const { return m_renameText; }
    void setRenameText(const QString& text);
    bool canRename() const;
    // Gives the size the trimmed name and closes the sheet; a failed save
    // keeps the sheet and the typed name.
    bool saveRename();
    void cancelRename();

    QBLabelTemplate* templateToDelete() const { return m_templateToDelete; }
    void setTemplateToDelete(QBLabelTemplate* labelSize);
    // Marks the waiting size deleted (updatedAt stays; designs and printer
    // assignments keep their link) and saves.
    void confirmDelete();

Q_SIGNALS:
    void templatesChanged();
    void addFormChanged();
    void renameChanged();
    // A sheet or alert opens or closes.
    void presentationChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reloadTemplates();
    bool saveChanges(QBLabelTemplate& labelSize, const std::function<void()>& change);

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBLabelTemplate*> m_templates;
    bool m_showingAddForm = false;
    QString m_newName;
    Decimal m_newWidth;
    Decimal m_newHeight;
    std::optional<DymoLabelSize> m_selectedPreset;
    bool m_useCustomSize = false;
    QBLabelTemplate* m_renamingTemplate = nullptr;
    QString m_renameText;
    QBLabelTemplate* m_templateToDelete = nullptr;
};
