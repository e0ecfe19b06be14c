#include "foundations/deep_stack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <limits>

#ifdef ORVANTA_DEEP_STACK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace orvanta {

namespace {

#if defined(__x86_64__) || defined(__aarch64__)
#define ORVANTA_DEEP_STACK_SWITCH 1
#endif

#ifdef ORVANTA_DEEP_STACK_SWITCH
// orvanta_call_on_stack(argument, function, top): calls function(argument) with the
// stack pointer at top (16-byte aligned) and comes back to the caller's stack. An
// ordinary function for the compiler: it saves what the calling convention asks.
extern "C" void orvanta_call_on_stack(void* argument, void (*function)(void*), void* top);
#if defined(__x86_64__)
asm(R"(
  .text
  .p2align 4
  .globl orvanta_call_on_stack
  .hidden orvanta_call_on_stack
  .type orvanta_call_on_stack, @function
orvanta_call_on_stack:
  .cfi_startproc
  pushq %rbp
  .cfi_def_cfa_offset 16
  .cfi_offset %rbp, -16
  movq %rsp, %rbp
  .cfi_def_cfa_register %rbp
  movq %rdx, %rsp
  callq *%rsi
  movq %rbp, %rsp
  popq %rbp
  .cfi_def_cfa %rsp, 8
  ret
  .cfi_endproc
  .size orvanta_call_on_stack, .-orvanta_call_on_stack
)");
#else
asm(R"(
  .text
  .p2align 4
  .globl orvanta_call_on_stack
  .hidden orvanta_call_on_stack
  .type orvanta_call_on_stack, %function
orvanta_call_on_stack:
  .cfi_startproc
  stp x29, x30, [sp, #-16]!
  .cfi_def_cfa_offset 16
  .cfi_offset x29, -16
  .cfi_offset x30, -8
  mov x29, sp
  .cfi_def_cfa_register x29
  mov sp, x2
  blr x1
  mov sp, x29
  ldp x29, x30, [sp], #16
  .cfi_def_cfa sp, 0
  ret
  .cfi_endproc
  .size orvanta_call_on_stack, .-orvanta_call_on_stack
)");
#endif
#endif

// Below the deep stack: pages that fault on access, wide enough that no frame
// jumps over them.
constexpr size_t kGuardBytes = size_t{1} << 20;
// After a run that went deeper than this, the pages it used are handed back.
constexpr size_t kKeptBytes = size_t{16} << 20;

struct DeepStack {
  char* mapping = nullptr;
  size_t mappingSize = 0;
  char* low = nullptr;   // usable range [low, high)
  char* high = nullptr;
  char* lowestSeen = nullptr;
  bool active = false;
  bool unavailable = false;

  // The thread's own stack.
  bool threadKnown = false;
  char* threadLow = nullptr;
  char* threadHigh = nullptr;

  ~DeepStack() {
    // The process may end while it runs on this stack (std::exit from a host
    // callback): then the stack stays until the process is gone.
    if (mapping && !active) munmap(mapping, mappingSize);
  }

  bool Reserve() {
    if (mapping) return true;
    if (unavailable) return false;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // A smaller one where the system refuses to reserve that much.
    for (size_t size = kDeepStackSize; size >= (size_t{64} << 20); size /= 4) {
      const size_t total = size + kGuardBytes;
      void* p = mmap(nullptr, total, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
      if (p == MAP_FAILED) continue;
      mapping = static_cast<char*>(p);
      mappingSize = total;
      mprotect(mapping, kGuardBytes, PROT_NONE);
      low = mapping + kGuardBytes;
      high = mapping + total - (total % page);
      return true;
    }
    unavailable = true;
    return false;
  }

  // Hands back the pages a deep run committed; the top ones stay for the next run.
  void Release() {
    if (static_cast<size_t>(high - lowestSeen) <= kKeptBytes) return;
    madvise(low, static_cast<size_t>(high - kKeptBytes - low), MADV_DONTNEED);
    lowestSeen = high;
  }

  void KnowThreadStack() {
    threadKnown = true;
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
    void* address = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attributes, &address, &size) == 0 && address) {
      threadLow = static_cast<char*>(address);
      threadHigh = threadLow + size;
    }
    pthread_attr_destroy(&attributes);
  }
};

thread_local DeepStack deepStack;

struct Entry {
  void (*body)(void*);
  void* context;
  std::exception_ptr failure;
  const void* callerBottom = nullptr;
  size_t callerSize = 0;
};

[[maybe_unused]] void RunEntry(void* argument) {
  Entry& entry = *static_cast<Entry*>(argument);
#ifdef ORVANTA_DEEP_STACK_SANITIZED
  __sanitizer_finish_switch_fiber(nullptr, &entry.callerBottom, &entry.callerSize);
#endif
  try {
    entry.body(entry.context);
  } catch (...) {
    entry.failure = std::current_exception();
  }
#ifdef ORVANTA_DEEP_STACK_SANITIZED
  // The run is over: its fake frames go (null), the caller's stack comes back.
  __sanitizer_start_switch_fiber(nullptr, entry.callerBottom, entry.callerSize);
#endif
}

}  // namespace

bool OnDeepStack() { return deepStack.active; }

bool RunOnDeepStack(void (*body)(void*), void* context) {
#ifdef ORVANTA_DEEP_STACK_SWITCH
  DeepStack& stack = deepStack;
  if (stack.active || !stack.Reserve()) return false;
  Entry entry{body, context, nullptr};
  stack.active = true;
  stack.lowestSeen = stack.high;
  void* top = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(stack.high) & ~uintptr_t{15});
#ifdef ORVANTA_DEEP_STACK_SANITIZED
  // The leak checker scans the stack in use; the caller's frames still hold what
  // they own when the process ends from inside the body (std::exit).
  if (!stack.threadKnown) stack.KnowThreadStack();
  char* const callerFrame = static_cast<char*>(__builtin_frame_address(0));
  const bool callerKnown = callerFrame >= stack.threadLow && callerFrame < stack.threadHigh;
  const size_t callerLive = callerKnown ? static_cast<size_t>(stack.threadHigh - callerFrame) : 0;
  if (callerKnown) __lsan_register_root_region(callerFrame, callerLive);
  void* fakeStack = nullptr;
  __sanitizer_start_switch_fiber(&fakeStack, stack.low, static_cast<size_t>(stack.high - stack.low));
#endif
  orvanta_call_on_stack(&entry, RunEntry, top);
#ifdef ORVANTA_DEEP_STACK_SANITIZED
  __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr);
  if (callerKnown) __lsan_unregister_root_region(callerFrame, callerLive);
#endif
  stack.active = false;
  stack.Release();
  if (entry.failure) std::rethrow_exception(entry.failure);
  return true;
#else
  (void)body;
  (void)context;
  return false;
#endif
}

size_t StackLeft() {
  DeepStack& stack = deepStack;
  char* const here = static_cast<char*>(__builtin_frame_address(0));
  if (stack.active && here >= stack.low && here < stack.high) {
    if (here < stack.lowestSeen) stack.lowestSeen = here;
    return static_cast<size_t>(here - stack.low);
  }
  if (!stack.threadKnown) stack.KnowThreadStack();
  if (here >= stack.threadLow && here < stack.threadHigh) {
    return static_cast<size_t>(here - stack.threadLow);
  }
  return std::numeric_limits<size_t>::max();
}

}  // namespace orvanta
