#include "BillShop.h"

#include "BenchStores.h"
#include "ShopFixture.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <cstdlib>

namespace {

constexpr int kBillShopLineStride = 37;

}

const QString& BillShop::path()
{
    static const QString path = [] {
        const QString p = ShopFixture::freshCopy();
        auto container = BenchStores::openStore(p);
        ModelContext& context = container->mainContext();
        const QList<QBInventoryItem*> items = context.fetchLive<QBInventoryItem>().value();
        const auto itemAt = [&](qsizetype i) { return items.at(i % items.size()); };
        for (int b = 0; b < kBills; ++b) {
            auto* bill = context.create<QBBOM>(QStringLiteral("Assembly %1").arg(b), 1 + b % 4);
            if (b % 5 != 0)
                bill->setOutputItem(itemAt(qsizetype(b) * 97));
            if (b % 3 == 0)
                bill->setBomDescription(QStringLiteral("Sub-assembly %1 for the workshop's own builds").arg(b));
            for (int l = 0; l < kLinesPerBill + (b % 10 == 0 ? 1 : 0); ++l) {
                auto* line = context.create<QBBOMItem>(ShopFixture::money(b + l));
                line->setBom(bill);
                line->setItem(itemAt((qsizetype(b) * kLinesPerBill + l) * kBillShopLineStride));
                if (l == kLinesPerBill)
                    line->markDeleted();
            }
        }
        if (!context.save())
            std::abort();
        return p;
    }();
    return path;
}
