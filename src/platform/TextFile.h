#pragma once
#include <string>
#include <vector>

// Lines of a text file, with LF or CR LF line ends; the line ends are not kept.
// Raises CFileException when the file cannot be opened.
std::vector<std::string> ReadTextLines(const std::string& path);
// The same of text already read.
std::vector<std::string> SplitTextLines(const std::string& text);
