// A stand-in for the point-map converter in tests: "fake_dnpmapx -e logshow SOURCE mapxbin OUTPUT". It notes
// its working folder and arguments in "converter-call.txt" there, and by what SOURCE holds: "LOG" leaves a log
// "logshow" and exits 2; "SLOW" waits 30 s before it converts; "BIN\n..." (a binary map it made) gives the
// point-map text back as a master point-list file (zero bytes and carriage returns dropped); anything else
// becomes "BIN\n" followed by the source.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    char cwd[4096] = {};
    if (!::getcwd(cwd, sizeof cwd))
        return 9;
    {
        std::ofstream call("converter-call.txt");
        call << cwd << "\n";
        for (int n = 1; n < argc; ++n)
            call << argv[n] << "\n";
    }
    if (argc != 6)
        return 8;
    std::ifstream in(argv[3], std::ios::binary);
    std::ostringstream source;
    source << in.rdbuf();
    const std::string text = source.str();
    if (text.find("LOG") != std::string::npos)
    {
        std::ofstream(argv[2]) << "bad point line 7\nconversion stopped\n";
        return 2;
    }
    if (text.find("SLOW") != std::string::npos)
        std::this_thread::sleep_for(std::chrono::seconds(30));
    std::ofstream out(argv[5], std::ios::binary);
    if (text.rfind("BIN\n", 0) == 0)
    {
        for (char ch : text.substr(4))
            if (ch != '\0' && ch != '\r')
                out << ch;
        return 0;
    }
    out << "BIN\n" << text;
    return 0;
}
