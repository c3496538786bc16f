#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/JsonFields.h"
#include "engine/testing/Fixture.h"
#include "platform/sdk/SdkAccountRecords.h"
#include "platform/sdk/SdkAdRecords.h"
#include "platform/sdk/SdkRecords.h"

namespace {
using namespace game;
using engine::LogLevel;
using RecordsTest = engine::testing::Fixture;

// The record read from text, written back as JSON (every field, in field order); none when unread.
template <class R>
std::optional<std::string> readBack(std::string_view text) {
  std::optional<R> r = sdk::readRecord<R>(text);
  return r ? std::optional<std::string>(json::encode(*r)) : std::nullopt;
}

const char* const FullStaticInfo =
    R"({"gameName":"g","pn":"com.g","appVersion":"1.0","deviceid":"d","platform":"android","idfa":"a",)"
    R"("uid":"u","sessionId":"s","idfv":"v","android_id":"x","band":"b","model":"m","deviceName":"n",)"
    R"("systemVersion":"14","network":"wifi","isVpn":0,"isProxy":1})";

TEST_F(RecordsTest, TheGivenRecordsReadFullTextsAndWriteThemBackInFieldOrder) {
  const std::string init = R"({"isSuccess":true,"msg":"ok"})";
  EXPECT_EQ(InitSuccessResult::FromJson(init)->ToJson(), init);
  EXPECT_EQ(InitSuccessResult{}.ToJson(), R"({"isSuccess":false,"msg":null})");

  const std::string attribution = R"({"attrid":"1","network":"n","campaign":"c","adgroup":"g","creative":"cr"})";
  EXPECT_EQ(AttributionInfo::FromJson(attribution)->ToJson(), attribution);
  EXPECT_EQ(AttributionInfo{}.ToJson(), R"({"attrid":"","network":"","campaign":"","adgroup":"","creative":""})");

  EXPECT_EQ(StaticInfo::fromJson(FullStaticInfo)->toJson(), FullStaticInfo);
  // Keys in another order read the same.
  EXPECT_EQ(StaticInfo::fromJson(R"({"isProxy":1,"uid":"u"})")->toJson(),
            StaticInfo::fromJson(R"({"uid":"u","isProxy":1})")->toJson());
}

TEST_F(RecordsTest, ReadingTakesKnownKeysKeepsDefaultsAndRefusesWrongKinds) {
  struct Case {
    std::function<std::optional<std::string>(std::string_view)> read;
    std::string text;
    std::optional<std::string> written;  // none: no record
    int errorLines;
  } cases[] = {
      // Unknown keys ignored, missing ones at their defaults.
      {readBack<State>, R"({"code":3,"extra":[1,{"x":2}],"other":null})", R"({"code":3,"msg":null})", 0},
      {readBack<StaticInfo>, R"({"uid":"u"})",
       R"({"gameName":"","pn":"","appVersion":"","deviceid":"","platform":"","idfa":"","uid":"u","sessionId":"",)"
       R"("idfv":"","android_id":"","band":"","model":"","deviceName":"","systemVersion":"","network":"",)"
       R"("isVpn":-1,"isProxy":-1})",
       0},
      // A null for an int field is no value: it stays at its default; a null text is null.
      {readBack<KelvaneAdFailedInfo>, R"({"unitId":null,"errorCode":null,"errorMsg":"m"})",
       R"({"unitId":null,"errorCode":0,"errorMsg":"m"})", 0},
      {readBack<AttributionInfo>, R"({"attrid":null})",
       R"({"attrid":null,"network":"","campaign":"","adgroup":"","creative":""})", 0},
      // Null, empty and JSON null give none quietly.
      {readBack<State>, "", std::nullopt, 0},
      {readBack<State>, "null", std::nullopt, 0},
      // Wrong kinds refuse the whole record.
      {readBack<InitSuccessResult>, R"({"isSuccess":"true"})", std::nullopt, 1},
      {readBack<InitSuccessResult>, R"({"isSuccess":1})", std::nullopt, 1},
      {readBack<State>, R"({"msg":5})", std::nullopt, 1},
      {readBack<State>, R"({"code":1.5})", std::nullopt, 1},       // an int takes integers only
      {readBack<State>, R"({"code":1.0})", std::nullopt, 1},
      {readBack<State>, R"({"code":2147483647})", R"({"code":2147483647,"msg":null})", 0},
      {readBack<State>, R"({"code":2147483648})", std::nullopt, 1},  // one past the int range
      {readBack<State>, R"({"code":-2147483649})", std::nullopt, 1},
      {readBack<State>, R"([1,2])", std::nullopt, 1},               // no object
      {readBack<State>, R"("text")", std::nullopt, 1},
      // 64-bit ids exact at the bounds, refused past them.
      {readBack<GetBindTransferCodeResult>, R"({"gameId":"g","gameAccountId":9223372036854775807})",
       R"({"gameId":"g","gameAccountId":9223372036854775807})", 0},
      {readBack<BindTransferCodeResult>, R"({"gameAccountId":-9223372036854775808})",
       R"({"gameId":null,"gameAccountId":-9223372036854775808})", 0},
      {readBack<BindTransferCodeResult>, R"({"gameAccountId":9223372036854775808})", std::nullopt, 1},
      {readBack<BindTransferCodeResult>, R"({"gameAccountId":1e3})", std::nullopt, 1},
      {readBack<BindTransferCodeResult>, R"({"gameAccountId":"12"})", std::nullopt, 1},
      // A double takes any number.
      {readBack<CallbackInfo>, R"({"revenue":2,"network":"admob"})",
       R"({"revenue":2.0,"network":"admob","placementId":null,"adsourceId":null})", 0},
      // Nested records and lists of records; a wrong kind inside refuses the outer record.
      {readBack<SimpleAdCallbackInfo>, R"({"unitId":"u","callbackInfo":{"revenue":0.5}})",
       R"({"unitId":"u","callbackInfo":{"revenue":0.5,"network":null,"placementId":null,"adsourceId":null}})", 0},
      {readBack<SimpleAdCallbackInfo>, R"({"callbackInfo":{"revenue":"0.5"}})", std::nullopt, 1},
      {readBack<UserInfoResult>, R"({"gameAccountId":5,"loginInfo":[{"platform":"fb","hasLinked":true}]})",
       R"({"gameId":null,"gameAccountId":5,"saveGameId":null,"saveId":0,"loginInfo":[{"platform":"fb",)"
       R"("hasLinked":true,"uniqeId":null,"iconUrl":null,"nickName":null}]})",
       0},
      {readBack<UserInfoResult>, R"({"loginInfo":[{"hasLinked":"yes"}]})", std::nullopt, 1},
      {readBack<UserInfoResult>, R"({"loginInfo":{}})", std::nullopt, 1},
      {readBack<LoginResult>, R"({"sessionToken":"t","isNew":true,"saveId":7})",
       R"({"gameAccountId":0,"saveGameId":null,"saveId":7,"loginType":null,"sessionToken":"t","isNew":true})", 0},
      // Hostile texts.
      {readBack<State>, R"({"code":3)", std::nullopt, 1},
      {readBack<State>, "{\"msg\":\"\xC3\x28\"}", std::nullopt, 1},
      {readBack<State>, std::string("{\"code\":1}\0", 11), std::nullopt, 1},
      {readBack<State>, "{\"msg\":" + std::string(200000, '[') + "}", std::nullopt, 1},
      {readBack<State>, "{\"code\":" + std::string(5000, '9') + "}", std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    log().clear();
    EXPECT_EQ(c.read(c.text), c.written);
    EXPECT_EQ(log().expect(LogLevel::Error, "not valid JSON for its record"), c.errorLines);
  }
}

TEST_F(RecordsTest, TheRefusalNamesRecordAndFieldButNeverTheText) {
  EXPECT_FALSE(sdk::readRecord<LoginResult>(R"({"sessionToken":"SECRET","isNew":"no"})"));
  EXPECT_EQ(log().expect(LogLevel::Error, "LoginResult: the text is not valid JSON for its record (field 'isNew'"), 1);
  EXPECT_FALSE(log().contains("SECRET"));
}

TEST_F(RecordsTest, ConstructorsTakeTheFieldsInOrder) {
  AutoLoginResult a("g", 1, "s", 2, "DEVICE", true);
  EXPECT_EQ(json::encode(a), R"({"gameId":"g","gameAccountId":1,"saveGameId":"s","saveId":2,"loginType":"DEVICE","isNew":true})");
  EXPECT_EQ(json::encode(CheckLoginResult("g", 1, "s", 2, std::nullopt)),
            R"({"gameId":"g","gameAccountId":1,"saveGameId":"s","saveId":2,"loginType":null})");
  EXPECT_EQ(json::encode(GenerateTransferCodeResult("T")), R"({"transferCode":"T"})");
  EXPECT_EQ(json::encode(State(4, "m")), R"({"code":4,"msg":"m"})");
  EXPECT_EQ(json::encode(SignOutResult(-1, std::nullopt)), R"({"code":-1,"msg":null})");
  EXPECT_TRUE(CallbackInfo{}.GetAdditionInfo().empty());
}

TEST_F(RecordsTest, WritingReplacesBadUtf8InsteadOfFailing) {
  State s(1, std::string("a\xFF" "b"));
  EXPECT_EQ(json::encode(s), "{\"code\":1,\"msg\":\"a\xEF\xBF\xBD" "b\"}");
}

}  // namespace
