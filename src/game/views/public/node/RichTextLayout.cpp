/*
 * Does the arithmetic of rich text without making any nodes; sizes come through the `Measure` that
 * the caller passes. The three public functions run in order: `parseText` reads markup into items,
 * `splitText` fills in defaults and cuts items at the row width, and `adjustText` places the
 * chunks in rows. `Splitter` and `adjustText` each follow the fill of the current row, so a change
 * to the wrapping rule in one has to suit the other.
 */
#include "game/views/public/node/RichTextLayout.h"

#include "frame/managers/constants/Fonts.h"
#include "frame/ui/Markup.h"
#include "platform/core/Utf8.h"
#include "platform/engine/text/Clusters.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <algorithm>
#include <utility>

namespace qm::richtext {
namespace {

/// A wide character counts as a square of the font size, and this much higher.
constexpr double kLeading = 5;

struct Escape {
    std::string_view written;
    std::string_view standIn;
    std::string_view shown;
};
constexpr Escape kEscapes[] = {{"{{", "<<", "{"}, {"}}", ">>", "}"}, {"||", "__", "|"}};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind each replacement, from left to right: "{{{txt=a}" becomes
    // "<<{txt=a}", and the third brace still opens a piece.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// Hides the escapes from the search for pieces and fields.
std::string replaceText(std::string text) {
    for (const Escape& escape : kEscapes)
        replaceAll(text, escape.written, escape.standIn);
    return text;
}

std::string replaceContent(std::string text) {
    for (const Escape& escape : kEscapes)
        replaceAll(text, escape.standIn, escape.shown);
    return text;
}

// Fields apply in the order written, so a later one overrides an earlier one with the same key.
// Unknown keys change nothing.
void applyField(Item& item, const std::string& key, const std::string& value) {
    if (key == "txt") {
        item.type = Kind::Text;
        item.content = replaceContent(value);
    } else if (key == "img") {
        item.type = Kind::Picture;
        // The path is taken as it stands, so a double underscore in a file name survives.
        item.content = value;
    } else if (key == "s") {
        // A negative size becomes 0, which `splitText` replaces with the default size.
        item.size = std::max(0.0, tonum(value));
    } else if (key == "sc" && tonum(value) > 0) {
        item.scale = tonum(value);
    } else if (key == "a") {
        item.align = static_cast<Align>(std::clamp(toint(value), 0, 2));
    } else if (key == "c") {
        item.color = tocolor(value);
    } else if (key == "f" && value == "1") {
        item.font = FONT::TE_HEI;
    }
}

Item parseTextItem(std::string_view inside) {
    Item item{.font = FONT::HEI};
    for (const std::string& field : split(inside, "|")) {
        // A field counts only if it splits into exactly a key and a value; anything else is passed
        // over.
        if (const auto parts = split(field, "="); parts.size() == 2)
            applyField(item, parts[0], parts[1]);
    }
    return item;
}

// `txt` is a view into the item's content, so the item must outlive its glyphs.
struct Glyph {
    std::string_view txt;
    double w = 0;
    double h = 0;
};

/// Each character of a text item, and each emoji of several characters, with its size. A wide character counts as a
/// square; an emoji, a little wider, and a joiner or selector with nothing to join, which takes no room, are measured.
std::vector<Glyph> utf8Split(const Item& item, const Measure& measure) {
    const std::u32string characters = utf8::decode(item.content);
    // Clusters are found by character but cut out by byte, and these offsets link the two. For
    // "aé" they are 0, 1 and 3; the last one closes the final cluster.
    std::vector<std::size_t> offsets; // in bytes, of each character and of the end
    for (std::string_view rest = item.content; !rest.empty(); utf8::take(rest))
        offsets.push_back(item.content.size() - rest.size());
    offsets.push_back(item.content.size());

    std::vector<Glyph> glyphs;
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        end = clusterEnd(characters, begin);
        const std::u32string_view cluster = std::u32string_view(characters).substr(begin, end - begin);
        const std::string_view text =
            std::string_view(item.content).substr(offsets[begin], offsets[end] - offsets[begin]);
        // A line break has no width but the height of a row, so that a blank line takes room. At
        // size 20 a wide character counts as 20 x 25 without being measured.
        const Size size = cluster.front() == U'\n' ? Size(0, item.size + kLeading)
                          : cluster.front() < 0x80 || mayBeEmoji(cluster) || isInvisible(cluster.front())
                              ? measure.character(text, item.size, item.font)
                              : Size(item.size, item.size + kLeading);
        glyphs.push_back({text, size.width, size.height});
    }
    return glyphs;
}

/// Cuts items into chunks, and keeps count of how much of the current row they fill.
class Splitter {
public:
    Splitter(double width, const Measure& measure) : width_(width), measure_(measure) {}

    void addText(const Item& item) {
        // Keeps the item's style without its text; each new chunk of the item starts as a copy of
        // it.
        Chunk blank{item};
        blank.content.clear();
        Chunk chunk = blank;
        for (const Glyph& glyph : utf8Split(item, measure_)) {
            chunk.newLine = glyph.txt == "\n";
            // Without this, a chunk that holds nothing but the break would have no height.
            if (chunk.newLine)
                chunk.height = std::max(chunk.height, glyph.h);
            // A row may be filled exactly: at width 100, five characters of 20 stay together and
            // the sixth starts a new chunk. A glyph wider than the whole row is still placed,
            // alone at the start of a chunk.
            if (chunk.newLine || filled_ + glyph.w > width_) {
                emit(std::exchange(chunk, blank));
                filled_ = 0;
            }
            // Glyphs without width, the line break among them, never reach the content; the break
            // lives on only in `newLine`.
            if (glyph.w > 0) {
                chunk.content += glyph.txt;
                chunk.width += glyph.w;
                chunk.height = std::max(chunk.height, glyph.h);
                filled_ += glyph.w;
            }
        }
        emit(std::move(chunk));
    }

    void addPicture(const Item& item) {
        Chunk chunk{item};
        const Size size = measure_.picture(item.content);
        // A picture whose own width is over the row's is scaled to fill the row, in place of any
        // `sc`: 300 in a row of 200 gets two thirds.
        if (size.width > width_)
            chunk.scale = width_ / size.width;
        chunk.width = size.width * chunk.scale;
        chunk.height = size.height * chunk.scale;
        if (filled_ + chunk.width < width_)
            filled_ += chunk.width;
        emit(std::move(chunk));
    }

    std::vector<Chunk> take() { return std::move(chunks_); }

private:
    /// An empty chunk is kept when it carries a line break, so that blank lines show.
    void emit(Chunk chunk) {
        if (chunk.width > 0 || chunk.newLine)
            chunks_.push_back(std::move(chunk));
    }

    double width_;
    // Held by reference, so the measure must outlive the splitter.
    const Measure& measure_;
    // Carries over from item to item, since a new item goes on in the same row.
    double filled_ = 0;
    std::vector<Chunk> chunks_;
};

} // namespace

std::vector<Item> parseText(std::string_view markup) {
    // This has to come before the split, or "{{" would be taken for the start of a piece.
    const std::string text = replaceText(std::string(markup));
    std::vector<Item> items;
    for (const MarkupRun& run : splitMarkup(text)) {
        items.push_back(run.isPiece ? parseTextItem(run.text)
                                    : Item{.content = replaceContent(std::string(run.text)), .font = FONT::HEI});
    }
    return items;
}

std::vector<Chunk> splitText(std::vector<Item> items, double width, double size, Color color, const Measure& measure) {
    // One splitter serves all the items, because a row may hold several of them.
    Splitter splitter(width, measure);
    for (Item& item : items) {
        item.size = item.size > 0 ? item.size : size;
        // From here on every item has a colour, which the drawing code relies on.
        item.color = item.color.value_or(color);
        if (item.type == Kind::Text)
            splitter.addText(item);
        else
            splitter.addPicture(item);
    }
    return splitter.take();
}

std::vector<double> adjustText(std::vector<Chunk>& chunks, double width, double rowInterval) {
    // The first row exists from the start, so an empty text still gives one row, `rowInterval`
    // high.
    std::vector<double> rows{rowInterval};
    double x = 0;
    bool afterBreak = false;
    for (Chunk& chunk : chunks) {
        // At width 100, two chunks of 60 land in two rows. The test for x > 0 keeps a chunk wider
        // than the row from leaving an empty row before it.
        if (afterBreak || (x > 0 && x + chunk.width > width)) {
            rows.push_back(rowInterval);
            x = 0;
        }
        chunk.x = x;
        // Rows count from 1, so users of `line` subtract 1 to index `rows`.
        chunk.line = static_cast<int>(rows.size());
        // The tallest chunk decides: heights of 25 and 40 with an interval of 3 give 43.
        rows.back() = std::max(rows.back(), chunk.height + rowInterval);
        x += chunk.width;
        // The break takes effect at the next chunk, so one at the very end of the text adds no
        // row.
        afterBreak = chunk.newLine;
    }
    return rows;
}

} // namespace qm::richtext
