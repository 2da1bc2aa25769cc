#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QToolButton;

// A row of joined segments of which at most one is chosen: texts, or symbols
// with an accessible name. Setting the choice from code emits nothing, so a
// screen refreshing it never writes; `chosen` reports only the user's clicks.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedPicker(const QString& title, QWidget* parent = nullptr);

    QToolButton* addSegment(const QString& text);
    QToolButton* addSymbolSegment(const QString& icon, const QString& name);
    // -1 chooses none.
    void setCurrentIndex(int index);
    int currentIndex() const;
    QToolButton* segment(int index) const { return m_segments.value(index); }

Q_SIGNALS:
    void chosen(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    QToolButton* append(QToolButton* segment);
    void restyle();

    QButtonGroup* m_group;
    QList<QToolButton*> m_segments;
};
