/*
 * Answers Shopify Admin API requests from a store kept in memory. The constructor routes GraphQL
 * posts, variant lookups and the OAuth token exchange to handlers, which run on the peer's
 * threads. A GraphQL request passes the token check, parsing, scripted faults, validation and the
 * cost bucket before it is executed against the store through resolve(). Store, faults, bucket and
 * cursors share the m_state lock: the public setters and readers of that state take it themselves,
 * while the private helpers that build replies expect it to be held already.
 */
#include "FakeShopify.h"
#include "FakeShopifyWire.h"

#include "Platform/Clock.h"

#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace FakeShopifyWire;
using Field = FakeGraphQL::Field;

FakeShopify::FakeShopify() : m_schema(adminSchema()), m_refilledAtMs(Clock::now().toMSecsSinceEpoch())
{
    // The number comes from the size of the map, so the first cursor is "c1" and the next "c2".
    // Names stay unique only as long as no entry is taken out.
    m_cursors.issue = [this](const std::string& key, size_t position) {
        const QString cursor = u"c" + QString::number(m_cursorPositions.size() + 1);
        m_cursorPositions.insert(cursor, {QString::fromStdString(key), position});
        return cursor.toStdString();
    };
    // A cursor holds only for the key it was issued under; with another key it counts as unknown.
    m_cursors.lookup = [this](const std::string& key, const std::string& cursor) -> std::optional<size_t> {
        const auto found = m_cursorPositions.constFind(QString::fromStdString(cursor));
        if (found == m_cursorPositions.cend() || found->first != QString::fromStdString(key))
            return std::nullopt;
        return found->second;
    };
    const QString api = QLatin1String(kApiPath);
    route(u"POST"_s, api + u"/graphql.json", [this](const Request& request) { return graphQL(request); });
    route(u"GET"_s, api + u"/variants/", [this](const Request& request) { return variantResource(request); });
    route(u"POST"_s, u"/admin/oauth/access_token"_s, [this](const Request& request) { return tokenExchange(request); });
}

// An id of 0 asks for the next free one, given to the product first, then to each variant and its
// inventory item. With m_nextId at 10, a product with one variant gets 10, 11 and 12. An id set by
// the caller is kept and does not move m_nextId.
qint64 FakeShopify::addProduct(Product product)
{
    const std::lock_guard lock(m_state);
    if (product.id == 0)
        product.id = m_nextId++;
    for (Variant& variant : product.variants) {
        if (variant.id == 0)
            variant.id = m_nextId++;
        if (variant.inventoryItemId == 0)
            variant.inventoryItemId = m_nextId++;
    }
    // Done before the append, or the product would find its own handle taken. A handle set by the
    // caller is normalised in the same way as a title.
    product.handle = freeHandle(product.handle.isEmpty() ? product.title : product.handle);
    m_products.append(product);
    // Needs the inventory item ids given out above, since levels are keyed by them.
    stockAtFirstLocation(product);
    return product.id;
}

// Lowercases the text, turns each run of other characters into one hyphen and trims the ends:
// "Blue Mug!" becomes "blue-mug". If a product has that handle already, the result is
// "blue-mug-1", then "blue-mug-2".
QString FakeShopify::freeHandle(const QString& wanted) const
{
    QString base;
    for (const QChar letter : wanted.toLower()) {
        if (letter.isLetterOrNumber())
            base += letter;
        else if (!base.isEmpty() && !base.endsWith(u'-'))
            base += u'-';
    }
    while (base.endsWith(u'-'))
        base.chop(1);
    const auto taken = [this](const QString& handle) {
        return std::any_of(m_products.cbegin(), m_products.cend(),
                           [&handle](const Product& product) { return product.handle == handle; });
    };
    QString handle = base.isEmpty() ? u"product"_s : base;
    // The suffix goes on the base rather than on the last attempt, so numbers do not pile up as in
    // "blue-mug-1-2".
    for (int suffix = 1; taken(handle); ++suffix)
        handle = base + u'-' + QString::number(suffix);
    return handle;
}

// An unknown id changes nothing.
void FakeShopify::removeProduct(qint64 productId)
{
    const std::lock_guard lock(m_state);
    // The levels go first, because they can only be found through the variants of the product.
    for (const Product& product : std::as_const(m_products)) {
        if (product.id != productId)
            continue;
        for (const Variant& variant : product.variants) {
            for (const Location& location : std::as_const(m_locations))
                m_onHand.remove({variant.inventoryItemId, location.id});
        }
    }
    // Kept out of the loop above, which would otherwise go on over a list changed under it.
    m_products.removeIf([productId](const Product& product) { return product.id == productId; });
}

// Gives each variant a level of 0 at the first location, keeping a level that is already there. A
// product added before any location gets none. The caller holds m_state.
void FakeShopify::stockAtFirstLocation(const Product& product)
{
    if (m_locations.isEmpty())
        return;
    for (const Variant& variant : product.variants) {
        if (!m_onHand.contains({variant.inventoryItemId, m_locations.constFirst().id}))
            m_onHand.insert({variant.inventoryItemId, m_locations.constFirst().id}, 0);
    }
}

// From here on accepts() refuses every request, so GraphQL and variant requests get
// unauthorized(). The token exchange does not ask accepts() and still runs.
void FakeShopify::revokeToken()
{
    const std::lock_guard lock(m_state);
    m_tokenRevoked = true;
}

// Takes m_state and lets it go on return, so the handlers call it before taking the lock for
// themselves; called later, it would lock m_state twice on one thread.
bool FakeShopify::accepts(const Request& request) const
{
    const std::lock_guard lock(m_state);
    return carriesToken(request) && !m_tokenRevoked;
}

// Adds no levels for products already in the store; those need setOnHand() or an activation.
qint64 FakeShopify::addLocation(Location location)
{
    const std::lock_guard lock(m_state);
    if (location.id == 0)
        location.id = m_nextId++;
    m_locations.append(location);
    return location.id;
}

// Returns a copy, so a test can go through it while requests change the store.
QList<FakeShopify::Product> FakeShopify::products() const
{
    const std::lock_guard lock(m_state);
    return m_products;
}

// Empty means the item has no level at that location, which differs from a level of 0.
std::optional<qint64> FakeShopify::onHand(qint64 inventoryItemId, qint64 locationId) const
{
    const std::lock_guard lock(m_state);
    const auto found = m_onHand.constFind({inventoryItemId, locationId});
    return found == m_onHand.cend() ? std::nullopt : std::optional(*found);
}

// Creates the level when there is none, so a test can also use it to stock an item at a further
// location.
void FakeShopify::setOnHand(qint64 inventoryItemId, qint64 locationId, qint64 quantity)
{
    const std::lock_guard lock(m_state);
    m_onHand.insert({inventoryItemId, locationId}, quantity);
}

// Without `available` the bucket starts full. The refill time restarts too, so time already gone
// by adds nothing to the new level: after setBucket(1000, 50, 100), two seconds bring it to 200.
void FakeShopify::setBucket(double maximum, double restoreRate, std::optional<double> available)
{
    const std::lock_guard lock(m_state);
    m_maximum = maximum;
    m_restoreRate = restoreRate;
    m_available = available.value_or(maximum);
    m_refilledAtMs = Clock::now().toMSecsSinceEpoch();
}

void FakeShopify::setMutationCost(int points)
{
    const std::lock_guard lock(m_state);
    m_schema.mutationCost = points;
}

// Sums the actual costs of executed requests, not the requested ones; a throttled request adds
// nothing.
double FakeShopify::pointsSpent() const
{
    const std::lock_guard lock(m_state);
    return m_spent;
}

// Counts refusals by the bucket and scripted Throttled faults alike.
int FakeShopify::throttledCount() const
{
    const std::lock_guard lock(m_state);
    return m_throttled;
}

// Faults queue up per operation, and each matching request uses up one, in order. The key is the
// first top-level field of the document, such as "productSet", or "variants" for the variant
// lookup.
void FakeShopify::fail(const QString& operation, Fault fault)
{
    const std::lock_guard lock(m_state);
    m_faults[operation].push_back(std::move(fault));
}

// Replaces any earlier periodic fault and starts its count again. The listed operations share one
// count, and `period` must not be 0, since takeFault() divides by it.
void FakeShopify::failEvery(int period, const QStringList& operations, Fault fault)
{
    const std::lock_guard lock(m_state);
    m_periodicFault = PeriodicFault{period, operations, std::move(fault), 0};
}

// Sets up one exchange: tokenExchange() clears the code once it has been granted.
void FakeShopify::setOAuthApp(const QString& clientId, const QString& clientSecret, const QString& code)
{
    const std::lock_guard lock(m_state);
    m_clientId = clientId;
    m_clientSecret = clientSecret;
    m_code = code;
}

// A fault queued for the operation comes before the periodic one, and a request that takes it is
// not counted towards the period.
std::optional<FakeShopify::Fault> FakeShopify::takeFault(const QString& operation)
{
    auto found = m_faults.find(operation);
    if (found == m_faults.end() || found->empty()) {
        if (!m_periodicFault || !m_periodicFault->operations.contains(operation))
            return std::nullopt;
        // With a period of 3, the counts 1 and 2 pass and the third request gets the fault, then
        // the sixth. The periodic fault is copied out and stays in place.
        if (++m_periodicFault->counted % m_periodicFault->period != 0)
            return std::nullopt;
        return m_periodicFault->fault;
    }
    // Moved out before the pop, which destroys the front element.
    Fault fault = std::move(found->front());
    found->pop_front();
    return fault;
}

// Counts what was sent, including requests that were refused, throttled or dropped.
int FakeShopify::requestsOf(const QString& operation) const
{
    const QList<GraphQLRequest> sent = graphQLRequests();
    return int(std::count_if(sent.cbegin(), sent.cend(),
                             [&operation](const GraphQLRequest& request) { return request.operation == operation; }));
}

// Rebuilt on each call from the peer's request log, so m_state is not needed. A body that cannot
// be parsed is still listed, with an empty operation, which keeps the count and order of posts.
QList<FakeShopify::GraphQLRequest> FakeShopify::graphQLRequests() const
{
    QList<GraphQLRequest> sent;
    for (const Request& request : requests()) {
        if (!request.path.endsWith(u"/graphql.json"))
            continue;
        // With exceptions off, malformed JSON gives a discarded value, which is not an object and
        // so fails the checks below.
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        FakeGraphQL::ParseError error;
        const std::optional<FakeGraphQL::Document> document =
            body.is_object() && body.contains("query") && body["query"].is_string()
            ? FakeGraphQL::parse(body["query"].get<std::string>(), error)
            : std::nullopt;
        const QString operation = document && !document->selections.empty()
            ? QString::fromStdString(document->selections.front().name)
            : QString();
        // Variables left out give nullopt, whereas "variables": null gives a JSON null, so a test
        // can tell the two apart.
        sent.append({operation, body.is_object() && body.contains("variables") ? std::optional(body["variables"])
                                                                               : std::nullopt});
    }
    return sent;
}

// Adds the points due since the last call instead of running a timer. At a restore rate of 50,
// 1500 ms add 75, never going above the maximum. The caller holds m_state.
void FakeShopify::refill()
{
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    m_available = std::min(m_maximum, m_available + m_restoreRate * double(now - m_refilledAtMs) / 1000);
    m_refilledAtMs = now;
}

// An empty `actual` becomes a JSON null, for a request that was never executed. `available` is
// passed in so that a scripted throttle can report its own figure instead of the bucket's.
Json FakeShopify::costExtension(int requested, std::optional<int> actual, double available) const
{
    Json status = Json::object({{"maximumAvailable", m_maximum},
                                {"currentlyAvailable", available},
                                {"restoreRate", m_restoreRate}});
    return Json::object({{"cost", Json::object({{"requestedQueryCost", requested},
                                                {"actualQueryCost", actual ? Json(*actual) : Json()},
                                                {"throttleStatus", std::move(status)}})}});
}

// The order of the stages matters: a request turned away before the bucket is neither charged nor
// executed. Past the 400 for a missing query, GraphQL errors go out with status 200 and an
// "errors" list, so clients must read the body to see them.
FakeHttpPeer::Answer FakeShopify::graphQL(const Request& request)
{
    if (!accepts(request))
        return unauthorized();
    const Json body = Json::parse(request.body.toStdString(), nullptr, false);
    if (!body.is_object() || !body.contains("query") || !body["query"].is_string())
        return jsonAnswer(400, {{"errors", {{"query", "Required parameter missing or invalid"}}}});
    FakeGraphQL::ParseError syntax;
    std::optional<FakeGraphQL::Document> document = FakeGraphQL::parse(body["query"].get<std::string>(), syntax);
    if (!document) {
        Json entry = FakeGraphQL::error(syntax.message);
        entry["locations"] = Json::array({Json::object({{"line", syntax.line}, {"column", syntax.column}})});
        return jsonAnswer(200, {{"errors", Json::array({std::move(entry)})}});
    }

    // Held to the end, so that fault, charge and change to the store form one step even when
    // several requests arrive at once.
    const std::lock_guard lock(m_state);
    const QString operation = QString::fromStdString(document->selections.front().name);
    // Taken before validation, so a request that then proves invalid has still used up its fault.
    const std::optional<Fault> fault = takeFault(operation);
    // Worked out ahead of the faults because a scripted throttle reports it as well.
    const int requested = FakeGraphQL::requestedCost(*document, m_schema);
    if (fault) {
        if (std::optional<Answer> refused = refusedBeforeReading(*fault))
            return *refused;
        switch (fault->kind) {
        case Fault::Kind::GraphQLErrors: {
            Json errors = Json::array();
            for (const QString& message : fault->messages)
                errors.push_back(FakeGraphQL::error(message.toStdString(), "ACCESS_DENIED"));
            return jsonAnswer(200, {{"errors", std::move(errors)}});
        }
        // Leaves the real bucket as it is and reports the level given in the fault.
        case Fault::Kind::Throttled: {
            ++m_throttled;
            return jsonAnswer(200, {{"errors", Json::array({FakeGraphQL::error("Throttled", "THROTTLED")})},
                                    {"extensions", costExtension(requested, std::nullopt, fault->available)}});
        }
        // The remaining kinds act further down, around or after execution.
        default:
            break;
        }
    }

    const Json variables = body.contains("variables") ? body["variables"] : Json::object();
    if (std::vector<Json> errors = FakeGraphQL::validate(*document, variables, m_schema); !errors.empty())
        return jsonAnswer(200, {{"errors", Json(errors)}});
    // Compared before the bucket, since no refill makes such a query acceptable; it costs no
    // points.
    if (requested > kMaxQueryCost) {
        Json entry = FakeGraphQL::error(
            "Query cost is " + std::to_string(requested)
                + ", which exceeds the single query max cost limit (1000).\n\nSee "
                  "https://shopify.dev/concepts/about-apis/rate-limits for more information on how the\ncost of a "
                  "query is calculated.\n\nTo query larger amounts of data with fewer limits, bulk operations should "
                  "be used instead.\nSee https://shopify.dev/tutorials/perform-bulk-operations-with-admin-api for "
                  "usage details.\n",
            "MAX_COST_EXCEEDED");
        entry["extensions"]["cost"] = requested;
        entry["extensions"]["maxCost"] = kMaxQueryCost;
        return jsonAnswer(200, {{"errors", Json::array({std::move(entry)})}});
    }
    // Must come before the comparison, or a client that waited as long as it was told would be
    // throttled again.
    refill();
    if (m_available < requested) {
        ++m_throttled;
        return jsonAnswer(200, {{"errors", Json::array({FakeGraphQL::error("Throttled", "THROTTLED")})},
                                {"extensions", costExtension(requested, std::nullopt, m_available)}});
    }
    // The full requested cost is taken first and the unused part given back after execution. With
    // 100 available, 60 requested and 20 used, the level goes to 40 and then to 80, and 20 count
    // as spent.
    m_available -= requested;

    FakeGraphQL::Execution execution;
    // Refuses a mutation without touching the store, yet charges the whole requested cost. On a
    // query this fault is used up without effect.
    if (fault && fault->kind == Fault::Kind::UserErrors && document->isMutation) {
        Json refused = Json::array();
        for (const QString& message : fault->messages)
            refused.push_back(userError(Json(), message.toStdString(), "INVALID"));
        execution.data = {{operation.toStdString(), {{"userErrors", std::move(refused)}}}};
        execution.actualCost = requested;
    } else {
        // resolve() runs here with m_state already held, so it must not lock it again.
        execution = FakeGraphQL::execute(*document, m_schema, [this](const Field& field) { return resolve(field); },
                                         m_cursors);
    }
    // Capped at the requested cost, so the sum below can give points back but never take more.
    const int actual = std::min(execution.actualCost, requested);
    m_available = std::min(m_maximum, m_available + requested - actual);
    m_spent += actual;
    Json reply = {{"data", execution.data}};
    if (!execution.errors.empty())
        reply["errors"] = Json(execution.errors);
    reply["extensions"] = costExtension(requested, actual, m_available);
    Answer answer = jsonAnswer(200, reply);
    // The store has been changed by now, so only the reply is held back or lost. A client that
    // retries meets a store where its first write took effect.
    answer.held = fault && fault->kind == Fault::Kind::AppliedButHeld;
    answer.dropped = fault && fault->kind == Fault::Kind::AppliedThenDropped;
    return answer;
}

// Gives the source value of a top-level field, chosen by its name; a name not handled here gives
// null. The mutations change the store in the same call. The caller holds m_state.
Json FakeShopify::resolve(const Field& field)
{
    if (field.name == "products") {
        // Only the page asked for is built; the nodes around it stay null,
        // so reading a large store costs a page a request, not the store.
        size_t start = 0;
        // The page starts one past the position of the cursor; an unknown cursor starts at the
        // beginning.
        if (const auto after = field.arguments.find("after"); after != field.arguments.end() && after->second.is_string()) {
            const auto position = m_cursorPositions.constFind(QString::fromStdString(after->second.get<std::string>()));
            start = position == m_cursorPositions.cend() ? 0 : position->second + 1;
        }
        // A missing, non-integer or negative "first" makes an empty page, so every node stays
        // null.
        const auto first = field.arguments.find("first");
        const size_t end = start + (first != field.arguments.end() && first->second.is_number_integer()
                                        ? size_t(std::max(0, first->second.get<int>()))
                                        : 0);
        Json nodes = Json::array();
        // The list keeps one entry per product so that positions still agree with the cursors.
        // With five products, a cursor at position 1 and "first" at 2, entries 2 and 3 are built
        // and the others are null.
        for (size_t index = 0; index < size_t(m_products.size()); ++index)
            nodes.push_back(index >= start && index < end ? productSource(m_products[qsizetype(index)]) : Json());
        return nodes;
    }
    if (field.name == "product") {
        const std::optional<qint64> id = idOf(field.arguments.count("id") ? field.arguments.at("id") : Json());
        // An empty id equals no product id, so it ends in the null below, as an unknown id does.
        for (const Product& product : std::as_const(m_products)) {
            if (id == product.id)
                return productSource(product);
        }
        return Json();
    }
    if (field.name == "locations") {
        Json nodes = Json::array();
        for (const Location& location : std::as_const(m_locations))
            nodes.push_back(locationSource(location));
        return nodes;
    }
    if (field.name == "location") {
        const Location* location = locationOf(idOf(field.arguments.count("id") ? field.arguments.at("id") : Json()));
        if (!location)
            return Json();
        Json source = locationSource(*location);
        Json levels = Json::array();
        // Levels are keyed by item and then location, so those of one location are found by going
        // through them all.
        for (auto level = m_onHand.cbegin(); level != m_onHand.cend(); ++level) {
            if (level.key().second == location->id)
                levels.push_back(levelSource(level.key().first, *location, level.value()));
        }
        source["inventoryLevels"] = std::move(levels);
        return source;
    }
    if (field.name == "inventoryItem")
        return inventoryItemSource(idOf(field.arguments.count("id") ? field.arguments.at("id") : Json()));
    if (field.name == "inventoryActivate")
        return activate(field);
    if (field.name == "productVariantsBulkUpdate")
        return updateVariants(field);
    if (field.name == "productSet")
        return createProduct(field);
    if (field.name == "inventorySetQuantities")
        return setQuantities(field);
    return Json();
}

Json FakeShopify::locationSource(const Location& location) const
{
    return {{"id", gid(ShopifyObject::Location, location.id)},
            {"name", text(location.name)},
            {"isActive", location.isActive}};
}

// Nothing is committed or reserved here: what is on hand is available.
Json FakeShopify::levelSource(qint64 inventoryItemId, const Location& location, qint64 onHand) const
{
    // For location 5 and item 9 the id ends in "InventoryLevel/5?inventory_item_id=9", and each
    // quantity adds its name, as in "&name=on_hand".
    const std::string id = "gid://shopify/InventoryLevel/" + std::to_string(location.id)
        + "?inventory_item_id=" + std::to_string(inventoryItemId);
    Json quantities = Json::array();
    for (const auto& [name, quantity] : {std::pair{"available", onHand}, std::pair{"on_hand", onHand},
                                         std::pair{"committed", qint64(0)}, std::pair{"incoming", qint64(0)}})
        quantities.push_back({{"id", id + "&name=" + name}, {"name", name}, {"quantity", quantity}});
    return {{"id", id},
            {"item", {{"id", gid(ShopifyObject::InventoryItem, inventoryItemId)}, {"tracked", true}}},
            {"location", locationSource(location)},
            {"quantities", std::move(quantities)}};
}

// Its levels by location id, as InventoryItem.inventoryLevel picks them.
Json FakeShopify::inventoryItemSource(std::optional<qint64> inventoryItemId) const
{
    // Also covers an empty id, which makes the dereferences below valid.
    if (!knowsInventoryItem(inventoryItemId))
        return Json();
    Json levels = Json::object();
    for (const Location& location : m_locations) {
        // A location where the item has no level gets no entry, rather than one with a quantity of
        // 0.
        const auto level = m_onHand.constFind({*inventoryItemId, location.id});
        if (level != m_onHand.cend())
            levels[gid(ShopifyObject::Location, location.id).get<std::string>()] =
                levelSource(*inventoryItemId, location, *level);
    }
    return {{"id", gid(ShopifyObject::InventoryItem, *inventoryItemId)}, {"tracked", true}, {"inventoryLevel", levels}};
}

// An empty id matches no variant, so the answer is false.
bool FakeShopify::knowsInventoryItem(std::optional<qint64> inventoryItemId) const
{
    return std::any_of(m_products.cbegin(), m_products.cend(), [&](const Product& product) {
        return std::any_of(product.variants.cbegin(), product.variants.cend(),
                           [&](const Variant& variant) { return inventoryItemId == variant.inventoryItemId; });
    });
}

// The pointer leads into m_locations: use it only while m_state is held and before a location is
// added. It is null for an empty or unknown id.
const FakeShopify::Location* FakeShopify::locationOf(std::optional<qint64> locationId) const
{
    const auto found = std::find_if(m_locations.cbegin(), m_locations.cend(),
                                    [&](const Location& location) { return locationId == location.id; });
    return found == m_locations.cend() ? nullptr : &*found;
}

// The quantity is the sum over all locations, so 3 in one and 4 in another show as 7. An absent
// SKU or barcode is null, which clients can tell from an empty text.
Json FakeShopify::variantSource(const Variant& variant) const
{
    qint64 total = 0;
    for (auto level = m_onHand.cbegin(); level != m_onHand.cend(); ++level) {
        if (level.key().first == variant.inventoryItemId)
            total += level.value();
    }
    return {{"id", gid(ShopifyObject::ProductVariant, variant.id)},
            {"sku", variant.skuAbsent ? Json() : text(variant.sku)},
            {"price", text(variant.price)},
            {"barcode", variant.barcode ? text(*variant.barcode) : Json()},
            {"inventoryQuantity", total},
            {"title", "Default Title"},
            {"inventoryItem",
             {{"id", gid(ShopifyObject::InventoryItem, variant.inventoryItemId)},
              {"sku", variant.skuAbsent ? Json() : text(variant.sku)},
              {"tracked", true}}}};
}

Json FakeShopify::productSource(const Product& product) const
{
    Json variants = Json::array();
    for (const Variant& variant : product.variants)
        variants.push_back(variantSource(variant));
    return {{"id", gid(ShopifyObject::Product, product.id)},
            {"title", text(product.title)},
            {"descriptionHtml", text(product.descriptionHtml)},
            {"handle", text(product.handle)},
            {"status", "ACTIVE"},
            {"variants", std::move(variants)}};
}

// Faults for this route are queued under "variants". Only those that refusedBeforeReading() turns
// into an answer show here; another kind is used up and the lookup goes on.
FakeHttpPeer::Answer FakeShopify::variantResource(const Request& request)
{
    if (!accepts(request))
        return unauthorized();
    const std::lock_guard lock(m_state);
    if (const std::optional<Fault> fault = takeFault(u"variants"_s)) {
        if (std::optional<Answer> refused = refusedBeforeReading(*fault))
            return *refused;
    }
    // The last part of the path, "42.json", becomes the id 42. A name without ".json" or with
    // anything but a number before it matches no variant and ends in the 404.
    QString name = request.path.section(u'/', -1);
    const bool isJson = name.endsWith(u".json");
    name.chop(isJson ? 5 : 0);
    bool numeric = false;
    const qint64 id = name.toLongLong(&numeric);
    for (const Product& product : std::as_const(m_products)) {
        for (const Variant& variant : product.variants) {
            if (!isJson || !numeric || variant.id != id)
                continue;
            const Json whole = {{"id", variant.id},
                                {"product_id", product.id},
                                {"title", "Default Title"},
                                {"price", text(variant.price)},
                                {"sku", variant.skuAbsent ? Json() : text(variant.sku)},
                                {"barcode", variant.barcode ? text(*variant.barcode) : Json()},
                                {"inventory_item_id", variant.inventoryItemId}};
            // "fields=id,price" leaves just those two in the reply, and names the variant lacks
            // are skipped. Without the parameter the whole variant is shown.
            const QString fields = QUrlQuery(request.query).queryItemValue(u"fields"_s);
            Json shown = fields.isEmpty() ? whole : Json::object();
            for (const QString& wanted : fields.split(u',', Qt::SkipEmptyParts)) {
                if (whole.contains(wanted.toStdString()))
                    shown[wanted.toStdString()] = whole[wanted.toStdString()];
            }
            return jsonAnswer(200, {{"variant", std::move(shown)}});
        }
    }
    return jsonAnswer(404, {{"errors", "Not Found"}});
}

// Does not ask accepts(), as a client comes here to get its token.
FakeHttpPeer::Answer FakeShopify::tokenExchange(const Request& request)
{
    // The form body has the syntax of a query string, so the same parser reads it.
    const QUrlQuery form(QString::fromUtf8(request.body));
    const std::lock_guard lock(m_state);
    // The check for an empty m_code refuses every exchange before setOAuthApp() and after a
    // granted one; otherwise a form without a code would match the cleared one. A refused attempt
    // leaves the code usable.
    const bool granted = !m_code.isEmpty() && form.queryItemValue(u"client_id"_s) == m_clientId
        && form.queryItemValue(u"client_secret"_s) == m_clientSecret && form.queryItemValue(u"code"_s) == m_code;
    if (!granted)
        return jsonAnswer(400, {{"error", "invalid_request"},
                                {"error_description", "The authorization code was not found or was already used"}});
    // An authorization code is good for one exchange.
    m_code.clear();
    return jsonAnswer(200, {{"access_token", kToken},
                            {"scope", "read_products,write_products,read_inventory,write_inventory,read_locations"}});
}
