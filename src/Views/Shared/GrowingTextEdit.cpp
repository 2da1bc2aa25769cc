#include "Views/Shared/GrowingTextEdit.h"

#include <algorithm>

GrowingTextEdit::GrowingTextEdit(int fewestLines, int mostLines, QWidget* parent)
    : QPlainTextEdit(parent), m_fewestLines(fewestLines), m_mostLines(mostLines)
{
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, &GrowingTextEdit::followLines);
}

void GrowingTextEdit::setTextKeepingCursor(const QString& text)
{
    if (toPlainText() != text)
        setPlainText(text);
}

QSize GrowingTextEdit::sizeHint() const
{
    return {QPlainTextEdit::sizeHint().width(), heightFor(visibleLines())};
}

QSize GrowingTextEdit::minimumSizeHint() const
{
    return {0, heightFor(visibleLines())};
}

void GrowingTextEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    followLines();
}

int GrowingTextEdit::visibleLines() const
{
    return std::clamp(document()->lineCount(), m_fewestLines, m_mostLines);
}

void GrowingTextEdit::followLines()
{
    if (visibleLines() == m_shownLines)
        return;
    m_shownLines = visibleLines();
    updateGeometry();
}

int GrowingTextEdit::heightFor(int lines) const
{
    const int frame = 2 * frameWidth() + int(2 * document()->documentMargin());
    return lines * fontMetrics().lineSpacing() + frame;
}
