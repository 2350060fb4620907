// Both engine twins answer alike: the probe built on each runs the same
// script (frozen key sets, waits for release, pointer, title, frames, quit
// flag, a window closed and opened again, a fresh program) and the two
// transcripts must agree line for line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Transcript {
  std::vector<std::string> lines;
  int status = -1;
};

Transcript run(const char *program) {
  Transcript t;
  std::FILE *out = popen(program, "r");
  if (!out) return t;
  std::string line;
  for (int c; (c = std::fgetc(out)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    t.lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) t.lines.push_back(line);
  t.status = pclose(out);
  return t;
}

TEST(Twins, AnswerEveryQuestionAlike) {
  const Transcript headless = run(TWIN_PROBE_NULL);
  const Transcript live = run(TWIN_PROBE_SDL);
  // Both ran the whole script: a probe that stopped early compares nothing.
  ASSERT_EQ(headless.status, 0);
  ASSERT_EQ(live.status, 0);
  ASSERT_FALSE(headless.lines.empty());
  ASSERT_EQ(headless.lines.back(), "end");
  ASSERT_FALSE(live.lines.empty());
  ASSERT_EQ(live.lines.back(), "end");
  ASSERT_EQ(headless.lines.size(), live.lines.size());
  int differences = 0;
  for (size_t i = 0; i < headless.lines.size(); ++i) {
    if (headless.lines[i] == live.lines[i]) continue;
    ADD_FAILURE() << "line " << i + 1 << "\n  null: " << headless.lines[i]
                  << "\n  sdl:  " << live.lines[i];
    if (++differences == 10) break;
  }
}

}  // namespace
