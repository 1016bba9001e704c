/*
 * Hands arbitrary bytes to the game's readers, each function putting them where its reader looks,
 * as an argument or as a file in a temporary folder, and then using the result by converting,
 * reading or drawing it. Input that a reader refuses ends quietly, while an exception that leaves
 * the function marks a fault. The fuzzer's entry point finds the function by name through the map
 * at the end.
 */
#include "tools/fuzz/Parsers.h"

#include "frame/cfg/GameDynamicConfig.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/RichText.h"
#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Skeleton.h"
#include "platform/engine/animation/SkeletonCache.h"
#include "platform/engine/animation/SpriteSheets.h"
#include "platform/engine/draw/Display.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/zq/Rc4.h"
#include "platform/zq/WireMessage.h"
#include "rules/combat/CombatBaseActionEntity.h"
#include "rules/tables/StaticData.h"
#include "tests/support/TempDir.h"

#include <stdexcept>

namespace qm::fuzz {
namespace {

/// A quiet run on an empty folder.
struct Sandbox {
    Sandbox() {
        run.emplace<Clock>(0);
        run.emplace<Files>(folder.path(), folder.path());
        run.get<Diagnostics>().setLogSink([](std::string_view) {});
    }

    // Members are destroyed in reverse order, so the folder and the display outlast the run that
    // uses them.
    TempDir folder;
    Display display{96, 64};
    Run run;
};

struct Stage : Sandbox {
    /// Lets the current scene play and draws it. Missing assets are to be expected; an error is not.
    void show() {
        for (int frame = 0; frame < 3; ++frame) {
            engine.step(0.25);
            engine.draw();
        }
        // The engine's problems are recorded rather than thrown, so they must be looked up here to
        // become a fault.
        for (const std::string& problem : Diagnostics::fun_Instance().problems()) {
            if (problem.starts_with("error"))
                throw std::logic_error(problem);
        }
    }

    // Set up after the base's constructor has finished, so the run already has its clock, files
    // and quiet log when the engine is made.
    Engine& engine = run.emplace<Engine>(display);
};

/// The markups' stage lasts as long as the process, and each input gets a new scene on it. A new stage would open its
/// typefaces and start a page of the glyph atlas for each input, which costs a hundred times the parse.
Stage& markupStage() {
    static Stage stage;
    return stage;
}

void wire(std::string_view bytes) {
    const auto message = zq::WireMessage::decode(bytes);
    if (!message)
        return;
    // What was decoded must survive encoding and decoding again. If the message's own encoding
    // can't be read, value() throws, which is a fault too.
    if (zq::WireMessage::decode(message->encode()).value().data != message->data)
        throw std::logic_error("a message changed on its way");
    if (const auto data = Value::tryParse(message->data)) {
        // Each field is read as every type whatever it holds, so that the conversions between
        // unlike kinds are tried as well.
        for (const auto& [key, field] : data->members())
            Value::row(field.toInt(), field.toInt64(), field.toDouble(), field.toString(), field.column(1)).dump();
    }
}

void fightLog(std::string_view bytes) {
    Run run;
    run.get<Diagnostics>().setLogSink([](std::string_view) {});
    const StaticData data;
    try {
        // Parsing and reading both stand inside the try, so a ValueError from either counts as a
        // refusal, and any other exception gets out.
        for (const CombatBaseActionEntity& row : CombatTickGroup::read(Value::parse(bytes), data).rows)
            row.prevActionId();
    } catch (const ValueError&) {
        // That is how a group without a tick is refused.
    }
}

void richText(std::string_view bytes) {
    Stage& stage = markupStage();
    stage.engine.runScene().addAt<RichText>({0, 600}, RichText::Setup{.txt = std::string(bytes), .width = 200});
    stage.show();
}

void shortMarkup(std::string_view bytes) {
    Stage& stage = markupStage();
    ui::createRichText({.txt = std::string(bytes), .contentSize = {200, 100}, .parent = &stage.engine.runScene()});
    stage.show();
}

void settings(std::string_view bytes) {
    const Sandbox sandbox;
    // The same file name is used twice: first with the bytes as they are, then with their RC4 form
    // written over them.
    for (const std::string& file : {std::string(bytes), zq::rc4::encrypt(bytes)}) {
        sandbox.folder.write("setting.j", file);
        GameDynamicConfig().read(sandbox.folder.path());
    }
}

void sheet(std::string_view bytes) {
    Stage stage;
    // The picture is there before the sheet is loaded, so a sheet naming "a.png" finds its
    // texture. Only a frame called "f" gets drawn.
    Image(16, 16).savePng(stage.folder / "a.png");
    stage.folder.write("a.plist", bytes);
    SpriteSheets::fun_Instance().load("a.plist");
    Scene& scene = stage.engine.runScene();
    if (const SpriteFrame* frame = SpriteSheets::fun_Instance().find("f"))
        scene.add<Sprite>(*frame);
    stage.show();
}

void skeleton(std::string_view bytes) {
    Stage stage;
    Image(16, 16).savePng(stage.folder / "a.png");
    stage.folder.write("a.plist", R"(<sheet texture="a.png"><frame name="f" w="16" h="16"/></sheet>)");
    // The first byte picks the format: "<a" is stored as "a.xml", while "{" or an empty input
    // becomes "a.ExportJson". The sheet above is fixed and valid, so only the skeleton varies.
    const char* path = bytes.starts_with('<') ? "a.xml" : "a.ExportJson";
    stage.folder.write(path, bytes);
    SkeletonCache::fun_Instance().load(path);
    stage.engine.runScene().add<Skeleton>("a").playByIndex(0);
    stage.show();
}

} // namespace

const std::map<std::string_view, Parser>& parsers() {
    static const std::map<std::string_view, Parser> kParsers{
        {"wire", wire},         {"fightlog", fightLog}, {"richtext", richText}, {"shortmarkup", shortMarkup},
        {"settings", settings}, {"sheet", sheet},       {"skeleton", skeleton}};
    return kParsers;
}

} // namespace qm::fuzz
