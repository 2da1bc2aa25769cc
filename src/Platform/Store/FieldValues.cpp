#include "Platform/Store/FieldValues.h"

#include "Platform/Clock.h"

Value zeroValue(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
        return QStringLiteral("");
    case FieldKind::Integer:
        return qint64(0);
    case FieldKind::Real:
        return 0.0;
    case FieldKind::Flag:
        return false;
    case FieldKind::Time:
        return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    case FieldKind::Bytes:
        return QByteArray("");
    case FieldKind::Uuid:
        return QUuid();
    case FieldKind::Decimal:
        return Decimal();
    case FieldKind::Link:
        return {};
    }
    return {};
}

Value initialValue(const FieldDescriptor& field)
{
    switch (field.initial.kind) {
    case FieldDefault::Kind::Literal:
        return field.initial.literal;
    case FieldDefault::Kind::Now:
        return Clock::now();
    case FieldDefault::Kind::RandomUuid:
        return QUuid::createUuid();
    case FieldDefault::Kind::None:
        break;
    }
    return field.optional ? Value() : zeroValue(field.kind);
}

bool valueFits(const FieldDescriptor& field, const Value& value)
{
    if (isAbsent(value))
        return field.optional;
    switch (field.kind) {
    case FieldKind::Text:
        return std::holds_alternative<QString>(value);
    case FieldKind::Integer:
    case FieldKind::Link:
        return std::holds_alternative<qint64>(value);
    case FieldKind::Real:
        return std::holds_alternative<double>(value);
    case FieldKind::Flag:
        return std::holds_alternative<bool>(value);
    case FieldKind::Time:
        return std::holds_alternative<QDateTime>(value);
    case FieldKind::Bytes:
        return std::holds_alternative<QByteArray>(value);
    case FieldKind::Uuid:
        return std::holds_alternative<QUuid>(value);
    case FieldKind::Decimal:
        return std::holds_alternative<Decimal>(value);
    }
    return false;
}

QString displayText(const Value& value)
{
    return std::visit(
        [](const auto& held) -> QString {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QStringLiteral("none");
            else if constexpr (std::is_same_v<T, bool>)
                return held ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_same_v<T, qint64>)
                return QString::number(held);
            else if constexpr (std::is_same_v<T, double>)
                return QString::number(held);
            else if constexpr (std::is_same_v<T, QString>)
                return held;
            else if constexpr (std::is_same_v<T, QByteArray>)
                return QStringLiteral("%1 bytes").arg(held.size());
            else if constexpr (std::is_same_v<T, QDateTime>)
                return held.toString(Qt::ISODateWithMs);
            else if constexpr (std::is_same_v<T, QUuid>)
                return held.toString(QUuid::WithoutBraces);
            else
                return held.toString();
        },
        value);
}
