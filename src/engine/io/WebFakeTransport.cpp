/*
 * Serves requests from an in-memory rule list, with no network and no thread. start() records the
 * request, copies the newest matching rule and either answers at once or parks the job in
 * pending_, where frame() picks it up when its frame has come. Both ways end in answer(), which
 * fills the job and posts its completion instead of calling the request. Nothing here locks, so
 * all calls must come from one thread.
 */
#include "engine/io/WebFakeTransport.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::web {

void FakeTransport::respond(std::string pattern, int status, std::string body, int afterFrames) {
  rules_.push_back({std::move(pattern), Kind::Respond, status, std::make_shared<const std::string>(std::move(body)),
                    std::max(0, afterFrames)});
}

void FakeTransport::failConnection(std::string pattern, int afterFrames) {
  rules_.push_back({std::move(pattern), Kind::Fail, 0, nullptr, std::max(0, afterFrames)});
}

void FakeTransport::noAnswer(std::string pattern) { rules_.push_back({std::move(pattern), Kind::Silent, 0, nullptr, 0}); }

bool FakeTransport::matches(std::string_view pattern, std::string_view url) {
  // Glob with '*' only; backtracks to the last star.
  std::size_t p = 0, u = 0, star = std::string_view::npos, mark = 0;
  while (u < url.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = u;
    } else if (p < pattern.size() && pattern[p] == url[u]) {
      ++p;
      ++u;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star swallows one more character and matching resumes behind it.
      // With "a*c" on "abcc", the star first takes "b", then "bc", and the final c matches.
      p = star + 1;
      u = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

int FakeTransport::count(std::string_view pattern) const {
  return static_cast<int>(
      std::count_if(requests_.begin(), requests_.end(), [&](const RecordedRequest& r) { return matches(pattern, r.url); }));
}

void FakeTransport::start(std::shared_ptr<detail::Job> job) {
  const std::int64_t frame = Engine::current().frameCount();
  requests_.push_back({job->method, job->url, job->headers, job->body, frame});
  // Used when no rule matches: a connection failure in the same call. The reverse walk below lets
  // the newest rule win.
  Rule rule{"", Kind::Fail, 0, nullptr, 0};
  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it)
    if (matches(it->pattern, job->url)) {
      rule = *it;
      break;
    }
  Pending p{std::move(job), std::move(rule), frame + 0};
  // A rule of 3 frames started at frame 10 is answered by the first frame() at 13 or later.
  p.due = frame + p.rule.frames;
  if (p.rule.kind != Kind::Silent && p.rule.frames == 0) {
    answer(p);
    return;
  }
  pending_.push_back(std::move(p));
}

void FakeTransport::answer(Pending& p) {
  detail::Job& job = *p.job;
  if (p.rule.kind == Kind::Fail) {
    job.closeFile();
    job.result = Result::ConnectionError;
    job.error = "Couldn't connect to server";
  } else {
    detail::answerJob(job, p.rule.status, p.rule.body ? *p.rule.body : std::string());
  }
  detail::postCompletion(std::move(p.job));
}

void FakeTransport::cancel(std::uint64_t jobId) {
  std::erase_if(pending_, [&](const Pending& p) { return p.job->id == jobId; });
}

void FakeTransport::frame() {
  if (pending_.empty()) return;
  const std::int64_t frame = Engine::current().frameCount();
  // Due jobs are moved out before any is answered, so pending_ is not being walked while answer()
  // runs.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.rule.kind == Kind::Silent || p.due > frame) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (Pending& p : due) answer(p);
}

void FakeTransport::stop() { pending_.clear(); }

}  // namespace engine::web
