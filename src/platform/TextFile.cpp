/*
 * Reads a whole file into memory and cuts it into lines at each LF, dropping one CR before it.
 */
#include "platform/TextFile.h"

#include "platform/FileStream.h"

std::vector<std::string> ReadTextLines(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    return SplitTextLines(file.Read(static_cast<size_t>(file.Length())));
}

std::vector<std::string> SplitTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        // After a last line with no line end this passes the size and ends the loop; "a\n" gives
        // one line, with no empty second.
        start = end + 1;
    }
    return lines;
}
