/*
 * Reads and writes JSON text for the value tree with RapidJSON. Reading runs the event reader over
 * a zero-terminated copy of the bytes, and its calls make a builder grow the tree in place;
 * writing walks a finished tree and makes the matching calls on a writer. The QString entry points
 * pass through the UTF-8 ones. Malformed text surfaces as a JsonError, which TryParse turns into
 * an empty optional.
 */
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/json/JsonValue.h"

namespace {

// Numbers stay text so that money never passes through a double.
constexpr unsigned kParseFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;

template <class Writer>
void WriteString(Writer& writer, const QString& text) {
    // The length goes along because a string may hold a zero character, which would otherwise end
    // it early.
    const QByteArray bytes = text.toUtf8();
    writer.String(bytes.constData(), static_cast<rapidjson::SizeType>(bytes.size()));
}

// A template, because RapidJSON's pretty writer hides the plain writer's methods instead of
// overriding them: through a base reference the indentation would be lost. Recurses once per
// nesting level.
template <class Writer>
void WriteValue(Writer& writer, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            writer.Null();
            break;
        case JsonValue::Kind::Bool:
            writer.Bool(value.ToBool());
            break;
        case JsonValue::Kind::Number: {
            // RawNumber would put the digits in quotes.
            const QByteArray digits = value.ToString().toLatin1();
            writer.RawValue(digits.constData(), digits.size(), rapidjson::kNumberType);
            break;
        }
        case JsonValue::Kind::String:
            WriteString(writer, value.ToString());
            break;
        case JsonValue::Kind::Array:
            writer.StartArray();
            for (const JsonValue& item : value.Items()) WriteValue(writer, item);
            writer.EndArray();
            break;
        case JsonValue::Kind::Object:
            writer.StartObject();
            for (const auto& member : value.Members()) {
                WriteString(writer, member.name);
                WriteValue(writer, member.value);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

// Grows the tree from the reader's calls. The depth is capped because copying and destroying a tree recurse.
class JsonValue::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    JsonValue root;

    bool Null() { return Scalar(nullptr); }
    bool Bool(bool value) { return Scalar(value); }
    bool String(const char* text, rapidjson::SizeType size, bool) { return Scalar(QString::fromUtf8(text, size)); }
    bool RawNumber(const char* text, rapidjson::SizeType size, bool) {
        JsonValue& number = NextSlot();
        number.kind_ = Kind::Number;
        number.text_ = QString::fromLatin1(text, size);
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType size, bool) {
        // The member starts with a null value, which the next event fills through NextSlot. No
        // search is made, so {"a":1,"a":2} yields two members.
        open_.back()->members_.emplace_back().name = QString::fromUtf8(text, size);
        return true;
    }
    bool StartObject() { return Open(Kind::Object); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

private:
    // Gives the place for the next value: the root at first, a new element in an array, or the
    // value of the member that Key just added.
    JsonValue& NextSlot() {
        if (open_.empty()) return root;
        JsonValue& parent = *open_.back();
        return parent.IsArray() ? parent.items_.emplace_back() : parent.members_.back().value;
    }
    bool Scalar(JsonValue value) {
        NextSlot() = std::move(value);
        return true;
    }
    bool Open(Kind kind) {
        JsonValue& container = NextSlot();
        container.kind_ = kind;
        open_.push_back(&container);
        // Returning false makes the reader stop with an error, so 64 nested containers pass and
        // the 65th fails the parse.
        return open_.size() <= kMaxDepth;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The open containers, outermost first. The pointers stay valid because a parent's vector
    // grows only after its open child has closed and left the stack. The builder must stay in
    // place too, since the first pointer is to its root.
    std::vector<JsonValue*> open_;
};

JsonValue JsonValue::ParseUtf8(const QByteArray& text) {
    // The reader stops at a zero byte, which a view of another buffer may lack.
    const std::string terminated = text.toStdString();
    rapidjson::StringStream stream(terminated.c_str());
    Builder builder;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<kParseFlags>(stream, builder);
    if (!result) throw JsonError(std::string("Malformed JSON: ") + rapidjson::GetParseError_En(result.Code()));
    // The reader itself rejects text after the value, unless a zero byte hides it: for the four
    // bytes 1, zero, space, 2 it ends at position 1 while the size is 4.
    if (stream.Tell() != terminated.size()) throw JsonError("Malformed JSON: text follows the value");
    return std::move(builder.root);
}

JsonValue JsonValue::Parse(const QString& text) {
    return ParseUtf8(text.toUtf8());
}

std::optional<JsonValue> JsonValue::TryParse(const QString& text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

QByteArray JsonValue::SerializeUtf8(Layout layout) const {
    rapidjson::StringBuffer buffer;
    if (layout == Layout::Indented) {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        WriteValue(writer, *this);
    } else {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        WriteValue(writer, *this);
    }
    return {buffer.GetString(), static_cast<qsizetype>(buffer.GetSize())};
}

QString JsonValue::Serialize(Layout layout) const {
    return QString::fromUtf8(SerializeUtf8(layout));
}
