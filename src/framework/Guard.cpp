#include "framework/Guard.h"

#include "framework/Application.h"
#include "platform/FileStream.h"
#include "platform/Prompt.h"

#include <cstdio>
#include <exception>
#include <string>

namespace fw {

namespace {

// While a message is up, its box runs a message loop of its own; a failure there must not
// stack a second box on the first.
bool g_reporting = false;
std::string g_lastPaintFailure;

// What the caught exception says; empty for a file error (it has its own box).
std::string Describe(std::exception_ptr error, bool& fileError)
{
    fileError = false;
    try {
        std::rethrow_exception(error);
    } catch (const CFileException&) {
        fileError = true;
        return std::string();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of unknown kind";
    }
}

// `stopped`: what failed was an action that may have changed the league (not a paint).
void Report(std::exception_ptr error, bool stopped) noexcept
{
    try {
        bool fileError = false;
        const std::string what = Describe(error, fileError);
        if (g_reporting) {
            std::fprintf(stderr, "%s\n", fileError ? "file error while a failure was being reported" : what.c_str());
            return;
        }
        g_reporting = true;
        struct Done {
            ~Done() { g_reporting = false; }
        } done;
        if (fileError) {
            try {
                std::rethrow_exception(error);
            } catch (const CFileException& e) {
                if (stopped)
                    FailUnitAndReport(e);
                else
                    ReportFileError(e);
            }
        } else {
            ReportFailure(what);
        }
    } catch (...) {
        std::fputs("a failure could not be reported\n", stderr);
    }
}

}  // namespace

void ReportCurrentException() noexcept { Report(std::current_exception(), true); }

void ReportCurrentPaintException() noexcept
{
    std::exception_ptr error = std::current_exception();
    try {
        bool fileError = false;
        std::string key = Describe(error, fileError);
        if (fileError) {
            try {
                std::rethrow_exception(error);
            } catch (const CFileException& e) {
                key = e.what();
            }
        }
        if (key == g_lastPaintFailure)
            return;
        g_lastPaintFailure = key;
        PostCall([error] { Report(error, false); });
    } catch (...) {
        std::fputs("a failure could not be reported\n", stderr);
    }
}

}  // namespace fw
