#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;

// The quiet note a settings list shows while it is empty: an optional
// symbol over lines of caption text in the faintest text colour, at the top
// and centred across the width.
class CaptionNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 12;
    static constexpr int kMargin = 24;

    // No symbol when `icon` is empty; `symbolSize` is its edge in pixels.
    CaptionNotice(const QString& icon, int symbolSize, const QStringList& lines, QWidget* parent = nullptr);

    const QList<QLabel*>& lines() const { return m_lines; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshSymbol();

    QString m_icon;
    int m_symbolSize;
    QLabel* m_symbol = nullptr;
    QList<QLabel*> m_lines;
};
