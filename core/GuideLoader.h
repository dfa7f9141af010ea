#pragma once

#include "rtf/Document.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace core {

// Raised when a guide's bytes are neither RTF nor plain text.
class EOutOfResources : public std::runtime_error
{
public:
    EOutOfResources() : std::runtime_error("Failed to Load Stream") {}
};

// Raised when the load cannot open the guide's file; the message names the
// full path and the system's reason.
class EFOpenError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A guide is read whole into memory, so its size is bounded: far above any
// real guide, low enough that a stray disk image named like one cannot
// exhaust memory.
inline constexpr std::uint64_t MaxGuideFileBytes = 256ull * 1024 * 1024;

struct LoadedGuide
{
    bool isRtf = false;
    rtf::Document rtf;     // when isRtf
    std::string plainText; // otherwise: UTF-8, lines separated by '\n'
};

// Reads the file once and decides from its bytes alone: a document that
// begins with "{\rtf" and reads without error is RTF; anything else that is
// text is plain text; the rest raises EOutOfResources.
LoadedGuide loadGuideFile(const std::string& path);

// The same decision over bytes already in memory.
LoadedGuide loadGuideBytes(std::string_view bytes);

} // namespace core
