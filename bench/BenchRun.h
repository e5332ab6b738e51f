#pragma once
// What the benchmark programs share: their answers to the program's questions, and how often
// a benchmark that takes seconds runs.
#include "platform/Prompt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Answers every question with OK, as a player pressing Enter. A failure box (a league refused,
// a save that failed) means the benchmark measures something else than it says: the program
// stops with the text, so that a benchmark that cannot run fails where it is run.
class BenchPrompt : public IPrompt {
public:
    BenchPrompt() { SetPrompt(this); }
    ~BenchPrompt() override { SetPrompt(nullptr); }
    BenchPrompt(const BenchPrompt&) = delete;
    BenchPrompt& operator=(const BenchPrompt&) = delete;
    int Ask(const std::string& text, MessageButtons, MessageIcon icon) override
    {
        if (icon == MbIconStop) {
            std::fprintf(stderr, "The benchmark cannot run:\n%s\n", text.c_str());
            std::exit(1);
        }
        return IdOk;
    }
};

// A benchmark that takes seconds runs a set number of times; with KOR_BENCH_ONCE set (CI) once,
// only to show that it runs.
inline int64_t TimesRun(int64_t times) { return std::getenv("KOR_BENCH_ONCE") ? 1 : times; }
