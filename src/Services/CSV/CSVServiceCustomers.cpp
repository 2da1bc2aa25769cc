#include "Services/CSV/CSVService.h"

#include "Models/QBCustomer.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"

namespace {

struct PersonName {
    QString first;
    QString last;
};

// The first and last name of a row. A full name under "name" is split at
// its first plain space, and only when the first-name cell gave nothing;
// the split replaces the row's last name too. Both parts are trimmed, so
// "Ann  Lee" gives "Ann" and "Lee".
PersonName nameOf(const CSVRowMap& row)
{
    PersonName name{UserInput::trimmed(row.text(QStringLiteral("first name"))),
                    UserInput::trimmed(row.text(QStringLiteral("last name")))};
    if (!name.first.isEmpty())
        return name;
    const QString full = UserInput::trimmed(row.text(QStringLiteral("name")));
    if (full.isEmpty())
        return name;
    const qsizetype space = full.indexOf(u' ');
    name.first = space < 0 ? full : full.left(space);
    name.last = space < 0 ? QString() : UserInput::trimmed(QStringView(full).mid(space + 1));
    return name;
}

}

QString CSVService::customerHeaderLine()
{
    return QStringLiteral("First Name,Last Name,Email,Phone,Company,Address,Notes\n");
}

QString CSVService::exportCustomers(const QList<QBCustomer*>& customers)
{
    QString text = customerHeaderLine();
    const QChar comma = u',';
    for (const QBCustomer* customer : customers) {
        text += esc(customer->firstName()) + comma + esc(customer->lastName()) + comma + esc(customer->email()) +
                comma + esc(customer->phone()) + comma + esc(customer->company()) + comma +
                esc(customer->address()) + comma + esc(customer->notes()) + u'\n';
    }
    return text;
}

Result<int> CSVService::importCustomers(const Table& table, ModelContext& context,
                                        const std::optional<ColumnMapping>& mapping, const Progress& progress)
{
    if (auto closed = checkQuotesClosed(table); !closed)
        return closed.error();
    if (table.size() < 2)
        return 0;
    if (auto begun = beginImport(context); !begun)
        return begun.error();
    const auto layout = rowLayout(table, mapping);
    const int total = int(table.size() - 1);
    int count = 0;
    for (int r = 0; r < total; ++r) {
        const CSVRowMap row(layout, table, r + 1);
        const PersonName name = nameOf(row);
        if (!name.first.isEmpty()) {
            auto* customer = context.create<QBCustomer>(name.first, name.last);
            customer->setEmail(nilIfEmpty(row.value(QStringLiteral("email"))));
            customer->setPhone(nilIfEmpty(row.value(QStringLiteral("phone"))));
            customer->setCompany(nilIfEmpty(row.value(QStringLiteral("company"))));
            customer->setAddress(nilIfEmpty(row.value(QStringLiteral("address"))));
            customer->setNotes(nilIfEmpty(row.value(QStringLiteral("notes"))));
            ++count;
            if (auto part = saveImportPart(context, count, QBCustomer::entity()); !part)
                return part.error();
        }
        reportProgress(progress, r + 1, total);
    }
    return saveImport(context, count);
}
