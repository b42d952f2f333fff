// The identity of a file on disk: a digest of its bytes, with its size, times and inode.
#include "files/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// One word for each round of CompressBlock, picked by the round's number. Values and order belong
// to SHA-256: a changed entry would change the names of lock files and no longer match the sha256
// digests kept in recovery copies.
constexpr uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// `n` must be 1 to 31: at 0 the left shift would be by 32, which C++ leaves undefined for a 32-bit
// value. CompressBlock passes 2 to 25.
uint32_t RotateRight(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Folds one 64-byte block into `state`. Blocks must come in file order, since each starts from the
// state the one before it left; padding is the caller's work.
void CompressBlock(uint32_t state[8], const uint8_t block[64])
{
    uint32_t w[64];
    // Words are read big-endian whatever the machine: the bytes 61 62 63 80 become 0x61626380. The
    // casts come before the shifts because a byte promoted to int and shifted by 24 could reach
    // the sign bit.
    for (int i = 0; i < 16; i++)
        w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
               uint32_t(block[4 * i + 3]);
    // Each further word is made from the words 2, 7, 15 and 16 places back, so they must be filled
    // in rising order.
    for (int i = 16; i < 64; i++) {
        const uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 64; i++) {
        const uint32_t t1 = h + (RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25)) + ((e & f) ^ (~e & g)) +
                            kRoundConstants[i] + w[i];
        const uint32_t t2 = (RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Shifted from the last name back, so that each value is read before it is overwritten:
        // `e` needs the old `d`, and `a` is set last because `b` takes its old value.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Added to the starting state rather than put in its place: without this the rounds of a block
    // could simply be run backwards. The sums wrap at 32 bits, as the standard asks.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}

int64_t ModifiedNanoseconds(const struct stat& st)
{
    // Widened before the multiplication, so that a narrow time_t cannot overflow. Nanoseconds
    // since 1970 fit in 64 signed bits until the year 2262.
    return int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

// A program can set a file's modification time at will, but the status change time is the system's
// own, so StatusUnchanged compares both.
int64_t StatusChangedNanoseconds(const struct stat& st)
{
    return int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

int64_t NowNanoseconds()
{
    // The real-time clock, not a monotonic one, because the result is compared with file times,
    // which count from the same epoch.
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The status of `st`, taken at `taken`, into `identity`.
void NoteStatus(const struct stat& st, int64_t taken, DocumentFileIdentity& identity)
{
    identity.modifiedNanoseconds = ModifiedNanoseconds(st);
    identity.statusChangedNanoseconds = StatusChangedNanoseconds(st);
    identity.device = static_cast<uint64_t>(st.st_dev);
    identity.inode = static_cast<uint64_t>(st.st_ino);
    identity.settled = StatusSettled(identity.statusChangedNanoseconds, taken);
}

// The digest's constants: odd 64-bit numbers with their bits well spread, of the kind that
// multiplicative hashes commonly use (the first begins as the golden ratio's fraction does).
constexpr uint64_t kLaneFactor = 0x9E3779B185EBCA87ull;
constexpr uint64_t kMixFactor = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kFinalFactor = 0x165667B19E3779F9ull;
constexpr uint64_t kSecondHalfFactor = 0x85EBCA77C2B2AE63ull;
constexpr uint64_t kLaneStart = 0x27D4EB2F165667C5ull;
// Eight lanes of 8 bytes make a stripe of 64 bytes, exactly the 512-bit register of
// TakeStripesWide. Another number would break that and change the digests.
constexpr size_t kLanes = 8;
constexpr size_t kStripe = 8 * kLanes;

uint64_t LittleEndianWord(const uint8_t* p)
{
    uint64_t v;
    // Copied rather than read through a cast pointer, since `p` may have any alignment. The swap
    // below makes a big-endian machine get the same digest from the same bytes.
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        v = __builtin_bswap64(v);
    return v;
}

// One word into a lane: a bijection of the lane for any word, and of the word for any lane.
uint64_t TakeWord(uint64_t lane, uint64_t word)
{
    return std::rotl((lane + word) * kLaneFactor, 29);
}

// A lane's value spread over all 64 bits before it is mixed with the others.
uint64_t SpreadLane(uint64_t lane)
{
    return std::rotl(lane * kMixFactor, 31) * kLaneFactor;
}

// Each step can be undone (a xor with its own right shift, a multiply by an odd number), so two
// different inputs never end as one result. The shifts bring high bits down, which a multiply
// alone does not.
uint64_t Avalanche(uint64_t h)
{
    h ^= h >> 33;
    h *= kMixFactor;
    h ^= h >> 29;
    h *= kFinalFactor;
    h ^= h >> 32;
    return h;
}

void TakeStripe(uint64_t lanes[kLanes], const uint8_t* p)
{
    for (size_t i = 0; i < kLanes; i++)
        lanes[i] = TakeWord(lanes[i], LittleEndianWord(p + 8 * i));
}

// Whole stripes from `p`, `count` of them, into the lanes.
void TakeStripes(uint64_t lanes[kLanes], const uint8_t* p, size_t count)
{
    for (size_t n = 0; n < count; n++)
        TakeStripe(lanes, p + n * kStripe);
}

#if defined(__x86_64__)
// The same, the eight lanes in one 512-bit register, each stripe in three instructions.
[[gnu::target("avx512f,avx512dq")]] void TakeStripesWide(uint64_t lanes[kLanes], const uint8_t* p, size_t count)
{
    // Loaded without an alignment demand, as neither the lanes nor the file's bytes promise 64.
    // x86 is little-endian, so the words come out as LittleEndianWord gives them; the result must
    // equal that of TakeStripes bit for bit, or digests would differ between machines.
    __m512i wide = _mm512_loadu_si512(lanes);
    const __m512i factor = _mm512_set1_epi64(static_cast<long long>(kLaneFactor));
    for (size_t n = 0; n < count; n++) {
        const __m512i words = _mm512_loadu_si512(p + n * kStripe);
        // Every lane rotated (the mask takes all eight; the unmasked form trips a warning in
        // the compiler's own header).
        wide = _mm512_mask_rol_epi64(wide, 0xFF, _mm512_mullo_epi64(_mm512_add_epi64(wide, words), factor), 29);
    }
    _mm512_storeu_si512(lanes, wide);
}

// To be asked before TakeStripesWide is called: on a processor without these instructions that
// function would die of an illegal one. The 64-bit multiply is what needs avx512dq. The static
// makes the check run once.
bool CanTakeWide()
{
    static const bool can =
        (__builtin_cpu_init(), __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq"));
    return can;
}
#endif

// No file this program opens comes near it; a larger one is told apart by its size.
constexpr size_t kDigestLimit = size_t(64) << 20;

} // namespace

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> bytes)
{
    uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64)
        CompressBlock(state, bytes.data() + at);
    // The rest, the 0x80 mark and the length in bits, in one or two blocks.
    uint8_t tail[128] = {};
    const size_t rest = bytes.size() - whole;
    // An empty span may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (rest)
        std::memcpy(tail, bytes.data() + whole, rest);
    tail[rest] = 0x80;
    // The mark and the length need 9 bytes after the rest: 55 bytes left over fill one block
    // exactly, 56 need a second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = uint64_t(bytes.size()) * 8;
    // Big-endian, the lowest byte last: three bytes of input are 24 bits, so tail[63] is 0x18 and
    // the seven before it stay zero.
    for (int i = 0; i < 8; i++)
        tail[tailSize - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
    for (size_t at = 0; at < tailSize; at += 64)
        CompressBlock(state, tail + at);
    std::array<uint8_t, 32> digest;
    for (int i = 0; i < 8; i++)
        for (int k = 0; k < 4; k++)
            digest[4 * i + k] = static_cast<uint8_t>(state[i] >> (24 - 8 * k));
    return digest;
}

std::array<uint8_t, 16> ContentDigest(std::span<const uint8_t> bytes)
{
    uint64_t lanes[kLanes];
    // Each lane starts from a different multiple (1, 3, 5 and so on to 15), so the same word
    // leaves different values in different lanes.
    for (size_t i = 0; i < kLanes; i++)
        lanes[i] = kLaneStart * (2 * i + 1);
    const size_t whole = bytes.size() / kStripe * kStripe;
    bool taken = false;
#if defined(__x86_64__)
    if (CanTakeWide()) {
        TakeStripesWide(lanes, bytes.data(), whole / kStripe);
        taken = true;
    }
#endif
    if (!taken)
        TakeStripes(lanes, bytes.data(), whole / kStripe);
    // The rest, zero-filled: the length mixed in below tells it from zeros that were there.
    uint8_t last[kStripe] = {};
    if (bytes.size() > whole)
        std::memcpy(last, bytes.data() + whole, bytes.size() - whole);
    // Taken even when nothing is left over: 128 bytes are two whole stripes and one of zeros, 130
    // bytes two whole stripes and one with 2 bytes of data. Skipping the empty one would change
    // stored digests.
    TakeStripe(lanes, last);
    const uint64_t size = bytes.size();
    uint64_t first = size * kLaneStart, second = ~size * kSecondHalfFactor;
    // The multiply and add after each lane make the order of the lanes count. The second half goes
    // through them from the last to the first, with an offset, so that it does not merely repeat
    // the first.
    for (size_t i = 0; i < kLanes; i++) {
        first = (first ^ SpreadLane(lanes[i])) * kLaneFactor + kSecondHalfFactor;
        second = (second ^ SpreadLane(lanes[kLanes - 1 - i] + kMixFactor)) * kMixFactor + kLaneStart;
    }
    first = Avalanche(first);
    second = Avalanche(second ^ first);
    std::array<uint8_t, 16> digest;
    for (int k = 0; k < 8; k++) {
        // Written with shifts, high byte first, so the stored bytes do not depend on the machine's
        // byte order.
        digest[k] = static_cast<uint8_t>(first >> (56 - 8 * k));
        digest[8 + k] = static_cast<uint8_t>(second >> (56 - 8 * k));
    }
    return digest;
}

namespace {

std::array<uint8_t, 32> DigestOfKind(std::span<const uint8_t> bytes, FileDigestKind kind)
{
    if (kind == FileDigestKind::sha256)
        return Sha256(bytes);
    // Zeroed because a content digest fills only the first 16 of the 32 bytes, and SameBytes
    // compares all 32.
    std::array<uint8_t, 32> digest{};
    const std::array<uint8_t, 16> content = ContentDigest(bytes);
    std::copy(content.begin(), content.end(), digest.begin());
    return digest;
}

} // namespace

OSErr ReadFileIdentity(const FSSpec& location, DocumentFileIdentity* identity, FileDigestKind kind)
{
    // Not blocking: a FIFO in the file's place is refused, not waited on.
    const int fd = OpenWithoutAccessTime(FSSpecPath(location), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ErrorFromErrno(errno);
    struct stat st;
    // The clock is read before the status: a change that slips in between then has a time too late
    // for StatusSettled, and the status counts as unsettled.
    const int64_t taken = NowNanoseconds();
    if (fstat(fd, &st) != 0) {
        // Kept first, since close may set errno itself.
        const int error = errno;
        close(fd);
        return ErrorFromErrno(error);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return paramErr;
    }
    std::vector<uint8_t> bytes;
    const size_t size = static_cast<size_t>(st.st_size);
    if (size <= kDigestLimit) {
        bytes.resize(size);
        size_t done = 0;
        // One read may give less than was asked for, and a signal may interrupt it. If the file
        // has become shorter since fstat, the loop ends early and the resize below drops the zeros
        // that were never read.
        while (done < size) {
            const ssize_t got = read(fd, bytes.data() + done, size - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                const int error = errno;
                close(fd);
                return ErrorFromErrno(error);
            }
            if (got == 0)
                break;
            done += static_cast<size_t>(got);
        }
        bytes.resize(done);
    }
    close(fd);
    identity->known = true;
    identity->size = static_cast<uint64_t>(st.st_size);
    NoteStatus(st, taken, *identity);
    identity->digest = DigestOfKind(bytes, kind);
    identity->digestKind = kind;
    return noErr;
}

DocumentFileIdentity IdentityOfReadFile(const EmployeeFileReading& reading, std::span<const uint8_t> bytes)
{
    DocumentFileIdentity identity;
    identity.known = true;
    // The size of the bytes in hand, not one asked of the disk, so that size and digest describe
    // the same content.
    identity.size = bytes.size();
    identity.modifiedNanoseconds = reading.modifiedNanoseconds;
    identity.statusChangedNanoseconds = reading.statusChangedNanoseconds;
    identity.device = reading.device;
    identity.inode = reading.inode;
    // A reading with zero for the time its status was taken counts as unsettled, whatever its
    // change time.
    identity.settled = reading.statusTakenNanoseconds != 0 &&
                       StatusSettled(reading.statusChangedNanoseconds, reading.statusTakenNanoseconds);
    identity.digest = DigestOfKind(bytes, FileDigestKind::content);
    return identity;
}

DocumentFileIdentity IdentityOfWrittenFile(const FSSpec& location, std::span<const uint8_t> bytes)
{
    DocumentFileIdentity identity;
    struct stat st;
    const int64_t taken = NowNanoseconds();
    // A file of another size is not the one just written, and its times must not be paired with a
    // digest of these bytes.
    if (stat(FSSpecPath(location).c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<uint64_t>(st.st_size) != bytes.size())
        return identity;
    identity.known = true;
    identity.size = bytes.size();
    NoteStatus(st, taken, identity);
    identity.digest = DigestOfKind(bytes, FileDigestKind::content);
    return identity;
}

bool SameBytes(const DocumentFileIdentity& a, const DocumentFileIdentity& b)
{
    // Digests of different kinds differ for the same bytes, so identities of two kinds never count
    // as the same. Nor does an unknown one, even beside another unknown.
    return a.known && b.known && a.size == b.size && a.digestKind == b.digestKind && a.digest == b.digest;
}

bool StatusSettled(int64_t changedNanoseconds, int64_t takenNanoseconds)
{
    constexpr int64_t kCoarsestClock = 2'000'000'000;
    // Strictly further back: a change at 10 s is unsettled in a status taken at 12 s, and settled
    // one nanosecond later.
    return changedNanoseconds < takenNanoseconds - kCoarsestClock;
}

bool StatusUnchanged(const FSSpec& location, const DocumentFileIdentity& identity)
{
    // After an unsettled status, a second change could fall in the same tick of the file system's
    // clock and leave the times as they were, so equal times would prove nothing.
    if (!identity.known || !identity.settled)
        return false;
    // Opened rather than looked up by name, so that a network file system asks its server
    // afresh; not blocking, so that a FIFO in the file's place is not waited on.
    const int fd = open(FSSpecPath(location).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    const bool looked = fstat(fd, &st) == 0;
    close(fd);
    return looked && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) == identity.size &&
           static_cast<uint64_t>(st.st_dev) == identity.device && static_cast<uint64_t>(st.st_ino) == identity.inode &&
           ModifiedNanoseconds(st) == identity.modifiedNanoseconds &&
           StatusChangedNanoseconds(st) == identity.statusChangedNanoseconds;
}

bool Unchanged(const DocumentFileIdentity& then, const DocumentFileIdentity& now)
{
    // Stricter than SameBytes: a file rewritten with the same content but a new modification time
    // counts as changed.
    return SameBytes(then, now) && then.modifiedNanoseconds == now.modifiedNanoseconds;
}

bool IsSameFileOnDisk(const FSSpec& a, const FSSpec& b)
{
    struct stat first, second;
    // stat follows symbolic links, so a link and its target compare as one file.
    if (stat(FSSpecPath(a).c_str(), &first) != 0 || stat(FSSpecPath(b).c_str(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
