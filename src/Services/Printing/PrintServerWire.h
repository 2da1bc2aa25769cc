#pragma once

#include "Platform/JsonReply.h"
#include "Platform/JsonReplyReader.h"

// How the replies of a print server are read: strictly, with keys turned
// from snake case into the field's camel case ("label_width" and
// "labelWidth" both name labelWidth); see JsonReplyReader.
namespace PrintServerWire {

using Json = JsonReplyReader::Json;
using JsonReply::parse;

class Reader : public JsonReplyReader {
public:
    explicit Reader(const Json& object) : JsonReplyReader(object, Keys::FromSnakeCase) {}
};

}
