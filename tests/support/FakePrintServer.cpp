/*
 * Scripts a fixed 200 reply for each of four routes at construction, so an instance answers from
 * the start and a test only scripts what should differ.
 */
#include "FakePrintServer.h"

FakePrintServer::FakePrintServer()
{
    answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {200, healthyBody(), {}});
    answer(QStringLiteral("GET"), QStringLiteral("/api/v1/printers"), {200, printersBody(), {}});
    answer(QStringLiteral("POST"), QStringLiteral("/api/v1/print/label"),
           {200, R"({"job_id":"J1","status":"queued"})", {}});
    answer(QStringLiteral("POST"), QStringLiteral("/api/v1/print/batch"),
           {200, R"({"job_ids":["J1","J2"],"count":2,"status":"queued"})", {}});
}

QByteArray FakePrintServer::healthyBody()
{
    return R"({"status":"ok","hostname":"labels","printers":1,"version":"1.4.0"})";
}

// The two literals join into one JSON text; its single printer agrees with the count of 1 in
// healthyBody().
QByteArray FakePrintServer::printersBody()
{
    return R"({"printers":[{"name":"Office","status":"idle","has_profile":true,"display_name":"Office Printer",)"
           R"("brand":"dymo","label_width":144,"label_height":72,"role":"general","size_check_enabled":true}],)"
           R"("size_check_global":true})";
}
