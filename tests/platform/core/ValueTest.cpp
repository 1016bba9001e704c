/*
 * Parses JSON, converts it to C++ types and writes it back, mostly comparing exact texts. The
 * record types declared first give the conversions something to work on: two list their members in
 * a fields method, one turns itself into a row. Reading with get yields an empty optional for what
 * is missing or does not fit, while require throws ValueError.
 */
#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

namespace qm {
namespace {

enum class Grade { Grey = 1, Green = 2 };

struct Piece {
    int id = 0;
    std::optional<int> level;
    // The same list serves reading and writing, depending on the visitor passed in, so a member
    // left out here is lost in the round trip.
    void fields(auto& field) { field("id", id)("level", level); }
    bool operator==(const Piece&) const = default;
};

struct Chest {
    std::string name = "unnamed";
    Grade grade = Grade::Grey;
    std::map<int, Piece> pieces;
    std::vector<bool> locks;
    std::set<std::int64_t> owners;
    std::array<double, 2> place{};
    Value note;
    void fields(auto& field) {
        field("name", name)("grade", grade)("pieces", pieces)("locks", locks)("owners", owners)("place", place);
        field("note", note);
    }
    bool operator==(const Chest&) const = default;
};

struct Stack {
    int id = 0;
    int num = 0;
    // Makes the record an array without names: id 1 and num 3 become [1,3], so the order is part
    // of the format.
    Value toRow() const { return Value::row(id, num); }
};

TEST(Value, WhatIsNotThereReadsAsAbsent) {
    const Value reply = Value::parse(R"({"zero": 0, "nothing": null, "row": [7, "x"]})");
    EXPECT_EQ(reply["zero"].get<int>(), 0);
    EXPECT_EQ(reply["nothing"].get<int>(), std::nullopt);
    EXPECT_EQ(reply["no"]["such"].column(3)["thing"].toInt(5), 5);
    EXPECT_EQ(reply["row"].column(1).toInt(), 7);
    // The row has two columns, counted from 1, so 0 and 3 lie just outside it.
    for (const int outside : {-1, 0, 3}) {
        EXPECT_TRUE(reply["row"].column(outside).isNull());
    }
    EXPECT_TRUE(reply["zero"].items().empty());
    EXPECT_THROW(reply.require<int>("nothing"), ValueError);
    EXPECT_THROW(reply["row"].require<int>(2), ValueError);
}

TEST(Value, NumbersAreReadFromTextAndNeverOverflow) {
    // Halves go upward on both sides of zero, 2.5 to 3 and -2.5 to -2. Text may have blanks around
    // its number but nothing else, and a number beyond int gives nothing instead of wrapping.
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {R"("12")", 12},
        {R"(" -3 ")", -3},
        {R"("2.5")", 3},
        {"-2.5", -2},
        {R"("12x")", {}},
        {R"("")", {}},
        {R"("nan")", {}},
        {"1e300", {}},
        {"true", {}},
        {"3000000000", {}},
        {"18446744073709551615", {}},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(Value::parse(json).get<int>(), expected) << json;
    }
    // This is 2^53 + 1, which a double cannot hold; read by way of one, it would end in 2.
    EXPECT_EQ(Value("9007199254740993").toInt64(), 9007199254740993);
    EXPECT_EQ(Value(0.1 + 0.2).toString(), "0.3");
}

TEST(Value, BracesMakeObjectsAndRowMakesArrays) {
    const Value request{{"a", {{"b", "c"}}}, {"ids", std::vector{1, 2}}, {"row", Value::row(3.0, "英雄", true)}};
    EXPECT_EQ(request.dump(), R"({"a":{"b":"c"},"ids":[1,2],"row":[3,"英雄",true]})");
    EXPECT_EQ(Value::row(Value::row(1)).dump(), "[[1]]");
    EXPECT_EQ(Value("\xff").dump(), "\"\uFFFD\"");
}

TEST(Value, WritesWhatItReadsBack) {
    // Members come out sorted by key, so the empty key moves to the front.
    const Value value = Value::parse(R"({"a":[0.5,-1e-07,1e+300,-9223372036854775808,"\u0001\"\\/",{},[]],"":null})");
    EXPECT_EQ(value.dump(), R"({"":null,"a":[0.5,-1e-07,1e+300,-9223372036854775808,"\u0001\"\\/",{},[]]})");
    EXPECT_EQ(Value::parse(value.dump()), value);
}

TEST(Value, RecordsSurviveTheRoundTripAndKeepTheirDefaults) {
    const Chest chest{"oak", Grade::Green, {{4, {4, 2}}, {10, {10, {}}}}, {true, false}, {9}, {1.5, 2}, {{"k", 1}}};
    EXPECT_EQ(Value::parse(Value(chest).dump()).as<Chest>(), chest);
    // Members of the wrong kind keep their defaults and do not make the whole record fail.
    EXPECT_EQ(Value::parse(R"({"name": [], "pieces": 3})").get<Chest>(), Chest{});
}

TEST(Value, RowsAndPointersConvertToWhatTheyHold) {
    const std::map<int, Stack> stacks{{7, {1, 3}}};
    const auto piece = std::make_unique<Piece>(Piece{5, 2});
    const std::shared_ptr<Piece> none;
    EXPECT_EQ(Value({{"stacks", stacks}, {"piece", piece}, {"none", none}}).dump(),
              R"({"none":null,"piece":{"id":5,"level":2},"stacks":{"7":[1,3]}})");
}

TEST(Value, RefusesRubbishAndBottomlessNesting) {
    EXPECT_THROW(Value::parse("{\"a\":"), ValueError);
    EXPECT_FALSE(Value::tryParse(""));
    EXPECT_FALSE(Value::tryParse(std::string(100000, '[') + std::string(100000, ']')));

    const auto nested = [](int depth, std::string_view inside = "") {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    EXPECT_TRUE(Value::tryParse(nested(64)));
    EXPECT_FALSE(Value::tryParse(nested(65)));
    // Objects count as levels too: 32 arrays, 2 objects and 31 arrays make 65, one too many.
    EXPECT_FALSE(Value::tryParse(nested(32, R"({"a":{"b":)") + nested(31) + "}}"));
    // Brackets in texts are no nesting, an escaped quote ends no text, and a closed array frees its level.
    EXPECT_TRUE(Value::tryParse(nested(63, '"' + std::string(1000, '[') + R"(\"[)" + '"')));
    EXPECT_TRUE(Value::tryParse('[' + nested(60) + ',' + nested(60) + ']'));
}

} // namespace
} // namespace qm
