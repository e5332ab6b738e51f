// The entry of the readers' table a fuzz target runs: the only source compiled per reader target.
extern const char* const kFuzzReaderName;
const char* const kFuzzReaderName = KOR_FUZZ_READER;
