#pragma once
#include "model/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

// Replaces the generator's draws for its lifetime by a script of raw values (0..32767), built
// from the results wanted of RandomInt and RandomReal. A draw past the end of the script is a
// test failure (it would mean a pick draws more than it should) and returns 0.
class ScriptedRandom : public IRandomSource {
public:
    ScriptedRandom() { SetRandomSource(this); }
    ~ScriptedRandom() override { SetRandomSource(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // The smallest raw value for which RandomInt(n) returns k.
    static int RawForInt(int n, int k) { return ((k - 1) * 32768 + n - 1) / n; }
    // A raw value for which RandomReal(x) is v or just below it (v = x gives the largest draw).
    static int RawForReal(double x, double v)
    {
        const int r = static_cast<int>(std::floor(v / x * 32768.0));
        return r < 0 ? 0 : (r > 32767 ? 32767 : r);
    }

    ScriptedRandom& Raw(int r)
    {
        m_values.push_back(r);
        return *this;
    }
    ScriptedRandom& Int(int n, int k) { return Raw(RawForInt(n, k)); }
    ScriptedRandom& Real(double x, double v) { return Raw(RawForReal(x, v)); }

    int Next() override
    {
        if (m_next >= m_values.size()) {
            ADD_FAILURE() << "draw " << m_next + 1 << " is past the end of the script";
            ++m_next;
            return 0;
        }
        return m_values[m_next++];
    }

    std::size_t Used() const { return m_next; }
    std::size_t Left() const { return m_values.size() > m_next ? m_values.size() - m_next : 0; }

private:
    std::vector<int> m_values;
    std::size_t m_next = 0;
};
