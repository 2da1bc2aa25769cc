#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The process-wide notification hub: a service posts a named notice with its
// details and every subscriber connected to posted() receives it. Posting and
// delivery happen on the main thread, in the poster's call.
class NotificationCenter : public QObject {
    Q_OBJECT

public:
    static NotificationCenter& shared();

    void post(const QString& name, const QVariantMap& userInfo = {});

Q_SIGNALS:
    void posted(const QString& name, const QVariantMap& userInfo);

private:
    NotificationCenter() = default;
};
