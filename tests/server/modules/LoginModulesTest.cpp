/*
 * Walks the way into the game as a client would: register, log in for a pass, enter a zone with it
 * or with a channel's ticket, open the message session, then create a role. What one step returns
 * feeds the next, so the order of calls within a test matters: the token from account::login goes
 * into login::login, and the memberId from there into msglogin. The fixture's caller is one
 * connection, and a drive::Caller made in a test is a second one to the same server. A test begins
 * with start() or with logIn(), and time passes by advance() in seconds, which is how expiry and
 * waits are reached.
 */
#include "tests/support/ServerTest.h"

#include "platform/zq/Bytes.h"
#include "platform/zq/Md5.h"
#include "server/core/Sessions.h"

namespace qm::server {
namespace {

using namespace NetModule;
using LoginModulesTest = ServerTest;

// The password goes out as its MD5 digest, in the same form for registering and logging in. The
// platform is 201, one of those on which login::login takes a pass rather than a channel's ticket.
Value credentials(std::string_view name, std::string_view password) {
    return {{"token", name}, {"password", zq::md5::get(password)}, {"platform", "201"}};
}

// The token may be a pass, a ticket or a bare name, and the platform decides how the server reads
// it: 201 wants a pass, 301 a signed ticket.
Value gameLogin(std::string_view name, std::string_view platform, std::string_view zone = "harbour") {
    return {{"token", name}, {"platform", platform}, {"serverTag", zone}};
}

// The dbVer stays a number, as its text form is refused. The default 0 stands for a client without
// the static data.
Value versionCheck(std::string_view name, std::string_view platform, int dbVer = 0) {
    return {{"token", name}, {"platform", platform}, {"dbVer", dbVer}, {"resVer", 117}};
}

TEST_F(LoginModulesTest, AnOwnAccountEntersOnlyWithAPassThatItsPasswordEarned) {
    start();
    call(account::regist, credentials("veteran", "secret"));
    call(account::regist, credentials("skipper", "other"));
    // A taken name is refused even with a different password, so registering again cannot replace
    // the first one.
    EXPECT_TRUE(refuses(account::regist, credentials("veteran", "other"), "已经被注册"));
    EXPECT_TRUE(refuses(account::regist, credentials("a b;c", "secret")));
    EXPECT_TRUE(refuses(account::login, credentials("veteran", "other"), "账号或密码错误"));
    // An unknown name gets the same words as a wrong password, so the reply does not tell which
    // names exist.
    EXPECT_TRUE(refuses(account::login, credentials("nobody", "secret"), "账号或密码错误"));
    EXPECT_TRUE(refuses(account::forget, {{"token", "a@b"}}, "不发送邮件"));

    // The name alone opens nothing, whatever the version check was told.
    call(account::version, versionCheck("veteran", "201"));
    call(account::version, versionCheck("veteran", "301"));
    // The same bare name fails for two reasons: on 201 it is no live pass, on 301 it carries no
    // proof from the channel.
    EXPECT_TRUE(refuses(login::login, gameLogin("veteran", "201"), "登录已过期"));
    EXPECT_TRUE(refuses(login::login, gameLogin("veteran", "301"), "渠道没有证明"));

    const std::string pass = call(account::login, credentials("veteran", "secret"))["token"].toString();
    const std::string skippers = call(account::login, credentials("skipper", "other"))["token"].toString();
    EXPECT_THAT(pass, testing::MatchesRegex("[0-9a-f]{64}"));
    // A further login hands out a new pass and leaves the earlier one valid, for the old one still
    // enters below.
    EXPECT_NE(call(account::login, credentials("veteran", "secret"))["token"], pass) << "each login has its own";
    // Neither an unknown zone nor the wrong platform uses the pass up; the same one is accepted
    // right after.
    EXPECT_TRUE(refuses(login::login, gameLogin(pass, "201", "nowhere")));
    EXPECT_TRUE(refuses(login::login, gameLogin(pass, "301"), "渠道没有证明"));
    const Value entered = call(login::login, gameLogin(pass, "201"));
    EXPECT_EQ(entered["account"]["isNew"], 1) << "it is not the channel's veteran";
    // A pass also works on platform 001, and another own account leads to another member.
    EXPECT_NE(call(login::login, gameLogin(skippers, "001"))["account"]["memberId"], entered["account"]["memberId"]);

    // Both sides of the limit are tried. One second before the end the pass still enters, and that
    // use does not prolong it: a second later it has expired, counted from the login that issued
    // it.
    advance(Sessions::kPassLifetime - 1);
    call(login::login, gameLogin(pass, "201"));
    advance(1);
    EXPECT_TRUE(refuses(login::login, gameLogin(pass, "201"), "登录已过期"));
}

// Wrong tries are counted for the account and for the connection separately. The first kFreeTries
// cost nothing, the last of them brings a wait of 1 second, and one more wrong try after that
// brings 2.
TEST_F(LoginModulesTest, RepeatedWrongPasswordsMustWaitLongerEachTime) {
    start();
    call(account::regist, credentials("skipper", "secret"));
    const auto wrong = [&] { return refuses(account::login, credentials("skipper", "wrong"), "账号或密码错误"); };
    for (int free = 0; free < Throttle::kFreeTries; ++free)
        EXPECT_TRUE(wrong());
    // Within the wait even the right password is turned away, so a guesser learns nothing from the
    // answer.
    EXPECT_TRUE(refuses(account::login, credentials("skipper", "secret"), "请1秒后再试")) << "nor is it checked";
    advance(1);
    // Once the second is over the password is checked again, and this failure raises the wait from
    // 1 to 2.
    EXPECT_TRUE(wrong());
    EXPECT_TRUE(refuses(account::login, credentials("skipper", "secret"), "请2秒后再试"));
    // A fresh connection has no wrong tries of its own, so the wait it meets can come from the
    // account alone.
    drive::Caller elsewhere(**server);
    EXPECT_THAT(elsewhere.attempt(account::login.name, credentials("skipper", "secret"))["description"].toString(),
                testing::HasSubstr("请2秒后再试"))
        << "the account is guarded on every connection";
    // No try was made on this name before, so the wait comes from the connection's own count.
    EXPECT_TRUE(refuses(account::login, credentials("sailor", "secret"), "请2秒后再试")) << "and so is the connection";
    // No sailor is registered, so any refusal will do here.
    EXPECT_TRUE(elsewhere.attempt(account::login.name, credentials("sailor", "secret")).has("description"));

    advance(2);
    call(account::login, credentials("skipper", "secret"));
    // After the right password a wrong one is answered as wrong, and so is the next from the other
    // connection. With the old count kept, the first of them would have started a new wait.
    EXPECT_TRUE(wrong());
    EXPECT_THAT(elsewhere.attempt(account::login.name, credentials("skipper", "wrong"))["description"].toString(),
                testing::HasSubstr("账号或密码错误"))
        << "a right password forgives the account";
}

// Tries from a device the account knows are counted apart from those of unknown devices. Otherwise
// anyone could keep the owner out by guessing wrongly at his name.
TEST_F(LoginModulesTest, AStrangersWrongPasswordsHoldUpNeitherTheOwnersDeviceNorTheOwnersOwnTries) {
    start();
    // Takes the fields by value, so the device id is added to a copy.
    const auto on = [](std::string_view device, Value fields) { return fields.set("deviceId", device); };
    const std::string owners(32, 'a');
    // Registering makes this device known to the account, which the login further down relies on.
    call(account::regist, on(owners, credentials("skipper", "secret")));
    drive::Caller stranger(**server);
    const auto guess = [&](std::string_view device) {
        return stranger.attempt(account::login.name, on(device, credentials("skipper", "wrong")))["description"]
            .toString();
    };
    for (int free = 0; free < Throttle::kFreeTries; ++free)
        EXPECT_THAT(guess(std::string(32, 'b')), testing::HasSubstr("账号或密码错误"));
    // A short id could be guessed, and is no device's.
    for (const std::string& device : {std::string(32, 'c'), std::string(15, 'a'), std::string()}) {
        // Each device gets a fresh connection, so the wait can only be the account's. It is still
        // 1 second at the third device, so a try that is turned away does not lengthen it.
        drive::Caller another(**server);
        EXPECT_THAT(another.attempt(account::login.name, on(device, credentials("skipper", "secret")))["description"]
                        .toString(),
                    testing::HasSubstr("请1秒后再试"))
            << "the account is guarded against every device that it does not know: " << device;
    }

    // The right password gets in at once, though unknown devices are still made to wait.
    call(account::login, on(owners, credentials("skipper", "secret")));
    for (int free = 0; free < Throttle::kFreeTries; ++free)
        EXPECT_TRUE(refuses(account::login, on(owners, credentials("skipper", "wrong")), "账号或密码错误"));
    // The same device on a new connection still has to wait, so changing the connection does not
    // shake off the device's count.
    drive::Caller ownersOther(**server);
    EXPECT_THAT(ownersOther.attempt(account::login.name, on(owners, credentials("skipper", "secret")))["description"]
                    .toString(),
                testing::HasSubstr("请1秒后再试"))
        << "the owner's own wrong tries hold up his device";
    advance(1);
    ownersOther.call(account::login.name, on(owners, credentials("skipper", "secret")));
    // The strangers' wait of 1 second is over too, so this guess is checked, and its failure
    // raises their wait to 2.
    EXPECT_THAT(guess(std::string(32, 'b')), testing::HasSubstr("账号或密码错误"));
    drive::Caller elsewhere(**server);
    // Sent without a device id, this counts as an unknown device and meets the strangers' wait of
    // 2 seconds, although the owner logged in just before.
    EXPECT_THAT(elsewhere.attempt(account::login.name, credentials("skipper", "secret"))["description"].toString(),
                testing::HasSubstr("请2秒后再试"))
        << "nor does his login forgive the strangers";

    // A device that logged in once is known from then on.
    advance(Throttle::kMemory);
    // A device the account has not seen. It gets in now because the strangers' wait has run out,
    // and this login makes it known.
    const std::string laptop(32, 'd');
    call(account::login, on(laptop, credentials("skipper", "secret")));
    // One guess more than the free ones, so unknown devices are waiting again when the laptop
    // returns.
    for (int free = 0; free <= Throttle::kFreeTries; ++free)
        guess(std::string(32, 'b'));
    drive::Caller onLaptop(**server);
    onLaptop.call(account::login.name, on(laptop, credentials("skipper", "secret")));
}

TEST_F(LoginModulesTest, AChannelAccountEntersOnlyWithATicketOfTheServersKey) {
    start();
    const std::string& key = (*server)->channelKey();
    const std::string ticket = zq::signTicket(key, "veteran");
    // A ticket is the name, a dot and the signature. The third changes its last character to a
    // different one whatever it was, and the fourth turns veteran.x into rookie.x under the old
    // signature. The last two are properly signed and fail by their names: one is empty, one has
    // 33 characters.
    const std::string forged[] = {
        "veteran",
        zq::signTicket("another key", "veteran"),
        ticket.substr(0, ticket.size() - 1) + (ticket.back() == '0' ? '1' : '0'),
        "rookie" + ticket.substr(ticket.find('.')),
        zq::signTicket(key, ""),
        zq::signTicket(key, std::string(33, 'a')),
    };
    for (const std::string& token : forged)
        EXPECT_TRUE(refuses(login::login, gameLogin(token, "301"), "渠道没有证明")) << token;
    EXPECT_EQ(call(login::login, gameLogin(ticket, "301"))["account"]["nickname"], "海老板");
    // Platform 201 reads the valid ticket as a pass, finds none, and answers as for an expired
    // one.
    EXPECT_TRUE(refuses(login::login, gameLogin(ticket, "201"), "登录已过期")) << "nor is it a pass";
}

TEST_F(LoginModulesTest, TheStaticDataIsOfferedUntilTheClientHasIt) {
    start();
    const Value offer = call(account::version, versionCheck("rookie", "301"));
    // Columns count from 1, so this is the first file offered. It refers into the offer, which has
    // to outlive it.
    const Value& file = offer["resData"].column(1);
    EXPECT_EQ(offer["status"], 4);
    EXPECT_EQ(file["name"], offer["dbVer"].toString() + ".mp3");
    EXPECT_EQ(file["size"], existing((*server)->file('/' + file["name"].toString())).size());
    // Sending back the version just offered turns the status from 4 to 1.
    EXPECT_EQ(call(account::version, versionCheck("rookie", "301", offer["dbVer"].toInt()))["status"], 1);
}

TEST_F(LoginModulesTest, ASecondLoginEndsBothSessionsOfTheFirst) {
    const int member = logIn("rookie")["account"]["memberId"].toInt();
    // These fields must match the member's role in the game session; a claim that differs is
    // refused.
    const Value messageLogin{{"memberId", member}, {"gameZone", "harbour"}, {"playerName", "小帆"}, {"companyId", 0}};
    {
        // The second connection lasts for this block only and is gone before the first one comes
        // back.
        drive::Caller elsewhere(**server);
        elsewhere.logIn("rookie", "harbour");
        EXPECT_EQ(takePushes(sys::other_device_login).size(), 1);
        EXPECT_TRUE(refuses(home::player, {}, "登录已失效"));
        EXPECT_TRUE(refuses(msghome::nickname, {}, "登录已失效"));
    }
    // A message login needs a live game session. The one from before was ended, so the same
    // request fails here and succeeds after books(), which leaves the connection with a new one.
    EXPECT_TRUE(refuses(msglogin::relogin, messageLogin, "请先登录游戏"));
    books();
    call(msglogin::relogin, messageLogin);
    call(msghome::nickname);
}

TEST_F(LoginModulesTest, AMessageLoginIsOnlyForTheMemberOfTheGameSession) {
    logIn("rookie");
    drive::Caller other(**server);
    const int veteran = other.logIn("veteran", "harbour")["account"]["memberId"].toInt();
    const Value own{
        {"memberId", caller->memberId()}, {"gameZone", "harbour"}, {"playerName", "小帆"}, {"companyId", 0}};
    // The first claim names the veteran by both number and name, so it agrees with itself and yet
    // is not this session's member. The others differ from the caller's own in one field.
    for (const Value& claim :
         {Value(own).set("memberId", veteran).set("playerName", "海老板"), Value(own).set("playerName", "海老板"),
          Value(own).set("companyId", 5), Value(own).set("gameZone", "nowhere")}) {
        EXPECT_TRUE(refuses(msglogin::login, claim, "请先登录游戏"));
        EXPECT_TRUE(refuses(msglogin::relogin, claim, "请先登录游戏"));
    }
    // The member is named by number; his id in text is a malformed request, whoever he is.
    for (const int member : {caller->memberId(), veteran})
        EXPECT_TRUE(refuses(msglogin::login, Value(own).set("memberId", std::to_string(member)), "请求无效"));
    // The false claims left the veteran's own message session alone.
    other.call(msghome::nickname.name);
    call(msglogin::relogin, own);
}

TEST_F(LoginModulesTest, ARoleIsCreatedOnceInEachZoneUnderAFreeName) {
    const Value name = logIn("newcomer")["nicknames"].column(1);
    EXPECT_TRUE(refuses(home::player, {}, "请先创建角色"));
    // The first name is already the veteran's. The others are one character long, too long, or
    // hold separators, a line break, a leading space or braces.
    for (const char* bad : {"海老板", "林", "八个字的名字太长", "a,b,c", "a:bc", "a\nbc", " abc", "{1|abc}"})
        EXPECT_TRUE(refuses(home::createrole, {{"nickname", bad}, {"gender", 1}}));
    EXPECT_TRUE(refuses(home::createrole, {{"nickname", name}, {"gender", 3}}));
    EXPECT_TRUE(refuses(home::createrole, {{"nickname", name}, {"gender", "1"}})) << "a gender as text";

    const Value role = call(home::createrole, {{"nickname", name}, {"gender", 2}});
    // The zone already has a role for this account, so even a free name is refused.
    EXPECT_TRUE(refuses(home::createrole, {{"nickname", "另一个"}, {"gender", 2}}));
    const Value kept = books();
    EXPECT_EQ(kept["account"]["nickname"], name);
    EXPECT_EQ(kept["account"]["picTag"], role["pic"]);
    // For gender 2 the picture ends in 29 or 30.
    EXPECT_THAT(role["pic"].toString(), testing::AnyOf(testing::EndsWith(",29"), testing::EndsWith(",30")));
    EXPECT_EQ(kept["cards"], role["cards"]);
    // Roles belong to a zone: the same account is new again in another.
    EXPECT_EQ(caller->logIn("newcomer", "reef")["account"]["isNew"], 1);
}

TEST_F(LoginModulesTest, ANameThatLooksLikeATakenOneIsRefused) {
    logIn("newcomer");
    // Each is the veteran's name plus a character that shows as nothing or as a blank, or that
    // turns the writing direction. The refusal is for the character and not for a taken name, so
    // the test asks for that text.
    const char* const lookalikes[] = {
        "海老板\u200b", "\u200d海老板", "海\u202e老板", "\ufeff海老板", "海老板\u3000",
        "\u00a0海老板", "海老\u180e板", "海老板\ufe0f", "海老板\u3164", "海老\u2028板",
    };
    for (const char* name : lookalikes)
        EXPECT_TRUE(refuses(home::createrole, {{"nickname", name}, {"gender", 1}}, "不能使用的字符")) << name;
    call(home::createrole, {{"nickname", "Skipper"}, {"gender", 1}});

    drive::Caller stranger(**server);
    stranger.logIn("stranger", "harbour");
    // Names are compared without regard to case or to full-width letters, so all three equal
    // Skipper.
    for (const char* name : {"SKIPPER", "ｓｋｉｐｐｅｒ", "Ｓkipper"}) {
        const Value reply = stranger.attempt(home::createrole.name, {{"nickname", name}, {"gender", 1}});
        EXPECT_THAT(reply["description"].toString(), testing::HasSubstr("已经有人使用")) << name;
    }
    // Only the whole name counts; sharing a beginning with a taken one is allowed.
    stranger.call(home::createrole.name, {{"nickname", "Skipper号"}, {"gender", 1}});
}

TEST_F(LoginModulesTest, EachFieldOfTheWayInComesInItsOwnType) {
    const int member = logIn("newcomer")["account"]["memberId"].toInt();
    const Value own{{"memberId", member}, {"gameZone", "harbour"}, {"playerName", ""}, {"companyId", 0}};
    // Each row spoils the type of one field and keeps its value plausible, so that the type is
    // what gets it refused.
    const struct {
        const char* what;
        NetAction action;
        Value fields;
    } wrong[] = {
        {"a version as text", account::version, Value(versionCheck("rookie", "201")).set("dbVer", "0")},
        {"a channel as a number", account::version, Value(versionCheck("rookie", "201")).set("platform", 201)},
        {"a device as a number", account::regist, Value(credentials("rookie", "secret")).set("deviceId", 7)},
        {"a member as text", msglogin::login, Value(own).set("memberId", std::to_string(member))},
        {"a company as text", msglogin::relogin, Value(own).set("companyId", "0")},
        {"a gender as text", home::createrole, {{"nickname", "海上花"}, {"gender", "2"}}},
        {"a name as a number", home::createrole, {{"nickname", 12345}, {"gender", 2}}},
        {"the tutorial as a number", home::newer, {{"newer", 0}}},
    };
    for (const auto& [what, action, fields] : wrong)
        EXPECT_TRUE(refuses(action, fields)) << what;
    // The name and gender from the rows above pass once both have their proper types.
    call(home::createrole, {{"nickname", "海上花"}, {"gender", 2}});
}

// The text holds three groups, and a group may only go to 0. From 1,101,201 the first is finished;
// afterwards setting it back to 1, sending two or four groups, or moving 101 to 5 is refused and
// leaves the stored value as it was.
TEST_F(LoginModulesTest, TutorialGroupsCanOnlyBeFinished) {
    logIn("rookie", {{"newer", "1,101,201"}});
    call(home::newer, {{"newer", "0,101,201"}});
    for (const char* bad : {"1,101,201", "0,0", "0,0,0,0", "0,5,201", "x"})
        EXPECT_TRUE(refuses(home::newer, {{"newer", bad}}));
    EXPECT_EQ(books()["account"]["newer"], "0,101,201");
}

} // namespace
} // namespace qm::server
