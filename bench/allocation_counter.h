#pragma once
// Counts heap allocations made through operator new in this benchmark program.
#include <atomic>
#include <cstdint>

namespace bench {
extern std::atomic<int64_t> g_allocations;
}
