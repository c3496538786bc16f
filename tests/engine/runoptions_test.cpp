/*
 * Checks two parsers that turn text into run settings: command-line words into RunOptions, and
 * script text into InputScript. Both give a result that tests false on bad input and fill an error
 * string, so the tests come in pairs: one reads parsed fields back from good input, the other
 * looks for a given substring in the message for bad input. The option tests go through a local
 * helper that builds argc and argv, while the script tests hand text straight to the parser. One
 * further test holds the help text to a hand-written list of option names.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/InputScript.h"
#include "engine/backend/RunOptions.h"

namespace {
using namespace engine;

// The program name goes in before the pointers are taken, because inserting moves the strings and
// would leave earlier a.data() pointers dangling. Taking args by value gives the parser writable
// characters in a private copy that lives until the call returns. For {"--dpi", "480"} argc is 3.
// No null pointer follows the last argument, so the parser has to go by argc.
std::optional<RunOptions> parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "game");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return parseRunOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// Each case pairs an argument list with a function that checks the fields it should set.
// --headless and --hidden sit in different cases because the parser refuses them together.
TEST(RunOptions, GoodOptions) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(const RunOptions&)> check;
  };
  const Case cases[] = {
      {{}, [](const RunOptions& o) {
         EXPECT_FALSE(o.headless);
         EXPECT_FALSE(o.hidden);
         // An option that was not given leaves its field empty, so it can be told apart from any
         // number the user might pass.
         EXPECT_FALSE(o.frames);
         EXPECT_TRUE(o.screenshots.empty());
       }},
      {{"--headless", "--frames", "600", "--dt", "0.02", "--seconds", "1.5"}, [](const RunOptions& o) {
         EXPECT_TRUE(o.headless);
         EXPECT_EQ(*o.frames, 600);
         EXPECT_FLOAT_EQ(*o.dt, 0.02f);
         EXPECT_DOUBLE_EQ(*o.seconds, 1.5);
       }},
      {{"--hidden", "--screenshot", "a.png", "--screenshot", "b@x.png@12"}, [](const RunOptions& o) {
         EXPECT_TRUE(o.hidden);
         ASSERT_EQ(o.screenshots.size(), 2u);
         EXPECT_EQ(o.screenshots[0].path, "a.png");
         EXPECT_FALSE(o.screenshots[0].frame);
         EXPECT_EQ(o.screenshots[1].path, "b@x.png");
         EXPECT_EQ(*o.screenshots[1].frame, 12);
       }},
      {{"--dump-tree"}, [](const RunOptions& o) {
         EXPECT_TRUE(o.dumpTree);
         EXPECT_EQ(o.dumpTreeFile, "");
       }},
      {{"--dump-tree=t.txt", "--dump-tree-at", "1,5,30"}, [](const RunOptions& o) {
         EXPECT_TRUE(o.dumpTree);
         EXPECT_EQ(o.dumpTreeFile, "t.txt");
         EXPECT_EQ(o.dumpTreeAt, (std::vector<std::int64_t>{1, 5, 30}));
       }},
      {{"--wall-clock", "2031-02-03 04:05:06", "--seed", "4294967295"}, [](const RunOptions& o) {
         EXPECT_EQ(o.wallClock->toText(), "2031-02-03 04:05:06");
         // 4294967295 is the largest unsigned 32-bit value, so reading the seed through a signed
         // 32-bit integer would fail here.
         EXPECT_EQ(*o.seed, 4294967295u);
       }},
      {{"--screen", "1080x2340", "--safe-area", "0,60,1080,2200", "--dpi", "480"}, [](const RunOptions& o) {
         EXPECT_EQ(o.screen->width, 1080);
         EXPECT_EQ(o.screen->height, 2340);
         EXPECT_EQ(o.safeArea->y, 60.f);
         // The four numbers are x, y, width and height: 2200 is a height, not the position of the
         // bottom edge, which would be 60 + 2200 = 2260.
         EXPECT_EQ(o.safeArea->height, 2200.f);
         EXPECT_EQ(*o.dpi, 480.f);
       }},
      {{"--platform", "iphone", "--offline", "--log-level", "warning", "--fail-on-error"},
       [](const RunOptions& o) {
         EXPECT_EQ(*o.platform, Platform::IPhone);
         EXPECT_TRUE(o.offline);
         EXPECT_EQ(*o.logLevel, LogLevel::Warning);
         EXPECT_TRUE(o.failOnError);
       }},
      {{"--data-dir", "d", "--assets", "a", "--input-script", "s.txt", "--log", "l", "--trace", "t", "--scene",
        "Lobby", "--help"},
       [](const RunOptions& o) {
         EXPECT_EQ(o.dataDir, "d");
         EXPECT_EQ(o.assetsDir, "a");
         EXPECT_EQ(o.inputScript, "s.txt");
         EXPECT_EQ(o.logFile, "l");
         EXPECT_EQ(o.traceFile, "t");
         EXPECT_EQ(o.scene, "Lobby");
         EXPECT_TRUE(o.help);
       }},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = parse(c.args, error);
    // Names the running case in failure messages, including those raised inside its check
    // function. The empty argument list has no args[0] to print, hence "(none)".
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
    // ASSERT leaves the test here, so *o is never read when the parse failed. An ASSERT inside a
    // check function leaves just that function, and the loop goes on.
    ASSERT_TRUE(o) << error;
    c.check(*o);
  }
}

TEST(RunOptions, BadOptionsNameTheOption) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // substring
  };
  // Some values are wrong in ways that are easy to miss: 1e39 fits a double but exceeds the
  // largest float, about 3.4e38; "0x1920" is a screen of width 0; February 2031 has no day 30;
  // "@3" leaves no file name before the @.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-1"}, "--frames needs a whole number"},
      {{"--frames", "12x"}, "--frames needs a whole number"},
      {{"--dt", "0"}, "--dt needs a number >= 0.0001"},
      {{"--dt", "0.00005"}, "--dt needs a number >= 0.0001"},  // frames that would never reach any time
      // Numbers are read strictly: no infinities, hex, spaces, or a value too large for a float.
      {{"--dt", "1e300"}, "--dt needs a number >= 0.0001"},
      {{"--dt", "inf"}, "--dt needs"},
      {{"--dt", "0x1p-4"}, "--dt needs"},
      {{"--dt", " 0.5"}, "--dt needs"},
      {{"--dpi", "1e39"}, "--dpi needs"},
      {{"--safe-area", "0,0,1e39,10"}, "--safe-area needs"},
      {{"--seconds", "nan"}, "--seconds needs"},
      {{"--seed", "-3"}, "--seed needs"},
      {{"--wall-clock", "2031-02-30 04:05:06"}, "--wall-clock needs"},
      {{"--screen", "1080"}, "--screen needs WIDTHxHEIGHT"},
      {{"--screen", "0x1920"}, "--screen needs"},
      {{"--safe-area", "1,2,3"}, "--safe-area needs"},
      {{"--dpi", "abc"}, "--dpi needs"},
      {{"--platform", "windows"}, "--platform needs desktop, android or iphone"},
      {{"--log-level", "loud"}, "--log-level needs"},
      {{"--screenshot", "a.png@0"}, "--screenshot needs"},
      {{"--screenshot", "@3"}, "--screenshot needs a file name"},
      {{"--dump-tree-at", "1,,2"}, "--dump-tree-at needs"},
      {{"--dump-tree="}, "--dump-tree= needs a file name"},
      {{"--input-script", ""}, "--input-script needs a non-empty value"},
      {{"--headless", "--hidden"}, "exclude each other"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = parse(c.args, error);
    // Each case has at least one argument, so args[0] exists. EXPECT lets the remaining cases run
    // after a failure.
    EXPECT_FALSE(o) << c.args[0];
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
  }
}

// The list of names is kept by hand, so a new option is not covered until it is added here.
TEST(RunOptions, HelpListsEveryOption) {
  const std::string help = runOptionsHelp();
  // The two spaces before the name and the character after it stop one option from standing in for
  // another: "--screen" would otherwise be found inside "--screenshot", and "--log" inside
  // "--log-level". A "[" may take the place of the space where an optional part directly follows
  // the name.
  for (const char* name : {"--headless", "--hidden", "--frames", "--seconds", "--dt", "--data-dir", "--assets",
                           "--input-script", "--screenshot", "--dump-tree", "--dump-tree-at", "--seed",
                           "--wall-clock", "--screen", "--safe-area", "--dpi", "--platform", "--offline", "--log",
                           "--log-level", "--fail-on-error", "--trace", "--scene", "--help"})
    EXPECT_TRUE(help.find(std::string("  ") + name + " ") != std::string::npos ||
                help.find(std::string("  ") + name + "[") != std::string::npos)
        << name;
}

// The script also holds a trailing comment, a carriage return after pause and a last line without
// a newline, none of which may end up in a command or stop the parse.
TEST(InputScriptParse, Commands) {
  std::string error;
  auto s = InputScript::parse(
      "# a comment\n"
      "\n"
      "frame 2 tap 540 960\n"
      "at 0.5 down 1 2   # trailing comment\n"
      "frame 3 move 3.5 4\n"
      "frame 3 up\n"
      "at 1 drag 10 20 30 40 0.25\n"
      "frame 4 click Canvas/Button\n"
      "frame 5 key Escape\n"
      "frame 5 key a\n"
      "frame 6 text \"say \\\"hi\\\" # not a comment\"\n"
      "frame 7 pause\r\n"
      "frame 8 resume\n"
      "frame 9 focus off\n"
      "frame 10 dump-tree\n"
      "frame 10 dump-tree out.txt\n"
      "frame 11 screenshot shot.png\n"
      "frame 12 quit",
      error);
  ASSERT_TRUE(s) << error;
  using K = ScriptCommand::Kind;
  const std::vector<std::pair<K, int>> expected = {
      {K::Tap, 3},    {K::Down, 4},      {K::Move, 5},     {K::Up, 6},      {K::Drag, 7},
      {K::Click, 8},  {K::Key, 9},       {K::Key, 10},     {K::Text, 11},   {K::Pause, 12},
      {K::Resume, 13}, {K::Focus, 14},   {K::DumpTree, 15}, {K::DumpTree, 16}, {K::Screenshot, 17},
      {K::Quit, 18}};
  // Has to stop the test on a mismatch, since the loop and the fixed indexes below would read past
  // the end of a shorter list.
  ASSERT_EQ(s->lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s->lines[i].command.kind, expected[i].first) << i;
    EXPECT_EQ(s->lines[i].line, expected[i].second) << i;
  }
  const auto& l = s->lines;
  EXPECT_EQ(l[0].frame, 2);
  // atTime tells which clock a line uses: "frame 2" fills frame and leaves it false, "at 0.5"
  // fills seconds and sets it.
  EXPECT_FALSE(l[0].atTime);
  EXPECT_EQ(l[0].command.from, (Vector2{540, 960}));
  EXPECT_TRUE(l[1].atTime);
  EXPECT_DOUBLE_EQ(l[1].seconds, 0.5);
  EXPECT_EQ(l[2].command.from, (Vector2{3.5f, 4}));
  EXPECT_EQ(l[4].command.to, (Vector2{30, 40}));
  EXPECT_FLOAT_EQ(l[4].command.seconds, 0.25f);
  EXPECT_EQ(l[5].command.text, "Canvas/Button");
  // A named key becomes its character code, 27 for Escape in ASCII, while a single letter stands
  // for itself.
  EXPECT_EQ(l[6].command.key, 27);
  EXPECT_EQ(l[7].command.key, 'a');
  // Inside quotes \" gives a plain quote and # is ordinary text; outside them # starts a comment.
  EXPECT_EQ(l[8].command.text, "say \"hi\" # not a comment");
  EXPECT_FALSE(l[11].command.on);
  // The file of dump-tree is optional. Leaving it out gives an empty text, the same field that
  // holds "out.txt" on the next line.
  EXPECT_EQ(l[12].command.text, "");
  EXPECT_EQ(l[13].command.text, "out.txt");
  EXPECT_EQ(l[14].command.text, "shot.png");
}

TEST(InputScriptParse, MalformedLinesAreNamed) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A wrong number of arguments and a bad value get different messages: "drag 1 2 3 4" is one
  // short of the five it takes, while "drag 1 2 3 4 -1" has five but a negative duration.
  const Case cases[] = {
      {"frame 1 tap 1 2\nsoon tap 1 2", "line 2: expected 'at' or 'frame'"},
      {"frame 0 tap 1 2", "line 1: bad frame number '0'"},
      {"frame 1.5 up", "line 1: bad frame number"},
      {"at -1 up", "line 1: bad time '-1'"},
      {"frame 1", "line 1: expected 'at SECONDS COMMAND'"},
      {"frame 1 tap 1", "line 1: 'tap' takes X Y"},
      {"frame 1 tap x 2", "line 1: bad coordinates"},
      {"frame 1 tap 1e39 2", "line 1: bad coordinates"},
      {"frame 1 drag 0 0 5 5 1e39", "line 1: bad coordinates or duration"},
      {"at 0x10 quit", "line 1: bad time '0x10'"},
      {"at nan quit", "line 1: bad time 'nan'"},
      {"frame 1 drag 1 2 3 4", "line 1: 'drag' takes X1 Y1 X2 Y2 SECONDS"},
      {"frame 1 drag 1 2 3 4 -1", "line 1: bad coordinates or duration"},
      {"frame 1 up 3", "line 1: 'up' takes no arguments"},
      {"frame 1 key F13", "line 1: unknown key 'F13'"},
      {"frame 1 text hello", "line 1: text must be quoted"},
      {"frame 1 text \"open", "line 1: unclosed quote"},
      {"frame 1 focus maybe", "line 1: focus takes on or off"},
      {"frame 1 screenshot", "line 1: 'screenshot' takes a FILE"},
      {"frame 1 dump-tree a b", "line 1: 'dump-tree' takes at most a FILE"},
      {"\n\n# ok\nframe 1 jump", "line 4: unknown command 'jump'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
  }
  // An unreadable file fails in the same way as bad text, but the message carries the path instead
  // of a line number.
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/script.txt", error));
  EXPECT_NE(error.find("cannot read input script /nonexistent/script.txt"), std::string::npos);
}

}  // namespace
