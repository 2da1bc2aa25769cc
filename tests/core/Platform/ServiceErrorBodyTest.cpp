/*
 * Runs a table of JSON refusals through one reader and compares the message and code it extracts.
 * The three outcomes are kept apart: a readable refusal, a JSON body with nothing usable in it,
 * and a body that is not JSON, for which no result is returned at all.
 */
#include "Platform/ServiceErrorBody.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each service's way of refusing gives its words and its code; a body with
// nothing readable gives neither, and one that is no JSON is no refusal.
TEST(ServiceErrorBodyTest, EachServicesRefusalGivesItsWordsAndCode)
{
    // In a list, each entry gives its detail, or its code when it has none, with the field in
    // brackets; entries are joined by "; ", while the code comes from the first. So the second
    // case reads "Object `V1` not found.; INVALID_VALUE (quantity)" with NOT_FOUND. A blank detail
    // counts as none, and the numeric 403 is not taken as a code.
    const struct {
        const char* body;
        std::optional<QString> message;
        std::optional<QString> code;
    } cases[] = {
        {R"({"errors":[{"category":"INVALID_REQUEST_ERROR","code":"VERSION_MISMATCH",
             "detail":"Object version does not match latest database version.","field":"object.version"}]})",
         u"Object version does not match latest database version. (object.version)"_s, u"VERSION_MISMATCH"_s},
        {R"({"errors":[{"code":"NOT_FOUND","detail":"Object `V1` not found."},
                       {"category":"INVALID_REQUEST_ERROR","code":"INVALID_VALUE","field":"quantity"}]})",
         u"Object `V1` not found.; INVALID_VALUE (quantity)"_s, u"NOT_FOUND"_s},
        {R"({"errors":[{"message":"Field 'x' doesn't exist"}]})", u"Field 'x' doesn't exist"_s, std::nullopt},
        {R"({"errors":[]})", std::nullopt, std::nullopt},
        {R"({"errors":[{"detail":"  "}, 7]})", std::nullopt, std::nullopt},
        {R"({"errors":"Not Found"})", u"Not Found"_s, std::nullopt},
        {R"({"error":"invalid_grant","error_description":"Bad code"})", u"Bad code"_s, u"invalid_grant"_s},
        {R"({"error_code":"weak_password","msg":"Too short"})", u"Too short"_s, u"weak_password"_s},
        {R"({"error":{"code":403,"message":"Denied"}})", u"Denied"_s, std::nullopt},
        {R"({"detail":"Provider unavailable"})", u"Provider unavailable"_s, std::nullopt},
        {R"("plain words")", u"plain words"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ServiceErrorBody> read = ServiceErrorBody::read(QByteArray(c.body));
        ASSERT_TRUE(read) << c.body;
        EXPECT_EQ(read->message, c.message) << c.body;
        EXPECT_EQ(read->code, c.code) << c.body;
    }
    EXPECT_FALSE(ServiceErrorBody::read("<html>Bad gateway</html>"));
}
