/*
 * Builds a list item in one of two ways: a picture in a slot of fixed height, or an article whose
 * height follows from its text. The article's parts are made first, then measured, then placed
 * from the top down.
 */
#include "game/views/layers/login/notice/NoticeNode.h"

#include "frame/ui/Factories.h"
#include "game/views/public/node/LoadingSprite.h"
#include "game/views/public/node/RichText.h"

namespace qm {
namespace {

constexpr Size kPictureSize{NoticeNode::kWidth, 125};
constexpr double kGap = 10;
constexpr double kIndent = 5;
constexpr double kHeaderDrop = 15;

} // namespace

// The slot is 125 + 10 = 135 high, so the centred picture keeps 5 above and below.
NoticeNode::NoticeNode(std::string_view picturePath) : Node({kWidth, kPictureSize.height + kGap}) {
    picture = addAt<LoadingSprite>(size().center(), kPictureSize, picturePath);
}

NoticeNode::NoticeNode(const NetModule::account::NoticeBoard::Article& article) {
    auto& header = ui::createLabel({.txt = formatText("%s  %s", article.title, article.date),
                                    .size = 28,
                                    .fontName = FONT::TE_HEI,
                                    .color = COLOR::FONT1,
                                    .maxWidth = kWidth - 2 * kIndent,
                                    .anchor = Anchor::topLeft,
                                    .parent = this});
    auto& body = add<RichText>(RichText::Setup{
        .txt = article.body, .size = 20, .color = COLOR::BLACK, .width = kWidth - 2 * kIndent, .rowInterval = 5});

    // A header of 30 and a body of 100 give 20 + 30 + 10 + 100 + 10 = 170. The header's top is
    // then at 155, the body at 115 and the line at 160, above the header.
    const double height = 2 * kGap + header.size().height + kGap + body.height() + kGap;
    setSize({kWidth, height});
    header.setPosition(kIndent, height - kHeaderDrop);
    body.setPosition(kIndent, height - kHeaderDrop - header.size().height - kGap);
    ui::createSprite({.pic = "login/line.png", .pos = {kWidth / 2, height - kGap}, .parent = this});
}

} // namespace qm
