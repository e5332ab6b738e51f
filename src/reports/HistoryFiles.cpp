#include "reports/HistoryFiles.h"

#include "doc/KorDoc.h"
#include "platform/Fields.h"
#include "platform/FileStream.h"
#include "platform/TextFile.h"

#include <algorithm>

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

namespace {

constexpr long long kDraftBlockStart = 1;
constexpr long long kDraftBlockStride = 20001;
// A block counts when this much of it lies inside the file; its text is one byte less (the
// writer ends the block with a NUL).
constexpr long long kDraftBlockRoom = 20000;
constexpr long long kDraftBlockText = 19999;

// The year in a block's header "***** 2003 rookie draft *****".
constexpr size_t kDraftHeaderYear = 6;
constexpr size_t kDraftHeaderYearWidth = 4;

constexpr long long kCareerBlock = 2500;
constexpr int kCareerCountWidth = 5;
constexpr long long kCareerName = 8;  // name 16, first row's year 4 at 24, its position 2 at 60
constexpr size_t kCareerHeadSpan = 54;

}  // namespace

int DraftHistoryBlocks(long long length)
{
    // A block counts only when its whole text lies inside the file.
    if (length < kDraftBlockStart + kDraftBlockRoom)
        return 0;
    return int((length - kDraftBlockRoom - kDraftBlockStart) / kDraftBlockStride + 1);
}

std::vector<std::string> ReadDraftHistoryBlock(CFileStream& file, int block)
{
    if (block < 0 || block >= DraftHistoryBlocks(file.Length()))
        return {};
    file.Seek(kDraftBlockStart + kDraftBlockStride * block);
    return SplitTextLines(file.Read(size_t(kDraftBlockText)));
}

std::vector<std::string> ReadDraftHistoryHeaders(const std::string& path)
{
    CFileStream file(path, CFileStream::ModeRead);
    std::vector<std::string> headers;
    const int blocks = DraftHistoryBlocks(file.Length());
    for (int b = 0; b < blocks; ++b) {
        const std::vector<std::string> lines = ReadDraftHistoryBlock(file, b);
        headers.push_back(lines.empty() ? std::string() : lines.front());
    }
    return headers;
}

std::string DraftHistoryYear(const std::string& header)
{
    return header.size() > kDraftHeaderYear ? header.substr(kDraftHeaderYear, kDraftHeaderYearWidth) : std::string();
}

CareerHead ReadCareerHead(CFileStream& file, int id)
{
    const long long at = kCareerBlock * id + kCareerName;
    if (id <= 0 || at >= file.Length())
        return {};
    file.Seek(at);
    const std::string head = file.Read(kCareerHeadSpan);
    return {TextAt(head, 0, 16), TextAt(head, 16, 4), TextAt(head, 52, 2)};
}

int ReadCareerCount(CFileStream& file)
{
    const int count = ReadIntFieldAt(file, 0, kCareerCountWidth);
    const long long held = (file.Length() - 1) / kCareerBlock;  // blocks starting inside the file
    return int(std::clamp<long long>(count, 0, std::max(held, 0LL)));
}
