#include "FakeGraphQL.h"

#include <cctype>

namespace FakeGraphQL {

namespace {

// A recursive-descent reader of the executable subset fakes need:
// one operation, variables, arguments, aliases and selection sets.
class DocumentReader {
public:
    DocumentReader(const std::string& text, ParseError& error) : m_text(text), m_error(error) {}

    std::optional<Document> document()
    {
        Document document;
        skipIgnored();
        if (peekName()) {
            const std::string keyword = name();
            if (keyword != "query" && keyword != "mutation")
                return fail("unexpected " + keyword);
            document.isMutation = keyword == "mutation";
            skipIgnored();
            if (peekName())
                name();
            skipIgnored();
            if (peek() == '(' && !variableDefinitions(document.variables))
                return std::nullopt;
        }
        if (!selectionSet(document.selections))
            return std::nullopt;
        skipIgnored();
        if (m_at < m_text.size())
            return fail(std::string("unexpected ") + m_text[m_at]);
        return document;
    }

private:
    std::nullopt_t fail(const std::string& what)
    {
        if (m_error.message.empty()) {
            m_error.message = "syntax error, " + what;
            for (size_t i = 0; i < m_at && i < m_text.size(); ++i) {
                m_error.column = m_text[i] == '\n' ? 1 : m_error.column + 1;
                m_error.line += m_text[i] == '\n' ? 1 : 0;
            }
        }
        return std::nullopt;
    }

    void skipIgnored()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '#') {
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
            } else if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
                ++m_at;
            } else {
                return;
            }
        }
    }

    char peek()
    {
        skipIgnored();
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }

    bool peekName()
    {
        const char c = peek();
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    }

    bool expect(char c)
    {
        if (peek() != c) {
            fail(std::string("expected ") + c);
            return false;
        }
        ++m_at;
        return true;
    }

    std::string name()
    {
        skipIgnored();
        const size_t start = m_at;
        while (m_at < m_text.size()
               && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
            ++m_at;
        return m_text.substr(start, m_at - start);
    }

    bool variableDefinitions(std::vector<VariableDefinition>& definitions)
    {
        expect('(');
        while (peek() == '$') {
            ++m_at;
            VariableDefinition definition{name(), {}};
            if (!expect(':') || !type(definition.type))
                return false;
            if (peek() == '=') {
                ++m_at;
                Json ignored;
                if (!value(ignored))
                    return false;
            }
            definitions.push_back(std::move(definition));
        }
        return expect(')');
    }

    bool type(std::string& written)
    {
        if (peek() == '[') {
            ++m_at;
            std::string inner;
            if (!type(inner) || !expect(']'))
                return false;
            written = "[" + inner + "]";
        } else if (peekName()) {
            written = name();
        } else {
            fail("expected a type");
            return false;
        }
        if (peek() == '!') {
            ++m_at;
            written += "!";
        }
        return true;
    }

    bool selectionSet(std::vector<Field>& fields)
    {
        if (!expect('{'))
            return false;
        while (peekName()) {
            Field field;
            field.name = name();
            if (peek() == ':') {
                ++m_at;
                if (!peekName()) {
                    fail("expected a field name");
                    return false;
                }
                field.responseKey = field.name;
                field.name = name();
            } else {
                field.responseKey = field.name;
            }
            if (peek() == '(' && !arguments(field.arguments))
                return false;
            if (peek() == '{') {
                field.hasSelectionSet = true;
                if (!selectionSet(field.selections))
                    return false;
            }
            fields.push_back(std::move(field));
        }
        if (fields.empty()) {
            fail("expected a selection");
            return false;
        }
        return expect('}');
    }

    bool arguments(std::map<std::string, Json>& arguments)
    {
        expect('(');
        while (peekName()) {
            const std::string argument = name();
            Json literal;
            if (!expect(':') || !value(literal))
                return false;
            arguments[argument] = std::move(literal);
        }
        return expect(')');
    }

    bool value(Json& out)
    {
        const char c = peek();
        if (c == '$') {
            ++m_at;
            out = Json::object({{"$variable", name()}});
            return true;
        }
        if (c == '"')
            return stringValue(out);
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            return numberValue(out);
        if (c == '[') {
            ++m_at;
            out = Json::array();
            while (peek() != ']' && peek() != '\0') {
                Json element;
                if (!value(element))
                    return false;
                out.push_back(std::move(element));
            }
            return expect(']');
        }
        if (c == '{') {
            ++m_at;
            out = Json::object();
            while (peekName()) {
                const std::string key = name();
                Json member;
                if (!expect(':') || !value(member))
                    return false;
                out[key] = std::move(member);
            }
            return expect('}');
        }
        if (peekName()) {
            const std::string word = name();
            out = word == "true" ? Json(true) : word == "false" ? Json(false) : word == "null" ? Json() : Json(word);
            return true;
        }
        fail("expected a value");
        return false;
    }

    bool stringValue(Json& out)
    {
        ++m_at;
        std::string text;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            if (m_text[m_at] == '\\' && m_at + 1 < m_text.size())
                ++m_at;
            text += m_text[m_at++];
        }
        if (m_at >= m_text.size()) {
            fail("unterminated string");
            return false;
        }
        ++m_at;
        out = text;
        return true;
    }

    bool numberValue(Json& out)
    {
        const size_t start = m_at;
        if (m_text[m_at] == '-')
            ++m_at;
        bool isFloat = false;
        while (m_at < m_text.size()
               && (std::isdigit(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '.'
                   || m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            isFloat = isFloat || !std::isdigit(static_cast<unsigned char>(m_text[m_at]));
            ++m_at;
        }
        const std::string digits = m_text.substr(start, m_at - start);
        out = Json::parse(digits, nullptr, false);
        if (out.is_discarded() || (!isFloat && !out.is_number_integer())) {
            fail("bad number " + digits);
            return false;
        }
        return true;
    }

    const std::string& m_text;
    ParseError& m_error;
    size_t m_at = 0;
};

}

std::optional<Document> parse(const std::string& text, ParseError& error)
{
    return DocumentReader(text, error).document();
}

Json error(const std::string& message, const std::string& code)
{
    Json entry = Json::object({{"message", message}});
    if (!code.empty())
        entry["extensions"] = Json::object({{"code", code}});
    return entry;
}

}
