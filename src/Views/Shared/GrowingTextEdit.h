#pragma once

#include <QPlainTextEdit>

// A multi-line text field that grows with its text, counting wrapped lines,
// from its fewest lines to its most, and scrolls beyond that.
class GrowingTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    GrowingTextEdit(int fewestLines, int mostLines, QWidget* parent = nullptr);

    // Replaces the text only when it differs, so the cursor stays while typing.
    void setTextKeepingCursor(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int visibleLines() const;
    void followLines();
    int heightFor(int lines) const;

    int m_fewestLines;
    int m_mostLines;
    int m_shownLines = 0;
};
