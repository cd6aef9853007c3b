// Runs a program with CreateProcessW, its output and errors read through
// pipes, each by its own thread so that neither fills up.
#include "tests/cli/RunProgram.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

std::wstring Widen(const std::string& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
    return out;
}

// One argument as our programs split a command line (platform/CommandLine.h):
// quoted whole, a backslash always itself, so "C:\x\" stays as typed. No
// Windows name holds a quote, and no argument may.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
    if (arg.find(L'"') != std::wstring::npos) throw std::invalid_argument("an argument holds a quote");
    line += L'"' + arg + L'"';
}

struct Pipe {
    HANDLE read = nullptr, write = nullptr;
    Pipe() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        if (!CreatePipe(&read, &write, &inherit, 0)) throw std::runtime_error("pipe failed");
        SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    }
    ~Pipe() {
        if (read) CloseHandle(read);
        if (write) CloseHandle(write);
    }
    void CloseWrite() {
        CloseHandle(write);
        write = nullptr;
    }
};

void ReadAll(HANDLE from, std::string& into) {
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) into.append(buffer, got);
}

HANDLE OpenForWriting(const std::string& name) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(Widen(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       OPEN_EXISTING, 0, nullptr);
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunOptions& options) {
    std::wstring line;
    AppendQuoted(line, Widen(program));
    for (const auto& arg : args) {
        line += L' ';
        AppendQuoted(line, Widen(arg));
    }
    Pipe out, err;
    HANDLE file = options.stdoutFile.empty() ? nullptr : OpenForWriting(options.stdoutFile);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = file ? file : out.write;
    start.hStdError = err.write;
    const std::wstring directory = Widen(options.directory);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        directory.empty() ? nullptr : directory.c_str(), &start, &process);
    out.CloseWrite();
    err.CloseWrite();
    if (file) CloseHandle(file);
    if (!started) throw std::runtime_error("cannot start " + program);

    ProgramResult result;
    std::thread errors(ReadAll, err.read, std::ref(result.err));
    ReadAll(out.read, result.out);
    errors.join();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) result.exitCode = static_cast<int>(code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return result;
}

}  // namespace testsupport
