// The desktop consent settings: the configuration text's consent key, and the launcher's list of
// consent answers, both read into the simulator's consent model.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "native/DesktopConsent.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  native::DesktopConsent consent;
  consent.configure(body, problems);
  // Whatever was read answers every query, and each form takes an answer of the queue.
  FUZZ_CHECK(consent.parameters().front() == '{');
  consent.showForm();
  std::string why;
  const auto list = native::parseConsentAnswers(body, why);
  FUZZ_CHECK(list.has_value() == why.empty());
  if (list) {
    consent.useAnswerList(*list);
    for (const native::ConsentAnswer& a : *list) FUZZ_CHECK(consent.showForm() == a);
  }
  return 0;
}
