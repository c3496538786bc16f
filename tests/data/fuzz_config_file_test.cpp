// The config-file fuzz target over its checked-in corpus and a few hostile inputs: no crash, no
// sanitizer report.
#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/fuzz_config_file.cpp"
#include "engine/io/Files.h"
#include "engine/testing/Fixture.h"

namespace {
using FuzzConfigFileTest = engine::testing::Fixture;

int run(const std::string& bytes) {
  return fuzzOne(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST_F(FuzzConfigFileTest, CorpusAndHostileInputs) {
  const auto corpus =
      std::filesystem::canonical(engine().config().assetsPath).parent_path() / "tests/fuzz/fuzz_config_file";
  const std::vector<std::string> files = engine::Files::listFiles(corpus.string());
  ASSERT_FALSE(files.empty()) << corpus;
  for (const std::string& name : files) {
    auto bytes = engine::Files::readAllText((corpus / name).string());
    ASSERT_TRUE(bytes) << name;
    EXPECT_EQ(run(*bytes), 0) << name;
  }
  const std::string hostile[] = {
      "",
      std::string(1, '\0'),
      std::string("\x01[{\"displayName\":\"\xff\xfe\"}]"),  // bytes that are no UTF-8
      std::string("\x01[{\"preview\":\"a\\u0000b\"}]", 25),  // a NUL inside a path
      "\x1d[{\"spellId\":\"Door\",\"listUpgradeAsset\":[null,{\"description\":\"{0}{1}\"}]}]",
      "\x1e" + std::string(100000, '['),
  };
  for (const std::string& bytes : hostile) EXPECT_EQ(run(bytes), 0);
  // Every kind, given nothing but its first byte.
  for (int kind = 0; kind < 256; ++kind) EXPECT_EQ(run(std::string(1, static_cast<char>(kind))), 0);
}

}  // namespace
