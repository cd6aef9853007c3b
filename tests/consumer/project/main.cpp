// list_files FOLDER PATTERN: the matching files below FOLDER, one line each:
// name, size, last modified.
#include <iostream>
#include <string>

#include "fileclasses/colFiles.h"
#include "platform/runtime/DateText.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    colFiles files;
    files.LoadFiles(std::string(argv[1]) + "\\" + argv[2], true);
    for (const auto& file : files)
        std::cout << file->sNameAndExtension() << ' ' << file->lSize() << ' '
                  << rt::DateToIsoText(file->dLastModified()) << '\n';
    return files.Count() > 0 ? 0 : 1;
}
