/*
 * Builds JSON texts with chained calls of the writer and compares them with literal strings and
 * with what Value makes of the same text. Finished writers then go into a Value through verbatim,
 * which is dumped and parsed again. The last case covers the states in which a writer has no
 * single complete value to give.
 */
#include "platform/core/JsonWriter.h"

#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

namespace qm {
namespace {

TEST(JsonWriter, WritesListsThatOtherListsTakeInAndAValueCarriesAsTheyStand) {
    static const JsonWriter::Text move("MoveAction");
    JsonWriter rows;
    rows.open()(2)(5)(move).open()(4)(-4)(8).close().close();
    // The smallest 64-bit number has to be computed, as its digits without the sign fit no signed
    // literal.
    rows.open()(3)(-9223372036854775807 - 1).open().close().close();
    EXPECT_EQ(rows.count(), 2);
    JsonWriter group;
    group.open()(1).open().items(rows).close().close();
    EXPECT_EQ(group.written(), R"([1,[[2,5,"MoveAction",[4,-4,8]],[3,-9223372036854775808,[]]]])");

    // Longer than the writer gathers at a time, and nested, in the reply, as deep as a value may be.
    JsonWriter long_;
    long_.open();
    for (int item = 0; item < 1000; ++item)
        long_(item);
    // The outer list and these 62 make 63 levels; the reply object around them is the 64th, the
    // deepest that ValueTest lets parse.
    for (int depth = 0; depth < 62; ++depth)
        long_.open();
    for (int depth = 0; depth < 63; ++depth)
        long_.close();

    const Value reply{{"fight", Value::verbatim(group)}, {"long", Value::verbatim(long_)}, {"ret", 1}};
    const std::string text = reply.dump();
    EXPECT_EQ(text.substr(0, text.find(R"(,"long")")), R"({"fight":)" + group.written());
    const Value read = Value::parse(text);
    EXPECT_EQ(read["fight"].column(2).column(1).column(3).toString(), "MoveAction");
    // Columns count from 1, so the thousandth holds item 999.
    EXPECT_EQ(read["long"].column(1000).toInt(), 999);
    EXPECT_EQ(read["ret"].toInt(), 1);

    // Nothing is read from a carried text, and it equals only the same text.
    EXPECT_TRUE(reply.has("fight"));
    EXPECT_TRUE(reply["fight"].items().empty());
    EXPECT_EQ(reply["fight"].get<int>(), std::nullopt);
    EXPECT_EQ(reply["fight"], Value::verbatim(group));
    EXPECT_NE(reply["fight"], Value::parse(group.written()));
}

TEST(JsonWriter, TextsAreWrittenAsAValueWritesThem) {
    for (const char* text : {"", "名字", "a\"b\\c", "\n\t\x01", "\xff\xfe", "\xe5\x90"}) {
        JsonWriter json;
        json(JsonWriter::Text(text));
        EXPECT_EQ(json.written(), Value(text).dump()) << text;
    }
    // A text longer than the writer gathers at a time.
    JsonWriter json;
    const std::string wide(300, 'x');
    json.open()(JsonWriter::Text(wide)).close();
    EXPECT_EQ(json.written(), "[\"" + wide + "\"]");
}

TEST(JsonWriter, RefusesWhatWouldNotBeOneWellFormedValue) {
    JsonWriter json;
    EXPECT_THROW(json.close(), std::logic_error);
    EXPECT_THROW(Value::verbatim(json), ValueError);
    json.open()(1);
    EXPECT_THROW(std::ignore = json.written(), std::logic_error);
    json.close()(2);
    // Two values side by side can be written out, as items for another list, but do not make a
    // Value.
    EXPECT_EQ(json.written(), "[1],2");
    EXPECT_THROW(Value::verbatim(json), ValueError);
    json.clear();
    json(7);
    EXPECT_EQ(Value::verbatim(json).dump(), "7");
}

} // namespace
} // namespace qm
