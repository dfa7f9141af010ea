#pragma once

#include "core/rtf/Document.h"

#include <cstddef>
#include <string_view>

namespace core::rtf {

// Groups nest at most this deep. Word processors nest a few dozen groups at
// most, even with tables inside tables; a document nested deeper is broken or
// hostile, and reading it as plain text is the better answer. The limit also
// bounds the reader's stack of group states.
inline constexpr std::size_t MaxGroupDepth = 1024;

// A document holds at most this many paragraphs; the read ends there and the
// rest is not shown. The longest guide has a few thousand and a 50 MB one some
// 130000, but "\par" is four bytes: a file of nothing else would ask the view
// for tens of millions of blocks, at half a kilobyte each, and exhaust memory
// before it was ever shown. A million still lays out in seconds.
inline constexpr std::size_t MaxParagraphs = 1'000'000;

enum class ReadCode
{
    Ok,             // read to its end, or to where it stops early with groups left open
    NotRtf,         // the bytes do not begin with "{\rtf"
    NestingTooDeep, // groups nest deeper than MaxGroupDepth
    BinPastEnd      // a "\binN" claims more bytes than the input holds
};

struct ReadStatus
{
    ReadCode code = ReadCode::Ok;
    std::size_t offset = 0; // byte offset of the token that stopped the read
    bool ok() const { return code == ReadCode::Ok; }
};

// True when the bytes begin with "{\rtf".
bool startsAsRtf(std::string_view bytes);

// Reads an RTF document into `out`, replacing what it held. Never throws; on an
// error `out` holds what was read up to the offset.
ReadStatus readRtf(std::string_view bytes, Document& out);

// A short English description of a read code, for tools/rtfdump and test messages.
std::string_view describeReadCode(ReadCode code);

} // namespace core::rtf
