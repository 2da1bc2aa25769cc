#pragma once

#include "FakeGoogleSheets.h"
#include "IntegrationServiceFixture.h"

// An integration service whose Sheets API is one fake at 127.0.0.1.
class GoogleSheetsFixture : public IntegrationServiceFixture {
public:
    GoogleSheetsFixture()
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.googleSheetsURL = sheets.baseUrl();
        connect(std::move(endpoints));
    }

    const QString spreadsheet = QStringLiteral("S1");
    const QString token = QString::fromLatin1(FakeGoogleSheets::kToken);
    FakeGoogleSheets sheets;
};
