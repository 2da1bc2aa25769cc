#include "Views/Shared/CSVImportFlow.h"

#include "Views/Shared/CSVColumnMappingView.h"
#include "Views/Shared/CSVImportApprovalView.h"

#include <memory>

namespace {

// The sheets never close themselves; the flow hides them on either answer.
void dismiss(QDialog* sheet)
{
    sheet->hide();
    sheet->deleteLater();
}

}

namespace CSVImportFlow {

CSVImportCheck::Outcome start(QWidget* window, QStringView text, const QStringList& knownHeaders, Proceed proceed)
{
    CSVImportCheck check(text, knownHeaders);
    switch (check.outcome()) {
    case CSVImportCheck::Outcome::Empty:
        break;
    case CSVImportCheck::Outcome::Ready:
        proceed(check.takeTable(), std::nullopt);
        break;
    case CSVImportCheck::Outcome::NeedsMapping: {
        auto* sheet = new CSVColumnMappingView(check.csvHeaders(), knownHeaders, window);
        auto pending = std::make_shared<CSVService::Table>(check.takeTable());
        QObject::connect(sheet, &CSVColumnMappingView::confirmed, sheet,
                         [sheet, pending, proceed](const CSVService::ColumnMapping& mapping) {
                             dismiss(sheet);
                             proceed(std::move(*pending), mapping);
                         });
        QObject::connect(sheet, &CSVColumnMappingView::cancelled, sheet, [sheet] { dismiss(sheet); });
        sheet->show();
        break;
    }
    }
    return check.outcome();
}

void askApproval(QWidget* window, CSVHierarchyAnalysis analysis, Approved approved)
{
    auto* sheet = new CSVImportApprovalView(std::move(analysis), window);
    QObject::connect(sheet, &CSVImportApprovalView::confirmed, sheet,
                     [sheet, approved](const QSet<QString>& categories, const QSet<QString>& subcategories,
                                       const QSet<QString>& types) {
                         dismiss(sheet);
                         approved(sheet->approval().analysis().parsedRows, categories, subcategories, types);
                     });
    QObject::connect(sheet, &CSVImportApprovalView::cancelled, sheet, [sheet] { dismiss(sheet); });
    sheet->show();
}

}
