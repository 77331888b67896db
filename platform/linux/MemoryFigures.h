#pragma once

#include <cstdint>
#include <string>

// The files that MemoryOffered reads the system's figures from; a test hands
// it files of its own, as a private mount namespace would show them.
struct MemoryFigureFiles {
  std::string meminfo = "/proc/meminfo";
  std::string cgroup = "/proc/self/cgroup";
  std::string mountinfo = "/proc/self/mountinfo";
  // Its first figure: the pages of address space that the process has mapped.
  std::string statm = "/proc/self/statm";
};

uint64_t MemoryOfferedBy(const MemoryFigureFiles& files);
