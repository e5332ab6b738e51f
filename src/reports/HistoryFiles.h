#pragma once
#include <initializer_list>
#include <string>

class CKorDoc;

// The History commands' rule: the league keeps careers and every file of `extensions` exists.
bool CareerHistoryExists(const CKorDoc* doc, std::initializer_list<const char*> extensions);

// A history file's line without the blanks at both ends.
std::string TrimmedBothEnds(const std::string& text);
