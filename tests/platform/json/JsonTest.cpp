/*
 * Reads JSON into records that mix nested records, lists, optionals and maps, writes it back and
 * compares the text exactly, then tries odd and broken input. Inner and Outer serve the record
 * tests, while the last test edits a JsonValue directly.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <QMap>
#include <map>

namespace {

// The gap makes Hearts 2 though it is second in order, so a suit written by position would come
// out as 1.
enum class Suit { Clubs, Hearts = 2 };

struct Inner {
    // Declared ahead of apple, so that output sorted by name would differ from the expected text.
    int zebra = 7;
    QString apple = "kept";
    JSON_RECORD(Inner, zebra, apple)
};

struct Outer {
    Decimal money;
    bool flag = false;
    Suit suit = Suit::Clubs;
    float time = 0;
    std::vector<Inner> list;
    std::optional<Inner> maybe;
    std::map<QString, QString> texts;
    QMap<QString, int> counts;
    JSON_RECORD(Outer, money, flag, suit, time, list, maybe, texts, counts)
};

TEST(Json, RecordKeepsMemberOrderAndEveryDigit) {
    const QString text =
        R"({"money":1234567890123456789.250,"flag":true,"suit":2,"time":1.5,)"
        R"("list":[{"zebra":-1,"apple":"तीन \"पत्ती\"\n"}],"maybe":null,"texts":{"a":"b"},"counts":{"c":3}})";
    EXPECT_EQ(Json::Write(Json::Read<Outer>(text)), text);
    EXPECT_EQ(JsonValue::Parse(text).Serialize(), text);
}

TEST(Json, MissingAndNullMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // "Zebra" differs from zebra in case alone and still counts as unknown, so the default 7
    // stays.
    const auto outer = Json::Read<Outer>(R"({"other":[1,{}],"maybe":{"apple":null,"Zebra":1}})");
    EXPECT_EQ(outer.maybe->zebra, 7);
    EXPECT_EQ(outer.maybe->apple, "kept");
}

TEST(Json, BareValuesAndScalarsOfAnotherKindAreRead) {
    EXPECT_EQ(Json::Write(QString("a\"b")), R"("a\"b")");
    EXPECT_EQ(Json::Read<QString>("12.50"), "12.50");
    EXPECT_EQ(Json::Read<int>("\"12\""), 12);
    EXPECT_EQ(Json::Read<Decimal>("1.5e3"), 1500);
    EXPECT_EQ(Json::Read<std::vector<int>>(" [1, 2] "), (std::vector{1, 2}));
}

TEST(Json, BadTextIsAnErrorNeverACrash) {
    // Deep enough that a parser recursing once per bracket could exhaust the stack.
    const QString nested = QString(200'000, '[') + QString(200'000, ']');
    // A parser that stopped at the zero character would see a complete "{}" and accept it.
    const QString zeroByte = QString("{}") + QChar(0) + "x";
    // Among the numbers, 4294967296 is 2 to the 32nd, which would wrap to 0 in a 32-bit int if its
    // range were not checked.
    for (const QString& text :
         QStringList{"", "null", "[]", "{", "{} x", "{},", "{},{}", R"({"zebra":"many"})", R"({"zebra":1.5})",
                     R"({"zebra":4294967296})", R"({"apple":{}})", R"({"zebra":1e999999999999})",
                     R"({"zebra":1e-999999999999})", nested, zeroByte}) {
        EXPECT_FALSE(Json::TryRead<Inner>(text)) << text.left(40).toStdString();
    }
}

TEST(JsonValue, MembersAreReplacedInPlace) {
    JsonValue value = JsonValue::Object({{"b", 1}, {"a", "x"}, {"gone", nullptr}});
    value.Set("b", JsonValue::Array({true, Decimal::Parse("2.0")}));
    value.Remove("gone");
    EXPECT_EQ(value.Serialize(), R"({"b":[true,2.0],"a":"x"})");
    EXPECT_TRUE(value["missing"]["deeper"].IsNull());
}

}  // namespace
