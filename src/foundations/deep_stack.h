#pragma once
// A machine stack deep enough for deep recursion of interpreted programs. A user
// function calling itself runs the program recursively, a few kilobytes of machine
// stack per level, more than a thread's own stack holds at the depths a program may
// reach. The interpreter's entry points therefore run on a stack of their own, in
// the same thread (the desktop's host works with its widgets, which stay on the GUI
// thread): reserved once per thread, committed by the system only where it is used,
// with an inaccessible page below it. Every call that goes deeper asks first how
// much stack is left (StackLeft), so that no depth overflows it.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace orvanta {

// The size reserved for the deep stack of a thread. A level of a user function
// takes some 10 KB of it (30 KB with AddressSanitizer, whose frames are larger), so
// the interpreter's 20,000 levels use well under a tenth.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANTA_DEEP_STACK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANTA_DEEP_STACK_SANITIZED 1
#endif
#endif
#ifdef ORVANTA_DEEP_STACK_SANITIZED
inline constexpr uint64_t kDeepStackBytes = uint64_t{4} << 30;
#else
inline constexpr uint64_t kDeepStackBytes = uint64_t{2} << 30;
#endif
inline constexpr size_t kDeepStackSize =
    sizeof(size_t) >= sizeof(uint64_t) ? static_cast<size_t>(kDeepStackBytes) : size_t{256} << 20;

// Runs body(context) on this thread's deep stack and answers true. Answers false
// and runs nothing when the thread is on its deep stack already (a nested entry) or
// no deep stack can be had: the caller then runs the body itself. An exception
// leaving the body is thrown again here, after the switch back.
bool RunOnDeepStack(void (*body)(void*), void* context);

template <typename Body>
bool RunOnDeepStack(Body&& body) {
  using Callable = std::remove_reference_t<Body>;
  return RunOnDeepStack([](void* context) { (*static_cast<Callable*>(context))(); },
                        const_cast<void*>(static_cast<const void*>(&body)));
}

// Whether the caller runs on this thread's deep stack.
bool OnDeepStack();

// Bytes of machine stack below the caller's frame: of the deep stack while on it,
// else of the thread's own stack. The largest size_t when the bounds of the stack
// in use are unknown.
size_t StackLeft();

}  // namespace orvanta
