#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct iovec;

// A failed open, read, write or removal of a league file. The guard at every entry from the
// toolkit shows the standard failure box for it; the program never dies on a file error.
class CFileException : public std::runtime_error {
public:
    CFileException(std::string path, std::string cause);
    const std::string& Path() const { return m_strPath; }
    const std::string& Cause() const { return m_strCause; }

private:
    std::string m_strPath;
    std::string m_strCause;
};

// The league file stream: binary, exclusive for the life of the object, positioned by seeks
// from the start. The four modes are the only ways a league file is opened.
class CFileStream {
public:
    enum Mode {
        ModeRead,       // must exist; read only
        ModeWrite,      // must exist; written in place, never truncated
        ModeReadWrite,  // must exist; read and written in place
        ModeCreate      // a whole new file: written beside the old one, which it replaces at Close
    };

    CFileStream() = default;
    CFileStream(const std::string& path, Mode mode);
    ~CFileStream();
    CFileStream(const CFileStream&) = delete;
    CFileStream& operator=(const CFileStream&) = delete;

    void Open(const std::string& path, Mode mode);
    // Ends the use of the file and raises CFileException for what failed on the way. A
    // ModeCreate file takes the old one's place only here: destroyed without Close (after an
    // error), it is dropped and the old file keeps its bytes.
    void Close();
    // Ends the use of a file written again and again (the logs and records after every game of
    // a season) but keeps its descriptor, still locked, for the next open of the same path in
    // the same mode, which then needs no open, lock or close of its own. Any other open, a
    // removal or a replacement of a kept file closes it first; a kept file that has lost its
    // place at the path since is not used again. Not for ModeCreate (which closes as Close does).
    // Returns the keeping's id, never given twice; 0 when the file was closed instead.
    uint64_t CloseKeepingOpen();
    // The id of the keeping this open took up; 0 for a file opened anew. While it equals what
    // an earlier CloseKeepingOpen returned, the file has stayed open and locked by that
    // descriptor since, no other open of this program has used it, and it is still the file
    // at its path: what that writer left is there unless a program that ignores locks wrote.
    uint64_t KeptAs() const { return m_nKeptAs; }
    // What a writer left in a file it kept open: the keeping and the file's length then.
    struct Left {
        uint64_t keeping = 0;  // 0: closed, nothing is known of it
        int64_t length = -1;
    };
    // CloseKeepingOpen, telling what it left.
    Left CloseKeepingOpenAsLeft();
    // Whether this open took up that keeping with the length it left: the writer's bytes are
    // still there (what KeptAs says), none added or cut by a program that ignores locks.
    bool IsAsLeft(const Left& left) const
    {
        return left.keeping != 0 && m_nKeptAs == left.keeping && Length() == left.length;
    }
    // Closes every file kept open that way (a league closed or another one opened).
    static void CloseKeptFiles();
    bool IsOpen() const { return m_fd >= 0; }

    void Seek(int64_t offset);  // from the start of the file
    int64_t Position() const { return m_nPos; }
    int64_t Length() const;
    void SetLength(int64_t length);

    // Reads up to n bytes from the position; fewer at the end of the file.
    std::string Read(size_t n);
    size_t Read(void* buffer, size_t n);
    void Write(std::string_view bytes);
    void Write(const void* buffer, size_t n);
    // n blanks at the position, taken from one small block of blanks: a long run of them
    // passes through the processor's caches as that block alone.
    void WriteBlanks(size_t n);
    // The bytes, then that many blanks, in one write to the system.
    void WriteFollowedByBlanks(std::string_view bytes, size_t blanks);
    // [from, to): room made to be filled later.
    using Room = std::pair<int64_t, int64_t>;
    // Makes the rooms, in the file's order, room to be filled later, perhaps on another thread (a
    // game's log, filled once its booking is kept): the league's journal keeps their bytes and
    // the file's length now, and the blocks past the end are taken on the disk, so the fill
    // cannot fail for want of room. The file itself reaches the last room's end once filled.
    // blocksTaken: how far the file's blocks are known to reach (from what an earlier Reserve
    // returned, while nothing else has used the file since); returns how far they reach now.
    int64_t Reserve(std::span<const Room> rooms, int64_t blocksTaken = 0);
    int64_t Reserve(int64_t from, int64_t to, int64_t blocksTaken = 0)
    {
        const Room room{from, to};
        return Reserve({&room, 1}, blocksTaken);
    }
    // Reserve for a file not open here, whose blocks are known to reach the last room's end and
    // which is `length` long as its last writer left it (a keeping still kept: StillKept). The
    // fill that opens it then checks that it is still so, and takes the rooms up (AdoptRooms).
    static void ReserveKnown(const std::string& path, std::span<const Room> rooms, int64_t length);
    // The league let go gives back the blocks Reserve took past its files' ends (its logs'
    // room for games it will not play now): a file keeps its length, bytes and modification
    // time. Called once its posted work has ended.
    static void GiveBackRoomAhead(const std::string& base);
    // Whether a keeping (CloseKeepingOpen's id) is still kept, no open having taken it up since.
    static bool StillKept(uint64_t keeping);
    // Rooms that ReserveKnown made for this file, to be written in this open.
    void AdoptRooms(std::span<const Room> rooms);
    // WriteFollowedByBlanks at the position, which with what it writes must lie in one room
    // Reserve made; the journal is told nothing more.
    void WriteInRoom(std::string_view bytes, size_t blanks);

    const std::string& Path() const { return m_strPath; }

    static bool Exists(const std::string& path);
    static void Remove(const std::string& path);       // raises CFileException when it cannot
    static int64_t LengthOf(const std::string& path);  // -1 when missing

private:
    [[noreturn]] void Fail(const std::string& cause) const;
    // Blanks from the end of the file to the position, when it lies past the end.
    void FillGap();
    // One write of the segments at the position, which moves past what went in (perhaps less
    // than the segments hold); retried when interrupted, raises on failure. `noted`: the
    // journal already keeps what it overwrites.
    size_t PutSome(const iovec* segments, int count, bool noted = false);
    void PutFollowedByBlanks(std::string_view bytes, size_t blanks, bool noted);
    // The descriptor when it can be read from (what a write overwrites is read through it), else -1.
    int ReadableFd() const { return m_mode == ModeWrite ? -1 : m_fd; }
    // Closes without a word and drops a ModeCreate file's new bytes (destruction, errors).
    void Discard() noexcept;
    // The open file's device and inode, which a kept descriptor is checked against; false when
    // the system cannot say.
    bool KnowIdentity() const;
    void NoteIdentity(uint64_t device, uint64_t inode) const;

    int m_fd = -1;
    Mode m_mode = ModeRead;
    int64_t m_nPos = 0;
    mutable int64_t m_nLength = -1;  // -1 until first asked
    std::string m_strPath;
    std::string m_strNewPath;  // ModeCreate: where the bytes go until Close
    int m_nOldFd = -1;         // ModeCreate: the old file, held against other writers meanwhile
    uint64_t m_nKeptAs = 0;
    std::vector<Room> m_rooms;  // what Reserve made
    mutable uint64_t m_nDevice = 0;
    mutable uint64_t m_nInode = 0;
    mutable bool m_bIdentityKnown = false;
};

// A whole file rewritten by several writers that each open it by its path (the league save):
// they write into a copy beside it, which takes the file's place at Commit. Dropped without
// Commit (a writer failed), the copy goes and the file keeps its previous bytes.
class CFileReplacement {
public:
    explicit CFileReplacement(const std::string& path);  // the file must exist
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    const std::string& Path() const { return m_strPath; }
    // Runs writer(path of the copy); its file errors name the file, not the copy.
    template <class Writer>
    void Write(Writer&& writer)
    {
        try {
            writer(m_strWorkPath);
        } catch (const CFileException& e) {
            if (e.Path() != m_strWorkPath)
                throw;
            throw CFileException(m_strPath, e.Cause());
        }
    }
    void Commit();

private:
    std::string m_strPath;
    std::string m_strWorkPath;
    int m_nOldFd = -1;
};
