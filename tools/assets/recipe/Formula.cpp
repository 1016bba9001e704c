/*
 * Works out formulas straight from their text by recursive descent, with no syntax tree. binary()
 * handles operators by precedence, selection() the `.` and `[ ]` after a value, and primary()
 * single values, each eating its part from the front of rest_. Because values are made while
 * reading, both sides of && and || and all arguments of a function, even of `if`, are evaluated
 * and must be valid. interpolate() cuts the formulas out of a text and hands them to evaluate().
 */
#include "tools/assets/recipe/Formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace qm::assets {
namespace {

using Arguments = const Recipe::List&;
constexpr double kDegree = std::numbers::pi / 180;

struct Function {
    std::string_view name;
    std::size_t arity;
    Recipe (*apply)(Arguments);
};

// Each `;` group matches by its leading comma-separated fields. The comma added to both sides
// keeps 1 from matching 12: "12,3," starts with "12," but not with "1,".
Recipe has(Arguments a) {
    return Recipe::boolean(std::ranges::any_of(split(a[0].text(), ";"), [&](const std::string& group) {
        return (group + ",").starts_with(a[1].text() + ",");
    }));
}

// call() checks the arity before apply() indexes its arguments. Angles are in degrees, round()
// takes halves upwards (-2.5 gives -2), and pad(7, 3) gives 007.
const Function kFunctions[] = {
    {"has", 2, has},
    {"floor", 1, [](Arguments a) -> Recipe { return std::floor(a[0].number()); }},
    {"ceil", 1, [](Arguments a) -> Recipe { return std::ceil(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Recipe { return std::floor(a[0].number() + 0.5); }},
    {"abs", 1, [](Arguments a) -> Recipe { return std::abs(a[0].number()); }},
    {"sin", 1, [](Arguments a) -> Recipe { return std::sin(a[0].number() * kDegree); }},
    {"cos", 1, [](Arguments a) -> Recipe { return std::cos(a[0].number() * kDegree); }},
    {"min", 2, [](Arguments a) -> Recipe { return std::min(a[0].number(), a[1].number()); }},
    {"max", 2, [](Arguments a) -> Recipe { return std::max(a[0].number(), a[1].number()); }},
    {"if", 3, [](Arguments a) -> Recipe { return a[0].flag() ? a[1] : a[2]; }},
    {"pad", 2, [](Arguments a) -> Recipe { return fmt::format("{:0{}}", a[0].integer(), std::abs(a[1].integer())); }},
};

struct Operator {
    std::string_view sign;
    int precedence;
    Recipe (*apply)(const Recipe&, const Recipe&);
};

Recipe add(const Recipe& a, const Recipe& b) {
    // One text is enough to join: 'a' + 2 gives a2 and '1' + 2 gives 12, while 1 + 2 gives 3.
    return a.isText() || b.isText() ? Recipe(a.text() + b.text()) : Recipe(a.number() + b.number());
}

Recipe remainder(const Recipe& a, const Recipe& b) {
    // The result takes the sign of `b`: -1 % 5 is -1 - (-1) * 5 = 4, where std::fmod would give
    // -1.
    return a.number() - std::floor(a.number() / b.number()) * b.number();
}

constexpr int kPowerPrecedence = 6;

// A sign stands before any shorter one that begins it.
const Operator kOperators[] = {
    {"||", 1, [](auto& a, auto& b) { return Recipe::boolean(a.flag() || b.flag()); }},
    {"&&", 2, [](auto& a, auto& b) { return Recipe::boolean(a.flag() && b.flag()); }},
    {"==", 3, [](auto& a, auto& b) { return Recipe::boolean(a.json() == b.json()); }},
    {"!=", 3, [](auto& a, auto& b) { return Recipe::boolean(a.json() != b.json()); }},
    {"<=", 3, [](auto& a, auto& b) { return Recipe::boolean(a.number() <= b.number()); }},
    {">=", 3, [](auto& a, auto& b) { return Recipe::boolean(a.number() >= b.number()); }},
    {"<", 3, [](auto& a, auto& b) { return Recipe::boolean(a.number() < b.number()); }},
    {">", 3, [](auto& a, auto& b) { return Recipe::boolean(a.number() > b.number()); }},
    {"+", 4, add},
    {"-", 4, [](auto& a, auto& b) { return Recipe(a.number() - b.number()); }},
    {"*", 5, [](auto& a, auto& b) { return Recipe(a.number() * b.number()); }},
    {"/", 5, [](auto& a, auto& b) { return Recipe(a.number() / b.number()); }},
    {"%", 5, remainder},
    {"^", kPowerPrecedence, [](auto& a, auto& b) { return Recipe(std::pow(a.number(), b.number())); }},
};

/// Evaluates one formula while reading it.
class Evaluator {
public:
    Evaluator(const Recipe& formula, const Recipe& variables)
        : formula_(formula), variables_(variables), text_(formula.text()), rest_(text_) {}

    Recipe result() {
        Recipe value = binary(0);
        if (!rest_.empty())
            fail(fmt::format("cannot read \"{}\"", rest_));
        // Only the end value is tested: 1 / 0 fails here, but min(1 / 0, 5) gives 5.
        if (value.isNumber() && !std::isfinite(value.number()))
            fail("the result is no number");
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view message) const { formula_.fail(fmt::format("{{{}}}: {}", text_, message)); }

    // Skips spaces even when the answer is no. primary() and result() rely on that, for they look
    // at the front of rest_ directly.
    bool sees(std::string_view sign) {
        while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front())))
            rest_.remove_prefix(1);
        return rest_.starts_with(sign);
    }

    bool takes(std::string_view sign) {
        const bool seen = sees(sign);
        rest_.remove_prefix(seen ? sign.size() : 0);
        return seen;
    }

    void expect(std::string_view sign) {
        if (!takes(sign))
            fail(fmt::format("expected \"{}\"", sign));
    }

    std::string take(std::size_t length) {
        // substr() stops at the end, so a length of npos, from a quote that is never closed, takes
        // all that is left, and the expect() that follows fails.
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string name() {
        const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == rest_.begin())
            fail("expected a value");
        return take(static_cast<std::size_t>(end - rest_.begin()));
    }

    // Takes only operators that bind tighter than `weakerThan`. In 1 + 2 * 3 the right side is
    // read with 4, so it takes the * (5) and gives 6. In 7 - 2 - 1 it stops at the second -, as 4
    // is not above 4, and the loop goes on from 5. Operators of one rank thus group from the left,
    // ^ included.
    Recipe binary(int weakerThan) {
        Recipe left = selection().at(formula_);
        for (;;) {
            const auto* op = std::ranges::find_if(kOperators, [&](const Operator& o) { return sees(o.sign); });
            if (op == std::end(kOperators) || op->precedence <= weakerThan)
                return left;
            expect(op->sign);
            left = op->apply(left, binary(op->precedence)).at(formula_);
        }
    }

    Recipe selection() {
        Recipe value = primary().at(formula_);
        for (;;) {
            if (takes("."))
                value = select(value, name());
            else if (takes("["))
                value = select(value, closedBy("]"));
            else
                return value;
        }
    }

    Recipe select(const Recipe& from, const Recipe& key) const {
        // Lists count from 1, so [1] is the first item. An index of 0 or past the end falls
        // through to the failure below.
        if (from.isList() && key.integer() >= 1 && key.integer() <= std::ssize(from.list()))
            return from.list()[static_cast<std::size_t>(key.integer() - 1)];
        if (from.isList() || !from[key.text()].present())
            fail(fmt::format("there is no `{}`", key.text()));
        return from[key.text()];
    }

    Recipe closedBy(std::string_view sign) {
        Recipe value = binary(0);
        expect(sign);
        return value;
    }

    Recipe::List valuesUpTo(std::string_view sign) {
        Recipe::List values{binary(0)};
        while (takes(","))
            values.push_back(binary(0));
        expect(sign);
        return values;
    }

    Recipe primary() {
        // One below the power, so that ^ is taken into the operand but * is not: -2 ^ 2 is -4.
        if (takes("-"))
            return -binary(kPowerPrecedence - 1).number();
        // Negates one selection only: !a == b means (!a) == b.
        if (takes("!"))
            return Recipe::boolean(!selection().flag());
        if (takes("("))
            return closedBy(")");
        if (takes("["))
            return valuesUpTo("]");
        if (takes("'")) {
            const std::string text = take(rest_.find('\''));
            expect("'");
            return text;
        }
        if (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_.front())))
            return number();
        const std::string word = name();
        // Only a following ( makes a word a function, so a variable may be named like one.
        return takes("(") ? call(word) : select(variables_, word);
    }

    Recipe number() {
        double value = 0;
        const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
        take(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    Recipe call(const std::string& word) {
        const Function& function = choose(kFunctions, Recipe(word).at(formula_));
        const Recipe::List arguments = valuesUpTo(")");
        if (arguments.size() != function.arity)
            fail(fmt::format("{} takes {} values", word, function.arity));
        return function.apply(arguments);
    }

    const Recipe& formula_;
    const Recipe& variables_;
    // Must be declared before rest_, which is a view into it: members are initialised in this
    // order.
    const std::string text_;
    std::string_view rest_;
};

} // namespace

Recipe evaluate(const Recipe& formula, const Recipe& variables) {
    return Evaluator(formula, variables).result();
}

Recipe interpolate(const Recipe& pattern, const Recipe& variables) {
    if (!pattern.isText())
        return pattern;
    const std::string text = pattern.text();
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character text[i + 1] is the terminating null, which std::string allows to
        // be read. "{{a}}" comes out as {a}.
        const bool doubledBrace = (text[i] == '{' || text[i] == '}') && text[i + 1] == text[i];
        if (doubledBrace || text[i] != '{') {
            result += text[i];
            i += doubledBrace ? 1 : 0;
            continue;
        }
        // The first } ends the formula, even one within quotes.
        const auto close = text.find('}', i);
        if (close == std::string::npos)
            pattern.fail("a \"{\" is never closed");
        const Recipe value = evaluate(Recipe(text.substr(i + 1, close - i - 1)).at(pattern), variables);
        // "{n}" with n = 3 stays the number 3, but "{n} px" becomes the text 3 px.
        if (i == 0 && close + 1 == text.size())
            return value.at(pattern);
        result += value.text();
        i = close;
    }
    return Recipe(result).at(pattern);
}

} // namespace qm::assets
