// The floor of a CSV export from the command line: a program that does the export's work bare.
// It reads the employee file, and writes bytes already made (the export's own output, read
// before the run is timed) to the output the way the export does: a new file beside the old,
// its bytes, fsync, rename over the old one, fsync of the folder. No Qt, no parsing, no CSV.
//   csv-floor EMPLOYEE_FILE BYTES_FILE OUT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

static bool ReadAll(const char* path, std::vector<char>* bytes)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes->insert(bytes->end(), buffer, buffer + n);
    close(fd);
    return n == 0;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: csv-floor EMPLOYEE_FILE BYTES_FILE OUT\n");
        return 2;
    }
    std::vector<char> employee, bytes;
    if (!ReadAll(argv[1], &employee) || employee.size() < 29564 || !ReadAll(argv[2], &bytes))
        return 1;
    const std::string out = argv[3];
    const std::string beside = out + ".new";
    const int fd = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || fsync(fd) != 0 ||
        close(fd) != 0 || rename(beside.c_str(), out.c_str()) != 0)
        return 1;
    const size_t slash = out.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : out.substr(0, slash);
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0)
        return 1;
    close(dir);
    return 0;
}
