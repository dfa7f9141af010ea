#pragma once

#include <string>
#include <string_view>

namespace core::rtf {

// The tokenizer's side entries (takeText, skipHexEscapes, takeUnicodeWord,
// takeAsciiText) read the same bytes as next() does, faster; the reader
// trusts that both ways agree. This runs every side entry at every place
// where a token of `input` starts or ends, and the token path over the same
// bytes, and compares what each returns and where each stops. Returns an
// empty string when all agree, else a line naming the first disagreement.
// The cost grows with the square of the longest run of text, so it is meant
// for inputs of a few kilobytes: the tests' and the fuzzer's.
std::string checkTokenizerSideEntries(std::string_view input);

} // namespace core::rtf
