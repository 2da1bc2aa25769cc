#pragma once

#include "Services/Sync/Apply/SyncConflictDetail.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The state of the conflict sheet over a list it is bound to: reading
// gives the presenter's current list and each choice is written back
// through the setter at once, so the presenter holds every choice from the
// moment it is made. It changes only the conflicts' resolutions, and only
// within the list; its own state is the conflict shown.
class ConflictResolutionModel : public QObject {
    Q_OBJECT

public:
    using Getter = std::function<QList<SyncConflictDetail>()>;
    using Setter = std::function<void(const QList<SyncConflictDetail>&)>;

    // What stands in a value cell for a value the side does not have.
    static constexpr QStringView kMissingValue = u"—";
    // Longer values are cut to kCutLength characters and "...".
    static constexpr int kLongestShownValue = 60;
    static constexpr int kCutLength = 57;
    // What stands for a secret value, on either side.
    static constexpr QStringView kMaskedValue = u"••••••";

    ConflictResolutionModel(Getter read, Setter write, QObject* parent = nullptr);

    QList<SyncConflictDetail> conflicts() const { return m_read(); }
    // Not adjusted when the list changes: an index outside it shows nothing.
    int selectedConflictIndex() const { return m_selected; }
    void selectConflict(int index);
    std::optional<SyncConflictDetail> currentConflict() const;

    int resolvedCount() const;
    // No conflict is pending; true for an empty list.
    bool canApply() const;
    // "3 conflicts detected".
    QString countLine() const;
    // "2/5 resolved".
    QString resolvedLine() const;

    bool isKeepLocal(int index) const;
    bool isKeepServer(int index) const;
    bool isMerge(int index) const;

    void keepLocal(int index);
    void keepServer(int index);
    // Every field the server changed since this machine last synced the
    // record takes the server's value, every other keeps the local one;
    // without that base, the local fields overlaid with all of the
    // server's.
    void merge(int index);
    // Each conflict written on its own, first to last, earlier choices
    // (merges included) overwritten.
    void keepAllLocal();
    void keepAllServer();

    static QMap<QString, QString> mergedData(const SyncConflictDetail& conflict);
    // The kind of record in the interface language: "inventory_items"
    // reads "Item".
    static QString entityTitle(const QString& entity);
    // As the screens name the field: "unit_cost" of an item reads "Unit Cost".
    static QString fieldTitle(const QString& entity, const QString& key);
    // A side's value of `key` as the table shows it: missing, masked when
    // secret, else as the user reads it, cut to kLongestShownValue characters.
    static QString shownValue(const SyncConflictDetail& conflict, const QMap<QString, QString>& side,
                              const QString& key);
    // "Modified: Mar 5, 3:42 PM", of the local side.
    static QString modifiedLine(const SyncConflictDetail& conflict);

Q_SIGNALS:
    // A choice was written or another conflict is shown.
    void changed();

private:
    std::optional<ConflictResolution::Kind> kindAt(int index) const;
    void resolve(int index, const std::function<ConflictResolution(const SyncConflictDetail&)>& choice);
    void resolveAll(const ConflictResolution& choice);

    Getter m_read;
    Setter m_write;
    int m_selected = 0;
};
