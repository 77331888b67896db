#pragma once

#include <cstdint>

// The bytes of memory that this process can still take before the system
// refuses it or ends the process: on Linux what the system has available,
// what the limit of its address space (ulimit -v) leaves and what the limits
// of the process's memory cgroups leave; on Windows what is
// left of the process's address space and of the system's commit limit.
// Called from one thread at a time.
uint64_t MemoryOffered();
