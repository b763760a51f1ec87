/*
 * Lists the tape drives and fills in their records in a second pass. build_tape_list makes a
 * record with name and path for each drive; check_tapes then adds the error count and, with
 * monitoring on, has Examine look at the drive's node and open it, and AskDrive question it
 * through ioctl. Examine stops at the first step that fails and leaves the reason as the status.
 */
#include "dev/devTape.h"

#include <algorithm>

#include "dev/devFiles.h"
#include "tk/tkTaperr.h"
#include "tk/tkText.h"

namespace {

constexpr const char* devDirName = "/dev/rmt";

// A drive's other nodes have letters after its number.
bool IsDrive(std::string_view name) { return std::ranges::all_of(name, tkText::IsDigit); }

// Runs after the status was set to "OK" and replaces it only if the register is not 0: a value of
// 5 gives "status_reg=5". If a call fails, what was stored before it stands.
void AskDrive(devTapeInfo& tape, int drive) {
  platform::TapeStatus status{};
  if (platform::ioctl(drive, platform::MTIOCGET, &status) == -1) return;
  if (status.statusRegister != 0) {
    tape.SetStatus("status_reg=" + std::to_string(status.statusRegister));
  }
  platform::TapeDriveType type{};
  platform::TapeDriveTypeRequest request{.size = sizeof type, .type = &type};
  if (platform::ioctl(drive, platform::MTIOCGETDRIVETYPE, &request) == -1) return;
  tape.SetTapeName(tkText::OfField(type.name));
}

void Examine(devTapeInfo& tape) {
  // Closing any other of the drive's nodes would rewind the tape.
  const std::string noRewind = tape.GetDevPath() + 'n';
  // For drive 0 the node is "/dev/rmt/0n". The returns below leave Exists as it was, which is
  // false in a newly listed record.
  const std::optional<devFiles::Status> status = devFiles::StatusOf(noRewind);
  if (!status) return tape.SetStatus("Could not obtain status");
  if (!status->isCharacterDevice) return tape.SetStatus("Not character device");

  if (const auto target = devFiles::LinkTarget(noRewind)) tape.SetDevLink(*target);
  tape.SetTypeName(tkText::OfField(status->fileSystem.type));

  const devFiles::TrialOpen trial(noRewind);
  if (trial.faulty) return tape.SetStatus("Device failed to open");
  tape.SetStatus("OK");
  tape.Exists(true);
  // A trial can be free of fault and still hold no device; the drive then counts as OK but gets no
  // tape name.
  if (trial.device) AskDrive(tape, trial.device.Get());
}

}  // namespace

bool devTape::build_tape_list() {
  tapeList.clear();
  const auto names = devFiles::List(devDirName, IsDrive, "tape");
  if (!names) return false;
  for (const std::string& name : *names) {
    tapeList.emplace_back(name, tkText::Join("/", {devDirName, name}));
  }
  return true;
}

void devTape::check_tapes() {
  tkTaperr errors;
  // Done once for all drives, before the first count is asked for.
  errors.UpdateErrList();
  for (devTapeInfo& tape : tapeList) {
    // The log names driver instances, which are taken to be numbered as the units are.
    tape.SetErrorCount(errors.ErrCount(tape.Unit()));
    if (tapeMonitoring) {
      Examine(tape);
    } else {
      // Without monitoring, the directory entry alone makes the drive count as existing.
      tape.SetStatus("Monitoring Disabled");
      tape.Exists(true);
    }
  }
}

bool devTape::IsChanged(long since) const { return devFiles::ModifiedSince(devDirName, since); }

void devTape::Dump() const {
  for (const devTapeInfo& tape : tapeList) tape.Dump();
}
