#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// The beat at which shown relative times ("2 minutes ago") are worded
// again, so that a line left open moves on by itself. One for the process;
// it runs while anything listens.
class RelativeTimeTicker : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultInterval{15000};

    static RelativeTimeTicker& shared();

    // Tests shorten it; the next beat comes one new interval from now.
    void setInterval(std::chrono::milliseconds interval);
    // Whether it beats: while anything listens, and at most one interval after.
    bool isBeating() const;

Q_SIGNALS:
    void tick();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    RelativeTimeTicker();

    QTimer m_timer;
};
