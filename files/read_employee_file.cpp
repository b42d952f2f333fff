// Reading an employee file: one byte more than the longest file is asked for, so that a longer
// file is told from one of a size the program opens even where the file system cannot say its
// length.
#include "files/read_employee_file.h"

#include <sys/stat.h>

#include <ctime>

#include <algorithm>
#include <vector>

#include "files/employee_extension.h"
#include "files/employee_file.h"
#include "files/file_alerts.h"

namespace {

// Nanoseconds since the epoch on the wall clock, the same scale the file's own times are put on
// below, so the two can be compared. The widening to 64 bits comes before the multiplication,
// which would not fit in 32.
int64_t NowNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// True only when name, year and all five rates are empty together; a single rate that is not 0
// makes the file count as filled in. Name and year are judged by their first element alone.
bool LooksBlank(const EmployeeType& employee)
{
    const double rates[] = {employee.fedRate, employee.ssEmployerRate, employee.ssEmployeeRate,
                            employee.medicareEmployerRate, employee.medicareEmployeeRate};
    return employee.name[0] == 0 && employee.year[0] == 0 &&
           std::all_of(std::begin(rates), std::end(rates), [](double rate) { return rate == 0; });
}

} // namespace

// Separates files that were read but hold the wrong thing from those that could not be opened or
// read. The alert depends on this: these three problems come with no system error to explain them.
bool IsNotAnEmployeeFile(EmployeeFileProblem problem)
{
    return problem == EmployeeFileProblem::wrongLength || problem == EmployeeFileProblem::paymentCount ||
           problem == EmployeeFileProblem::allZero;
}

// Checks go from cheap to costly: open, read, length, all zero, decode. The first that fails sets
// the problem and returns. `bytesRead` may be null and is filled only on success.
EmployeeFileReading ReadEmployeeFile(const FSSpec& location, EmployeeType& employee,
                                     std::vector<PayrollEntryType>& payments, EmployeeExtension& extension,
                                     BytesRead* bytesRead)
{
    EmployeeFileReading reading;
    FileRefNum file;
    reading.error = FSpOpenDF(location, fsRdPerm, &file);
    if (reading.error != noErr) {
        reading.problem = EmployeeFileProblem::cannotOpen;
        return reading;
    }
    struct stat st;
    // Taken before fstat, so that the recorded time does not fall after the moment the status was
    // read.
    const int64_t taken = NowNanoseconds();
    const bool known = fstat(file, &st) == 0;
    if (known) {
        reading.device = static_cast<uint64_t>(st.st_dev);
        reading.inode = static_cast<uint64_t>(st.st_ino);
        reading.modifiedNanoseconds = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        reading.statusChangedNanoseconds = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        reading.statusTakenNanoseconds = taken;
    }
    // As much as the file says it holds, within what any employee file can be; reading goes on
    // to its end in case it says less.
    const size_t limit = kMaxEmployeeFileSize + 1;
    // The extra byte leaves room to meet the end of the file in the first read when the stated
    // size is right.
    const size_t stated = known && st.st_size >= 0 ? static_cast<size_t>(st.st_size) + 1 : kEmployeeFileSize + 1;
    // The lower bound keeps the buffer long enough for the all-zero test even if the stated size
    // is 0; the upper one keeps a huge stated size from claiming memory.
    BytesRead bytes(std::min(std::max(stated, kEmployeeFileSize + 1), limit));
    size_t total = 0;
    OSErr result = noErr;
    while (result == noErr && total < limit) {
        // Full without having met the end, so the file holds more than it said. Growing here also
        // means the next read never asks for 0 bytes.
        if (total == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, limit));
        // `count` goes in as the room left and comes back as the bytes obtained. It is added even
        // when the read ends with eofErr, since the last bytes can arrive with it.
        long count = static_cast<long>(bytes.size() - total);
        result = FSRead(file, &count, bytes.data() + total);
        total += static_cast<size_t>(count);
    }
    // Closed before the result is judged, so that no return below leaves it open.
    FSClose(file);
    // The end of the file is no error here: the length tells.
    if (result != noErr && result != eofErr) {
        reading.problem = EmployeeFileProblem::cannotRead;
        reading.error = result;
        return reading;
    }
    reading.error = noErr;
    if (total < kEmployeeFileSize || total > kMaxEmployeeFileSize) {
        reading.problem = EmployeeFileProblem::wrongLength;
        // `total` stops at one byte over the maximum, so for a longer file the stated size is the
        // one worth reporting.
        reading.length = known && st.st_size >= 0 ? static_cast<uint64_t>(st.st_size) : static_cast<uint64_t>(total);
        return reading;
    }
    reading.length = total;
    // Only the fixed part is tested: bytes after it do not save a file whose record and slots are
    // all zero. The length check above keeps this range inside the buffer.
    if (std::all_of(bytes.begin(), bytes.begin() + kEmployeeFileSize, [](uint8_t b) { return b == 0; })) {
        reading.problem = EmployeeFileProblem::allZero;
        return reading;
    }
    const EmployeeFileDecoding decoding = DecodeWholeEmployeeFile(bytes.data(), total, employee, payments, extension);
    if (!decoding.Opened()) {
        // The record is decoded again by itself, into a local, only to get the payment count that
        // the message quotes.
        EmployeeType refused;
        DecodeEmployeeRecord(bytes.data(), refused);
        reading.problem = EmployeeFileProblem::paymentCount;
        reading.count = refused.numPayrollEntries;
        return reading;
    }
    // An extension that was ignored does not fail the reading: `problem` stays none, and the
    // caller gets the warning beside the opened employee.
    reading.ignoredTail = IgnoredExtensionWarning(decoding);
    reading.ignoredProblem = decoding.ignored;
    reading.ignoredBytes = decoding.ignoredBytes;
    reading.looksBlank = LooksBlank(employee);
    if (bytesRead) {
        // Cuts off the unused room, so the caller gets exactly the file's bytes.
        bytes.resize(total);
        *bytesRead = std::move(bytes);
    }
    return reading;
}

std::string NotAnEmployeeFileDetail(const EmployeeFileReading& reading, const Wording& words)
{
    switch (reading.problem) {
    case EmployeeFileProblem::wrongLength:
        return WrongLengthReason(static_cast<size_t>(reading.length), words);
    case EmployeeFileProblem::paymentCount:
        return PaymentCountReason(reading.count, words);
    case EmployeeFileProblem::allZero:
        return AllZeroReason(words);
    default:
        return std::string();
    }
}

// The alerts' messages are translated where the alert is shown.
EmployeeFileAlert EmployeeFileReadingAlert(const FSSpec& location, const EmployeeFileReading& reading,
                                           const Wording& words)
{
    const char* opening = KESTOVA_TRANSLATE_NOOP("Alerts", "Error opening file");
    const char* reading_ = KESTOVA_TRANSLATE_NOOP("Alerts", "Error reading file");
    if (reading.problem == EmployeeFileProblem::cannotOpen) {
        // What is there is not a file: the words say what it is.
        const std::string what = reading.error == notAFileErr ? TargetKindSentence(TargetKindAt(location), words) : "";
        // The kind of target may yield no sentence; the reason for the error code then stands in.
        return {opening, FileAlertExplanation(
                             location, what.empty() ? FileFailureReason(reading.error, FileUse::reading, words) : what,
                             words)};
    }
    if (IsNotAnEmployeeFile(reading.problem))
        return {reading_, NotAnEmployeeFileLine(location.name, words) + "\n" + NotAnEmployeeFileDetail(reading, words)};
    // Reached for a failed read. The reading must have failed: one without a problem would also
    // end here, with noErr as its reason.
    return {reading_,
            FileAlertExplanation(location, FileFailureReason(reading.error, FileUse::reading, words), words)};
}

// For a file that did open with `looksBlank` set; the caller tests the flag, this only words it.
std::string LooksBlankWarning(const FSSpec& location, const Wording& words)
{
    return FileAlertExplanation(location,
                                words("FileAlerts", KESTOVA_TRANSLATE_NOOP("FileAlerts",
                                                                           "It looks blank: it has no name, no payroll "
                                                                           "year and no rates. Choose Employee > Edit "
                                                                           "Employee\u2026 to fill them in.")),
                                words);
}
