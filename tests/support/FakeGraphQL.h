#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A small GraphQL engine for fake peers: reads a document, checks it and
// its variables against a schema, prices it as Shopify's Admin API does
// (a scalar 0, an object 1, a connection 2 + its page size × a node) and
// runs it over the fake's data, paging connections with opaque cursors.
namespace FakeGraphQL {

using Json = nlohmann::ordered_json;

struct Field {
    std::string name;
    // The key the answer uses: the alias when there is one.
    std::string responseKey;
    // Literal values as JSON; a variable as {"$variable": name} until resolved.
    std::map<std::string, Json> arguments;
    std::vector<Field> selections;
    bool hasSelectionSet = false;
};

struct VariableDefinition {
    std::string name;
    // As written: "[ProductVariantsBulkInput!]!".
    std::string type;
};

struct Document {
    bool isMutation = false;
    std::vector<VariableDefinition> variables;
    std::vector<Field> selections;
};

// A syntax error's message, as GraphQL servers word it.
struct ParseError {
    std::string message;
    int line = 1;
    int column = 1;
};

// The document, or why it does not read.
std::optional<Document> parse(const std::string& text, ParseError& error);

// Types by name; a field's type is written as in a document ("[Product!]!").
// Types named in neither map nor `scalars` are taken as they come.
struct Schema {
    std::map<std::string, std::map<std::string, std::string>> objects;
    std::map<std::string, std::map<std::string, std::string>> inputs;
    // Scalars and enums; a value of ID, String or an enum must be text,
    // Int a whole number of 32 bits, Boolean a Boolean.
    std::set<std::string> scalars;
    std::string queryType = "QueryRoot";
    std::string mutationType = "Mutation";
    // What each mutation costs, whatever it selects.
    int mutationCost = 10;
    // Fields whose answer depends on their arguments, by "Type.field"
    // ("InventoryLevel.quantities" keeps the `names` asked for): what the
    // data holds for the field, made into what the arguments ask.
    using ArgumentField = std::function<Json(const Json& data, const std::map<std::string, Json>& arguments)>;
    std::map<std::string, ArgumentField> argumentFields;
};

// The "errors" entries for what the document asks that the schema does not
// have, and for variables that do not fit their declared types; arguments'
// variables are resolved in `document` meanwhile.
std::vector<Json> validate(Document& document, const Json& variables, const Schema& schema);

// What the document may cost at most.
int requestedCost(const Document& document, const Schema& schema);

// Where a connection's cursors come from and go back to: an opaque text for
// a position in the connection named by `key`, and the position a text
// stands for (none when it names another connection or none at all).
struct Cursors {
    std::function<std::string(const std::string& key, size_t position)> issue;
    std::function<std::optional<size_t>(const std::string& key, const std::string& cursor)> lookup;
};

// The data of each root field: an object for an object, an array for a
// connection or a list, null for none. Connections of the data are arrays
// of their nodes too; the engine pages them.
using RootResolver = std::function<Json(const Field& field)>;

struct Execution {
    Json data;
    // Objects and connection nodes returned, priced as requestedCost prices
    // what was asked.
    int actualCost = 0;
    std::vector<Json> errors;
};

Execution execute(const Document& document, const Schema& schema, const RootResolver& resolve, const Cursors& cursors);

// {"message": …} with the extension code given, for fakes' own errors.
Json error(const std::string& message, const std::string& code = {});

}
