#pragma once
// What the fuzz targets share: a scratch folder for the files they read, a prompt that
// answers without a window, and the league files of the demo league (each extension's bytes
// after one load, which generates every file the demo does not ship).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

// A fresh folder of this process (in memory when /dev/shm exists), removed at exit; ends with
// a separator.
const std::string& ScratchFolder();

void WriteBytes(const std::string& path, const uint8_t* data, size_t size);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// Installs a prompt that answers every question with its first button.
void SilencePrompts();

// The demo league loaded once in a folder of its own: extension (".dta", ...) to bytes.
const std::map<std::string, std::string>& DemoLeagueFiles();
// The data folder of the demo league's copy (fnames.txt and lnames.txt included).
const std::string& DemoLeagueFolder();

}  // namespace fuzz

namespace fuzz {
// With KOR_FUZZ_SEED=<folder> in the environment: writes what `seed` gives as <folder>/demo
// (creating the folder), so that a run's corpus starts from the demo league.
void WriteSeedIfAsked(std::string (*seed)());
void WriteSeedIfAsked(const std::map<std::string, std::string>& seeds);
}  // namespace fuzz
