#include "Models/EmailMergeField.h"

#include <array>

namespace {

constexpr std::array<QStringView, 19> kDisplayNames = {
    u"Business Name",   u"Business Phone",  u"Business Email",  u"Business Website",
    u"Customer Name",   u"Customer Email",  u"Customer Phone",  u"Customer Company",
    u"WO Title",        u"WO ID",           u"WO Status",       u"WO Quantity",
    u"WO Description",  u"WO Notes",        u"WO Due Date",     u"WO Created Date",
    u"WO Checklist",    u"WO Custom Fields", u"WO Terms/Header",
};

static_assert(kDisplayNames.size() == size_t(EmailMergeField::WoHeaderText) + 1);

}

namespace EmailMergeFields {

QString displayName(EmailMergeField field)
{
    return kDisplayNames[size_t(field)].toString();
}

QString token(EmailMergeField field)
{
    return u"{{" + kEmailMergeFields.raw(field) + u"}}";
}

}
