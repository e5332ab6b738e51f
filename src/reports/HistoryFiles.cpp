#include "reports/HistoryFiles.h"

#include "doc/KorDoc.h"
#include "platform/FileStream.h"

bool CareerHistoryExists(const CKorDoc* doc, std::initializer_list<const char*> extensions)
{
    if (!doc || doc->m_bNoLeague || doc->m_bCareerLeague == 0)
        return false;
    try {
        for (const char* extension : extensions)
            if (!CFileStream::Exists(doc->LeaguePath(extension)))
                return false;
    } catch (const CFileException&) {
        return false;  // a name that makes no path
    }
    return true;
}

std::string TrimmedBothEnds(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
