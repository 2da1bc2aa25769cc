#pragma once

#include "Views/Shared/ToastManager.h"

#include <QObject>
#include <QString>

class ModelContainer;

// The offer, made once per store, to merge the built-in label sizes,
// progress tags and production labels that syncs of earlier versions left
// in it more than once, nobody having changed them (BuiltInDuplicates). It
// is made at every start until the user answers it either way.
class BuiltInMergeOffer : public QObject {
    Q_OBJECT

public:
    // The store's own record that the offer was answered (QBAppSetting).
    static constexpr const char* kAnsweredKey = "builtInDuplicates.offerAnswered";

    explicit BuiltInMergeOffer(ModelContainer& container, ToastManager& toasts = ToastManager::shared(),
                               QObject* parent = nullptr);

    // Reads the store: not answered yet, and duplicates there. A store that
    // cannot be read is not asked.
    bool isDue();

    QString title() const;
    // How many copies of each family a merge would remove; isDue() first.
    QString message() const;
    QString mergeTitle() const;
    QString keepTitle() const;

    // The user merges: done and saved in a context of its own with the
    // answer, which a failed save leaves out ("Save failed: " shown), so the
    // offer comes again. True when it saved.
    bool merge();
    // The user keeps the copies: the offer is not made again. A failed save
    // is logged; the offer then comes again at the next start.
    bool keep();

private:
    ModelContainer& m_container;
    ToastManager& m_toasts;
    int m_labelSizes = 0;
    int m_progressTags = 0;
    int m_productionLabels = 0;
};
