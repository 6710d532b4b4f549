#pragma once

#include <chrono>
#include <cstdint>
#include <span>

namespace ml {

class FileSink;

/// Writes every byte through sink, going on after partial writes and
/// interruptions (EINTR), and waiting while a non-blocking fd is full (EAGAIN)
/// until deadline. False once a write fails, takes no more bytes, or the
/// deadline passes before the last byte is taken.
bool writeAll(FileSink& sink, int fd, std::span<const std::uint8_t> bytes,
              std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

} // namespace ml
