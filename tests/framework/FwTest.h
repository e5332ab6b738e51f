#pragma once
// Shared pieces of the framework tests: a toolkit fixture and a headless fixture.
#include "framework/Application.h"
#include "framework/Backend.h"

#include <gtest/gtest.h>

// Tests that show windows: the toolkit runs offscreen.
class ToolkitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fw::StartToolkitForTests(); }
    void SetUp() override
    {
        fw::StartToolkitForTests();
        m_backend = fw::CurrentBackend();
        fw::SetBackend(m_backend);
    }

private:
    fw::Backend* m_backend = nullptr;
};

// Tests that must run as the document and the game do in benchmarks: no toolkit at all.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = fw::CurrentBackend();
        fw::SetBackend(nullptr);
    }
    void TearDown() override { fw::SetBackend(m_saved); }

private:
    fw::Backend* m_saved = nullptr;
};
