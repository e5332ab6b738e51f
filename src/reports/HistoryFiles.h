#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Fields.h"  // TrimmedBothEnds, for the history files' lines

class CFileStream;
class CKorDoc;

// The History commands' rule: the league keeps careers and every file of `extensions` exists.
bool CareerHistoryExists(const CKorDoc* doc, std::initializer_list<const char*> extensions);

// The rookie draft history file keeps a block of 20,001 bytes for every saved draft, from
// byte 1 on; a block's first line is its header "***** 2003 rookie draft *****".
// The number of whole blocks in a file of `length` bytes.
int DraftHistoryBlocks(long long length);
// The lines of block `block` (LF or CR LF ends).
std::vector<std::string> ReadDraftHistoryBlock(CFileStream& file, int block);
// The header line of every block, in file order. Raises CFileException when the file cannot
// be opened.
std::vector<std::string> ReadDraftHistoryHeaders(const std::string& path);
// The year a header names, as its four characters stand; empty for a header too short to hold it.
std::string DraftHistoryYear(const std::string& header);

// The head of a career file's block: the player's name, and the year and position of his first
// season row, each right-trimmed as stored (a centre is " C").
struct CareerHead {
    std::string name;
    std::string firstYear;
    std::string position;
};
CareerHead ReadCareerHead(CFileStream& file, int id);
// The header's count of player blocks in use, never more than the file holds.
int ReadCareerCount(CFileStream& file);
