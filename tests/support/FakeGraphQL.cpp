/*
 * Checks a parsed GraphQL document against a schema, prices it and answers it from JSON sources.
 * The calls build on each other: validate() replaces the variables inside the document's arguments
 * in place, and requestedCost() and execute() then read page sizes and cursors from those
 * arguments. Types travel as written in the schema, such as "[Item!]!", and are taken apart
 * wherever one is needed. During execution one Executor walks the selections recursively and adds
 * its errors and its running cost to the Execution that execute() returns.
 */
#include "FakeGraphQL.h"

#include <algorithm>
#include <limits>

namespace FakeGraphQL {

namespace {

// A written type taken apart: for "[Item!]!" the base is "Item", list and nonNull are true, and
// element is "Item!", which keeps the elements' own non-null mark.
struct TypeRef {
    std::string base;
    bool list = false;
    bool nonNull = false;
    // The written type of a list's elements.
    std::string element;
};

// Strips the outer "!" first, since it hides the closing bracket, then the brackets. The recursion
// finds the innermost name, so "[[Int!]]" has base "Int". An empty string gives an empty base.
TypeRef typeRef(std::string written)
{
    TypeRef type;
    if (!written.empty() && written.back() == '!') {
        type.nonNull = true;
        written.pop_back();
    }
    if (!written.empty() && written.front() == '[') {
        type.list = true;
        type.element = written.substr(1, written.size() - 2);
        type.base = typeRef(type.element).base;
    } else {
        type.base = written;
    }
    return type;
}

// Connections are recognized by the name's ending alone. The length test also keeps a type called
// just "Connection" from counting as one.
bool isConnection(const std::string& type)
{
    return type.size() > 10 && type.compare(type.size() - 10, 10, "Connection") == 0;
}

// Joins keys and list indexes with dots: "lines", 0, "quantity" becomes "lines.0.quantity".
std::string pathText(const std::vector<Json>& path)
{
    std::string text;
    for (const Json& step : path)
        text += (text.empty() ? "" : ".") + (step.is_string() ? step.get<std::string>() : step.dump());
    return text;
}

// The first way `value` does not fit `written`, as a path and a reason.
bool fits(const Json& value, const std::string& written, const Schema& schema, std::vector<Json>& path,
          std::string& explanation)
{
    // On failure the path is left as it stands, pointing at the offending value; steps are popped
    // only after a part has fitted. The check stops at the first misfit.
    const TypeRef type = typeRef(written);
    // The explanation is written even when null is allowed, so it means something only when the
    // result is false.
    if (value.is_null()) {
        explanation = "Expected value to not be null";
        return !type.nonNull;
    }
    // A single value given for a list is checked as its one element, with no index added to the
    // path: 5 fits "[Int!]".
    if (type.list) {
        if (!value.is_array())
            return fits(value, type.element, schema, path, explanation);
        for (size_t i = 0; i < value.size(); ++i) {
            path.push_back(int(i));
            if (!fits(value[i], type.element, schema, path, explanation))
                return false;
            path.pop_back();
        }
        return true;
    }
    if (const auto input = schema.inputs.find(type.base); input != schema.inputs.end()) {
        if (!value.is_object()) {
            explanation = "Expected \"" + value.dump() + "\" to be a key-value object.";
            return false;
        }
        for (const auto& [key, member] : value.items()) {
            path.push_back(key);
            if (!input->second.contains(key)) {
                explanation = "Field is not defined on " + type.base;
                return false;
            }
            if (!fits(member, input->second.at(key), schema, path, explanation))
                return false;
            path.pop_back();
        }
        // The loop above sees only the keys that were given, explicit nulls included. This one
        // finds required members left out altogether and names the absent key in the path.
        for (const auto& [key, memberType] : input->second) {
            if (!value.contains(key) && typeRef(memberType).nonNull) {
                path.push_back(key);
                explanation = "Expected value to not be null";
                return false;
            }
        }
        return true;
    }
    // A base that no branch below names keeps ok true and accepts whatever non-null value it gets.
    // Int is compared as a double, so that 3000000000 is rejected as out of range instead of being
    // narrowed first.
    const std::string& base = type.base;
    bool ok = true;
    if (base == "Int")
        ok = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min()
            && value.get<double>() <= std::numeric_limits<int>::max();
    else if (base == "Boolean")
        ok = value.is_boolean();
    else if (base == "Float")
        ok = value.is_number();
    else if (base == "Money" || base == "Decimal")
        ok = value.is_string() || value.is_number();
    else if (schema.scalars.contains(base))
        ok = value.is_string();
    if (!ok)
        explanation = "Could not coerce value " + value.dump() + " to " + base;
    return ok;
}

// Returns a copy of an argument with its variables filled in, however deeply they are nested. A
// variable is an object whose only key is "$variable", holding the name; one that was not supplied
// becomes null. An undeclared name adds an error, but the walk goes on so that further errors are
// found too.
Json resolvedValue(const Json& value, const Json& variables, const std::set<std::string>& declared,
                   std::vector<Json>& errors)
{
    if (value.is_object() && value.size() == 1 && value.contains("$variable")) {
        const std::string name = value["$variable"].get<std::string>();
        if (!declared.contains(name))
            errors.push_back(error("Variable $" + name + " is used by anonymous query but not declared",
                                   "variableNotDefined"));
        return variables.is_object() && variables.contains(name) ? variables[name] : Json();
    }
    Json resolved = value;
    if (value.is_structured()) {
        for (auto& [key, member] : resolved.items())
            member = resolvedValue(member, variables, declared, errors);
    }
    return resolved;
}

// Rewrites the arguments in the document itself, at each depth. Page sizes and cursors are read
// from them later, and an unreplaced variable would be an object there, which pageSize() counts as
// 0.
void resolveArguments(std::vector<Field>& fields, const Json& variables, const std::set<std::string>& declared,
                      std::vector<Json>& errors)
{
    for (Field& field : fields) {
        for (auto& [name, value] : field.arguments)
            value = resolvedValue(value, variables, declared, errors);
        resolveArguments(field.selections, variables, declared, errors);
    }
}

void checkSelections(const std::vector<Field>& fields, const std::string& type, const Schema& schema,
                     std::vector<Json>& errors)
{
    // A type without an object entry, such as a scalar, has no fields to check, which also ends
    // the recursion.
    const auto object = schema.objects.find(type);
    if (object == schema.objects.end())
        return;
    for (const Field& field : fields) {
        const auto found = object->second.find(field.name);
        if (found == object->second.end()) {
            Json entry = error("Field '" + field.name + "' doesn't exist on type '" + type + "'", "undefinedField");
            entry["extensions"]["typeName"] = type;
            entry["extensions"]["fieldName"] = field.name;
            errors.push_back(std::move(entry));
            // With no known type for the field, its own selections cannot be checked.
            continue;
        }
        // The list and non-null marks do not matter here: "[Item!]!" needs selections just as
        // "Item" does.
        const std::string child = typeRef(found->second).base;
        const bool isObject = schema.objects.contains(child);
        if (!isObject && field.hasSelectionSet)
            errors.push_back(error("Selections can't be made on scalars (field '" + field.name + "' returns " + child
                                   + " but has selections)", "selectionMismatch"));
        else if (isObject && !field.hasSelectionSet)
            errors.push_back(error("Field must have selections (field '" + field.name + "' returns " + child
                                   + " but has no selections. Did you mean '" + field.name + " { ... }'?)",
                                   "selectionMismatch"));
        else if (isConnection(child) && !field.arguments.contains("first") && !field.arguments.contains("last"))
            errors.push_back(error("you must provide one of first or last", "argumentMissing"));
        // Descends even after an error on this field, so one pass reports the problems at several
        // levels.
        checkSelections(field.selections, child, schema, errors);
    }
}

// Gives the type as written, or an empty string for an unknown parent or field, which typeRef()
// turns into an empty base.
std::string fieldType(const Schema& schema, const std::string& parent, const std::string& field)
{
    const auto object = schema.objects.find(parent);
    if (object == schema.objects.end())
        return {};
    const auto found = object->second.find(field);
    return found == object->second.end() ? std::string() : found->second;
}

// Takes "first" before "last" and skips one that is not an integer, such as a null from an unset
// variable. Negative sizes count as 0, as does having neither.
int pageSize(const Field& field)
{
    for (const char* argument : {"first", "last"}) {
        const auto found = field.arguments.find(argument);
        if (found != field.arguments.end() && found->second.is_number_integer())
            return std::max(0, found->second.get<int>());
    }
    return 0;
}

// Declared ahead because fieldCost() and selectionCost() call each other.
int selectionCost(const std::vector<Field>& fields, const std::string& type, const Schema& schema);

// An object 1 and what it selects; a connection 2 + its page size × a node.
int fieldCost(const Field& field, const std::string& parent, const Schema& schema)
{
    const std::string type = typeRef(fieldType(schema, parent, field.name)).base;
    if (!schema.objects.contains(type))
        return 0;
    if (!isConnection(type))
        return 1 + selectionCost(field.selections, type, schema);
    // Cost of one node, multiplied by the page size below. With first: 10 on the outer and first:
    // 5 on an inner connection, both selecting nodes with scalars otherwise, the inner costs 2 + 5
    // × 1 = 7, a node 1 + 7 = 8 and the whole 2 + 10 × 8 = 82. Under "edges" the edge itself is
    // free and its object fields are counted, so "edges { node { id } }" also gives 1. Other
    // parts, such as "pageInfo", add nothing.
    int node = 0;
    for (const Field& part : field.selections) {
        if (part.name == "nodes")
            node += 1 + selectionCost(part.selections, typeRef(fieldType(schema, type, "nodes")).base, schema);
        else if (part.name == "edges")
            node += selectionCost(part.selections, typeRef(fieldType(schema, type, "edges")).base, schema);
    }
    return 2 + pageSize(field) * node;
}

int selectionCost(const std::vector<Field>& fields, const std::string& type, const Schema& schema)
{
    int cost = 0;
    for (const Field& field : fields)
        cost += fieldCost(field, type, schema);
    return cost;
}

// Builds the answer while counting what it really produced. It keeps references only, so the
// schema, cursors and execution must outlive it.
class Executor {
public:
    Executor(const Schema& schema, const Cursors& cursors, Execution& execution)
        : m_schema(schema), m_cursors(cursors), m_execution(execution)
    {
    }

    // Chooses how a source becomes an answer by its written type. Nulls and values of non-object
    // types pass through unchanged; a null is not checked against a "!" in the type. The key
    // identifies the list a connection pages through.
    Json value(const Field& field, const std::string& written, const Json& source, const std::string& key)
    {
        const TypeRef type = typeRef(written);
        if (source.is_null() || !m_schema.objects.contains(type.base))
            return source;
        if (isConnection(type.base))
            return connection(field, type.base, source, key);
        if (type.list && source.is_array()) {
            Json list = Json::array();
            for (const Json& element : source)
                list.push_back(object(field.selections, type.base, element));
            return list;
        }
        return object(field.selections, type.base, source);
    }

    // Adds 1 to the actual cost for each object built, so nodes that do not exist cost nothing: a
    // page of 10 over 3 nodes with only scalars costs 2 + 3 = 5, though 12 was requested.
    Json object(const std::vector<Field>& fields, const std::string& type, const Json& source)
    {
        ++m_execution.actualCost;
        Json result = Json::object();
        const std::string id = source.contains("id") && source["id"].is_string() ? source["id"].get<std::string>() : "";
        for (const Field& field : fields) {
            // A member the source lacks is answered as null, unless a function registered under
            // "Type.field" computes it from the arguments. That function receives the null as
            // well, so it can supply a value the source does not hold.
            Json child = source.contains(field.name) ? source[field.name] : Json();
            if (const auto chosen = m_schema.argumentFields.find(type + "." + field.name);
                chosen != m_schema.argumentFields.end())
                child = chosen->second(child, field.arguments);
            // The parent's id goes into the key so that cursors of the same field on two objects
            // are kept apart. Parents without a text id share the key "/" + field name.
            result[field.responseKey] = value(field, fieldType(m_schema, type, field.name), child, id + "/" + field.name);
        }
        return result;
    }

private:
    // Cuts one page out of the full list of nodes. With 5 nodes, first: 2 and a cursor at position
    // 1, start is 2 and end is 4, so there are both a next and a previous page, and the end cursor
    // is issued for position 3.
    Json connection(const Field& field, const std::string& type, const Json& nodes, const std::string& key)
    {
        m_execution.actualCost += 2;
        size_t start = 0;
        if (const auto after = field.arguments.find("after"); after != field.arguments.end() && after->second.is_string()) {
            const std::optional<size_t> position = m_cursors.lookup(key, after->second.get<std::string>());
            // An unknown cursor makes this field null and adds an error, while the rest of the
            // query is still answered.
            if (!position) {
                m_execution.errors.push_back(error("Invalid cursor for current pagination sort.", "BAD_REQUEST"));
                return Json();
            }
            start = *position + 1;
        }
        // A position past the end gives an empty page. Without this limit, end could fall below
        // start.
        start = std::min(start, nodes.size());
        const size_t end = std::min(nodes.size(), start + size_t(pageSize(field)));
        const std::string nodeType = typeRef(fieldType(m_schema, type, "nodes")).base;
        Json result = Json::object();
        for (const Field& part : field.selections) {
            if (part.name == "pageInfo") {
                Json info = Json::object();
                for (const Field& member : part.selections) {
                    // Stays null for the cursors of an empty page, which has no node to point at,
                    // and for members not handled here.
                    Json answer;
                    if (member.name == "hasNextPage")
                        answer = end < nodes.size();
                    else if (member.name == "hasPreviousPage")
                        answer = start > 0;
                    else if (member.name == "endCursor" && end > start)
                        answer = m_cursors.issue(key, end - 1);
                    else if (member.name == "startCursor" && end > start)
                        answer = m_cursors.issue(key, start);
                    info[member.responseKey] = answer;
                }
                result[part.responseKey] = std::move(info);
            } else if (part.name == "nodes") {
                Json list = Json::array();
                for (size_t i = start; i < end; ++i)
                    list.push_back(object(part.selections, nodeType, nodes[i]));
                result[part.responseKey] = std::move(list);
            }
        }
        return result;
    }

    const Schema& m_schema;
    const Cursors& m_cursors;
    Execution& m_execution;
};

}

// Collects errors from three passes, variable values, variable use and selections, instead of
// stopping at the first. An empty result means none of them objected.
std::vector<Json> validate(Document& document, const Json& variables, const Schema& schema)
{
    std::vector<Json> errors;
    std::set<std::string> declared;
    for (const VariableDefinition& definition : document.variables) {
        declared.insert(definition.name);
        // A variable that was not supplied is checked as null, so it fails exactly when its type
        // is non-null.
        const Json value = variables.is_object() && variables.contains(definition.name) ? variables[definition.name]
                                                                                         : Json();
        std::vector<Json> path;
        std::string explanation;
        if (fits(value, definition.type, schema, path, explanation))
            continue;
        std::string message = "Variable $" + definition.name + " of type " + definition.type
            + " was provided invalid value";
        // The reason joins the message only when the fault lies inside the value. For a value
        // wrong as a whole the path is empty, and the explanation is found only under "problems".
        if (!path.empty())
            message += " for " + pathText(path) + " (" + explanation + ")";
        Json entry = error(message, "INVALID_VARIABLE");
        entry["extensions"]["value"] = value;
        entry["extensions"]["problems"] =
            Json::array({Json::object({{"path", Json(path)}, {"explanation", explanation}})});
        errors.push_back(std::move(entry));
    }
    resolveArguments(document.selections, variables, declared, errors);
    checkSelections(document.selections, document.isMutation ? schema.mutationType : schema.queryType, schema, errors);
    return errors;
}

// Must follow validate() when page sizes come from variables. Mutations have one flat price,
// whatever they select.
int requestedCost(const Document& document, const Schema& schema)
{
    if (document.isMutation)
        return schema.mutationCost;
    return selectionCost(document.selections, schema.queryType, schema);
}

// The resolver supplies the raw source for each top-level field, and the Executor shapes it to the
// selections. Here the cursor key is the bare field name, since there is no parent object.
Execution execute(const Document& document, const Schema& schema, const RootResolver& resolve, const Cursors& cursors)
{
    Execution execution;
    execution.data = Json::object();
    Executor executor(schema, cursors, execution);
    const std::string root = document.isMutation ? schema.mutationType : schema.queryType;
    for (const Field& field : document.selections)
        execution.data[field.responseKey] =
            executor.value(field, fieldType(schema, root, field.name), resolve(field), field.name);
    // Replaces the cost counted while building the answer, so that a mutation's actual cost equals
    // its requested one.
    if (document.isMutation)
        execution.actualCost = schema.mutationCost;
    return execution;
}

}
