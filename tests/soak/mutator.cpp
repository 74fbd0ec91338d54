/*
 * Breaks an input on purpose, either byte by byte or as text whose shape mostly survives. Text
 * picks one way per call and can hand over to Bytes; the private helpers then edit the string in
 * place. Runs of digits or letters are found first, and one of them is swapped for an extreme
 * value or another word. Every choice draws from the one `_random`, so a result depends on the
 * seed and on all calls made before it.
 */
#include "soak/mutator.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "soak/soak.h"

namespace support {
namespace {

constexpr int kMostChanges = 4;
constexpr int kLongestRun = 32;  // bytes

constexpr std::string_view kDigits = "0123456789.-";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_/";

constexpr std::array kNumbers = {"0",     "0",     "-1",         "1",          "2",           "99",    "-99",
                                 "9999",  "-9999", "100000",     "-100000",    "1000000",     "0.001", "0.00001",
                                 "1e-30", "3e38",  "2147483647", "2147483646", "-2147483648", "1e999", "99999999999"};
constexpr std::array kWords = {"~", "[]", "{}", "true", "false", ".", "..", "/", "*", "\"\"", "&a [*a]", "nan"};
// The lengths are given because a zero byte would otherwise end the literal; the last entry counts
// its terminator as the fourth byte.
constexpr std::array<std::string_view, 4> kIntegers = {
    "\xff\xff\xff\x7f", "\xff\xff\xff\xff", std::string_view("\0\0\0\x80", 4), std::string_view("\0\0\0", 4)};

struct Span {
  size_t Start;
  size_t Length;
};

// The stretches of text that hold only those characters.
std::vector<Span> RunsOf(std::string_view characters, std::string_view text) {
  std::vector<Span> runs;
  for (size_t start = text.find_first_of(characters); start < text.size();) {
    // A run that reaches the end gives npos, which min cuts to the text's size. With kDigits,
    // "a12,-3" gives {1, 2} and {4, 2}.
    const size_t end = std::min(text.find_first_not_of(characters, start), text.size());
    runs.push_back({start, end - start});
    start = text.find_first_of(characters, end);
  }
  return runs;
}

}  // namespace

std::string Mutator::Bytes(std::string bytes) {
  for (int change = Below(kMostChanges); change >= 0; --change) DamageBytes(bytes);
  return bytes;
}

std::string Mutator::Text(std::string text) {
  const int way = Below(10);
  if (way == 0) return Bytes(std::move(text));
  if (way == 1) {
    DropOrCopyLine(text);
  } else if (way <= 3) {
    ReplaceWord(text);
  } else {
    // Six ways in ten end here. Each round searches the text again, since the last replacement may
    // have shifted every offset.
    for (int change = Below(kMostChanges); change >= 0; --change) ReplaceNumber(text);
  }
  return text;
}

void Mutator::DamageBytes(std::string& bytes) {
  // An earlier round may have erased everything, which leaves no position to pick.
  if (bytes.empty()) return;
  const size_t at = Below(bytes.size());
  const size_t length = 1 + Below(kLongestRun);
  switch (Below(7)) {
    case 0: bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(8)); break;
    case 1: bytes[at] = static_cast<char>(Below(256)); break;
    // Fewer than four bytes may remain after `at`; then the string grows.
    case 2: bytes.replace(at, 4, Pick(kIntegers, _random)); break;
    case 3: bytes.erase(at, length); break;
    case 4: bytes.insert(at, bytes.substr(Below(bytes.size()), length)); break;
    // Cubing keeps most insertions small but allows up to 32 * 32 * 32 = 32768 bytes.
    case 5: bytes.insert(at, length * length * length, bytes[at]); break;
    default: bytes.resize(at);
  }
}

void Mutator::ReplaceNumber(std::string& text) {
  std::vector<Span> numbers = RunsOf(kDigits, text);
  std::erase_if(numbers, [&](Span run) {
    // Digits straight after a letter, '_' or '/' belong to a name: the 0 of "c_wallet_0" stays.
    const bool endsAName = run.Start > 0 && kLetters.find(text[run.Start - 1]) != std::string_view::npos;
    // Drops runs without a digit, such as a lone '.'.
    return endsAName || text.find_first_of("0123456789", run.Start) >= run.Start + run.Length;
  });
  if (numbers.empty()) return ReplaceWord(text);
  const Span number = Pick(numbers, _random);
  text.replace(number.Start, number.Length, Pick(kNumbers, _random));
}

void Mutator::ReplaceWord(std::string& text) {
  const std::vector<Span> words = RunsOf(kLetters, text);
  if (words.empty()) return;
  const Span word = Pick(words, _random);
  // Both picks may be the same word, which can leave the text unchanged.
  const Span other = Pick(words, _random);
  text.replace(word.Start, word.Length, Below(2) == 0 ? text.substr(other.Start, other.Length) : Pick(kWords, _random));
}

void Mutator::DropOrCopyLine(std::string& text) {
  // Without an earlier newline rfind gives npos, and adding 1 wraps it to 0, the start of the
  // first line.
  const auto anyLineStart = [&] { return text.rfind('\n', Below(text.size())) + 1; };
  const size_t start = anyLineStart();
  const std::string line = text.substr(start, text.find('\n', start) - start) + '\n';
  if (Below(2) == 0) {
    text.erase(start, line.size());
  } else {
    text.insert(anyLineStart(), line);
  }
}

}  // namespace support
