#include "Platform/Store/ValueRows.h"

std::span<Value> ValueRows::appendRow(qint64 id)
{
    const size_t width = size_t(m_fields.size());
    m_ids.push_back(id);
    m_values.resize(m_values.size() + width);
    return {m_values.data() + m_values.size() - width, width};
}

void ValueRows::removeLastRow()
{
    if (m_ids.empty())
        return;
    m_ids.pop_back();
    m_values.resize(m_values.size() - size_t(m_fields.size()));
}

void ValueRows::keepRows(const std::vector<qsizetype>& rows)
{
    const size_t width = size_t(m_fields.size());
    std::vector<qint64> ids;
    std::vector<Value> values;
    ids.reserve(rows.size());
    values.reserve(rows.size() * width);
    for (qsizetype row : rows) {
        ids.push_back(m_ids[size_t(row)]);
        for (size_t c = 0; c < width; ++c)
            values.push_back(std::move(m_values[size_t(row) * width + c]));
    }
    m_ids = std::move(ids);
    m_values = std::move(values);
}

void ValueRows::keepColumns(qsizetype count)
{
    const size_t width = size_t(m_fields.size());
    const size_t kept = size_t(count);
    if (kept >= width)
        return;
    std::vector<Value> values;
    values.reserve(m_ids.size() * kept);
    for (size_t row = 0; row < m_ids.size(); ++row) {
        for (size_t c = 0; c < kept; ++c)
            values.push_back(std::move(m_values[row * width + c]));
    }
    m_values = std::move(values);
    m_fields.resize(count);
}

void ValueRows::reserve(qsizetype rows)
{
    m_ids.reserve(size_t(rows));
    m_values.reserve(size_t(rows) * size_t(m_fields.size()));
}
