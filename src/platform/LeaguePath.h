#pragma once
#include <string>

// Every league file path is built here: data folder + league name + extension (with its dot).
// Names and folders come from season.txt and dialogs, so they are checked before they reach a
// path: a league name holds no separator, no "..", no control character; a data folder holds
// no control character. A bad name raises CFileException. The name goes into the path in its
// UTF-8 form, as file names are, and is known as a name to the texts that show it (KnowName).
bool IsValidLeagueName(const std::string& name);
bool IsValidDataFolder(const std::string& folder);

// The data folder with its trailing separator ("" stays "", the current folder).
std::string NormalizeDataFolder(const std::string& folder);

// The folder part of a path, with its trailing separator ("" for a bare name), and the name
// after it (the whole path for a bare name).
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The names of a file's copies beside it, made and read by these alone: a new file being
// written, `<file>.new-XXXXXX` (six letters or digits; the default tail is mkstemp's template),
// and an old self kept aside, `<file>.old-NNNNNN` (six digits).
std::string NewFileName(const std::string& path, const char* tail = "XXXXXX");
std::string AsideName(const std::string& path, int number);
bool IsNewFileName(const std::string& name, const std::string& file);
bool IsAsideName(const std::string& name, const std::string& file);

// Whether the path is one of the league's files: its base + '.' + an extension (a bare name
// and the league's name answer the same).
bool IsLeagueFileOf(const std::string& path, const std::string& base);

std::string LeagueFilePath(const std::string& dataFolder, const std::string& leagueName, const std::string& extension);
