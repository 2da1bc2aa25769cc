#include "Services/PrintServerWire.h"

#include <cmath>

namespace PrintServerWire {

QString camelKey(const QString& key)
{
    if (!key.contains(u'_'))
        return key;
    qsizetype start = 0;
    while (start < key.size() && key.at(start) == u'_')
        ++start;
    qsizetype end = key.size();
    while (end > start && key.at(end - 1) == u'_')
        --end;
    if (start >= end)
        return key;
    const QStringList pieces = key.mid(start, end - start).split(u'_', Qt::SkipEmptyParts);
    QString camel;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString lower = pieces.at(i).toLower();
        camel += i == 0 ? lower : lower.left(1).toUpper() + lower.mid(1);
    }
    return key.left(start) + camel + key.mid(end);
}

std::optional<Json> parse(const QByteArray& body)
{
    try {
        return Json::parse(body.constData(), body.constData() + body.size());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

Reader::Reader(const Json& object)
    : m_object(object.is_object() ? &object : nullptr)
{
    if (!m_object)
        m_failure = QStringLiteral("(not an object)");
}

void Reader::fail(const char* field)
{
    if (m_failure.isEmpty())
        m_failure = QString::fromLatin1(field);
}

const Reader::Json* Reader::find(const char* field) const
{
    if (!m_object)
        return nullptr;
    const QString name = QString::fromLatin1(field);
    for (auto it = m_object->begin(); it != m_object->end(); ++it) {
        if (camelKey(QString::fromStdString(it.key())) == name)
            return it->is_null() ? nullptr : &it.value();
    }
    return nullptr;
}

const Reader::Json* Reader::required(const char* field, bool (Json::*isType)() const noexcept)
{
    const Json* value = find(field);
    if (!value || !(value->*isType)()) {
        fail(field);
        return nullptr;
    }
    return value;
}

const Reader::Json* Reader::optional(const char* field, bool (Json::*isType)() const noexcept)
{
    const Json* value = find(field);
    if (value && !(value->*isType)()) {
        fail(field);
        return nullptr;
    }
    return value;
}

QString Reader::text(const char* field)
{
    const Json* value = required(field, &Json::is_string);
    return value ? QString::fromStdString(value->get<std::string>()) : QString();
}

std::optional<QString> Reader::optionalText(const char* field)
{
    const Json* value = optional(field, &Json::is_string);
    return value ? std::optional(QString::fromStdString(value->get<std::string>())) : std::nullopt;
}

double Reader::number(const char* field)
{
    const Json* value = required(field, &Json::is_number);
    return value ? value->get<double>() : 0;
}

std::optional<double> Reader::optionalNumber(const char* field)
{
    const Json* value = optional(field, &Json::is_number);
    return value ? std::optional(value->get<double>()) : std::nullopt;
}

qint64 Reader::integer(const char* field)
{
    const Json* value = required(field, &Json::is_number);
    if (!value)
        return 0;
    if (value->is_number_integer())
        return value->get<qint64>();
    const double number = value->get<double>();
    if (number != std::trunc(number) || std::abs(number) > 9.2e18) {
        fail(field);
        return 0;
    }
    return qint64(number);
}

bool Reader::flag(const char* field)
{
    const Json* value = required(field, &Json::is_boolean);
    return value && value->get<bool>();
}

namespace {

std::optional<QStringList> texts(const Reader::Json& array)
{
    QStringList list;
    for (const Reader::Json& element : array) {
        if (!element.is_string())
            return std::nullopt;
        list.append(QString::fromStdString(element.get<std::string>()));
    }
    return list;
}

}

QStringList Reader::textList(const char* field)
{
    const Json* value = required(field, &Json::is_array);
    if (!value)
        return {};
    std::optional<QStringList> list = texts(*value);
    if (!list)
        fail(field);
    return list.value_or(QStringList());
}

std::optional<QStringList> Reader::optionalTextList(const char* field)
{
    const Json* value = optional(field, &Json::is_array);
    if (!value)
        return std::nullopt;
    std::optional<QStringList> list = texts(*value);
    if (!list)
        fail(field);
    return list;
}

const Reader::Json* Reader::object(const char* field, bool isRequired)
{
    return isRequired ? required(field, &Json::is_object) : optional(field, &Json::is_object);
}

const Reader::Json* Reader::array(const char* field)
{
    return required(field, &Json::is_array);
}

}
