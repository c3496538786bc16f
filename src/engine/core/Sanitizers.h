#pragma once
// ENGINE_ASAN is 1 in AddressSanitizer builds (GCC and clang spell it differently). Pools that
// recycle memory step aside then, so a use after free reaches the sanitizer.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ASAN 1
#endif
#endif
#ifndef ENGINE_ASAN
#define ENGINE_ASAN 0
#endif
