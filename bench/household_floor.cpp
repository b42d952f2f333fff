// The floor of a household export from the command line: a program that does its reading and
// writing bare. It reads the household file and each employee file it names (the texts in
// quotes that end in ".empy", beside it), and writes bytes already made (the export's own
// output, read before the run is timed) the way the export does: a new file beside the old,
// its bytes, fsync, rename over the old one, fsync of the folder. No Qt, no JSON, no figures.
//   household-floor HOUSEHOLD BYTES_FILE OUT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

static bool ReadAll(const std::string& path, std::string* bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes->append(buffer, static_cast<size_t>(n));
    close(fd);
    return n == 0;
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: household-floor HOUSEHOLD BYTES_FILE OUT\n");
        return 2;
    }
    const std::string household = argv[1];
    const size_t slash = household.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : household.substr(0, slash);
    std::string text, bytes;
    if (!ReadAll(household, &text) || !ReadAll(argv[2], &bytes))
        return 1;
    size_t at = 0;
    int files = 0;
    while ((at = text.find(".empy\"", at)) != std::string::npos) {
        const size_t start = text.rfind('"', at) + 1;
        std::string employee;
        if (!ReadAll(folder + "/" + text.substr(start, at + 5 - start), &employee) || employee.size() < 29564)
            return 1;
        files++;
        at += 6;
    }
    if (files == 0)
        return 1;
    const std::string out = argv[3];
    const std::string beside = out + ".new";
    const int fd = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || fsync(fd) != 0 ||
        close(fd) != 0 || rename(beside.c_str(), out.c_str()) != 0)
        return 1;
    const size_t outSlash = out.rfind('/');
    const std::string outFolder = outSlash == std::string::npos ? "." : out.substr(0, outSlash);
    const int dir = open(outFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0)
        return 1;
    close(dir);
    return 0;
}
