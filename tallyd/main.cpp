// tallyd: builds the inventory once and prints it as a hierarchy.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "daq/daqMgr.h"

namespace {

// The next file opened would take a closed descriptor's number, and with it whatever is written
// there. A folder fills the place: writing to that fails, just as it did while it was closed.
void OccupyClosedStandardDescriptors() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descriptor, F_GETFD) == -1) open("/", O_RDONLY);
  }
}

int Usage() {
  std::cout << "Command line: tallyd" << std::endl;
  std::cout << "              tallyd -f path" << std::endl;
  return EXIT_FAILURE;
}

void PrintInventory(std::ostream& os) {
  daqMgr manager;
  manager.TallydPoll();
  manager.FormPrint(os);
}

int ExitStatus(const std::ostream& written, std::string_view destination) {
  if (written) return EXIT_SUCCESS;
  std::cerr << "tallyd: could not write the inventory to " << destination << std::endl;
  return EXIT_FAILURE;
}

int PrintToFile(const char* path) {
  std::ofstream file(path);
  if (!file) {
    std::cout << "Unable to open log file.\nFile: " << path << '\n';
    return Usage();
  }
  PrintInventory(file);
  file.close();
  return ExitStatus(file, path);
}

}  // namespace

int main(int argc, char* argv[]) {
  OccupyClosedStandardDescriptors();
  if (argc == 3 && std::string_view(argv[1]) == "-f") return PrintToFile(argv[2]);
  if (argc != 1) return Usage();
  PrintInventory(std::cout);
  return ExitStatus(std::cout, "standard output");
}
