#pragma once
// The league journal's file fields, for tests that forge what only a stopped system, a damaged
// disk or a deliberate forgery leaves: the checksums the journal writes are rewritten to match.
#include <cstddef>
#include <cstdint>
#include <string>

namespace journal_forgery {

inline uint64_t Fnv(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}
inline void Put(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i));
}
inline void PutText(std::string& out, const std::string& text)
{
    Put(out, text.size(), 2);
    out += text;
}
inline uint64_t Get(const std::string& in, size_t at, int bytes)
{
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

// Where the undo log's identity checksum stands: after the step, the boot, the league's name,
// the files at the step's start and (in this version's log) whose step it is.
inline size_t IdentitySumAt(const std::string& log)
{
    const bool current = log.compare(0, 8, "KORUNDO6") == 0;
    const bool sampled = current || log.compare(0, 8, "KORUNDO5") == 0;
    size_t at = 32 + 8 + 40;
    at += 2 + Get(log, at, 2);
    const uint64_t count = Get(log, at, 2);
    at += 2;
    for (uint64_t i = 0; i < count; ++i)
        at += 2 + Get(log, at, 2) + (sampled ? 28 : 20);
    return at + (current ? 1 : 0);
}

// The undo log as a program of another boot left it, whole and with right checksums: sealed or not.
inline std::string OfAnotherBoot(std::string log, bool sealed)
{
    log[32 + 8] = log[32 + 8] == 'x' ? 'y' : 'x';
    const size_t sumAt = IdentitySumAt(log);
    std::string sum;
    Put(sum, Fnv(log.substr(32, sumAt - 32)), 8);
    log.replace(sumAt, 8, sum);
    std::string state;
    Put(state, Get(log, 8, 8), 8);
    Put(state, sealed ? 1 : 0, 8);
    Put(state, Fnv(state), 8);
    return log.replace(8, 24, state);
}

}  // namespace journal_forgery
