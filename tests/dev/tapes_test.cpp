#include "dev/devTape.h"
#include "tests/support/domain_test.h"

namespace {

class Tapes : public DomainTest {
 protected:
  Tapes() {
    for (const std::string node : {"3", "3n", "3cbn"}) {
      domain.Link("/dev/rmt/" + node, "../../devices/st@3,0:" + node);
    }
    domain.Write("/var/adm/messages", "st(3): write error\nst(4): x\nst(3): again\n");
  }

  devTapeInfo Searched(const std::string& device, bool monitoring = true) {
    domain.Describe("devices", device.empty() ? "{}" : R"({"/dev/rmt/3n": )" + device + '}');
    devTape tapes(monitoring);
    tapes.Search();
    EXPECT_EQ(tapes.GetTapeList().size(), 1U);
    dump = StdoutOf([&] { tapes.Dump(); });
    return tapes.GetTapeList().at(0);
  }

  std::string dump;
};

TEST_F(Tapes, ADriveIsExaminedThroughItsNoRewindNode) {
  Searched(R"({"fs": {"type": "devfs"}, "tape_status": 0, "tape_name": "Tape 8000"})");
  EXPECT_EQ(dump, R"(********** devTapeInfo **********
Device Name:   3
Path Name:     /dev/rmt/3
Device Link:   /devices/st@3,0:3n
Type Name:     devfs
Tape Name:     Tape 8000
Status:        OK
Error Count:   2
Unit:          3
Exists:        1
*********************************
)");
}

TEST_F(Tapes, TheStatusSaysHowFarTheExaminationCame) {
  const struct {
    const char *device, *status, *name;
    bool exists, linked;
  } cases[] = {
      {"", "Could not obtain status", "", false, false},
      {R"({"kind": "file"})", "Not character device", "", false, false},
      {R"({"open_error": "EIO"})", "Device failed to open", "", false, true},
      {R"({"open_error": "EBUSY", "tape_status": 5, "tape_name": "T"})", "OK", "", true, true},
      {R"({"tape_name": "T"})", "OK", "", true, true},
      {R"({"tape_status": 5})", "status_reg=5", "", true, true},
      {R"({"tape_status": -32768, "tape_name": "T"})", "status_reg=-32768", "T", true, true},
  };
  for (const auto& [device, status, name, exists, linked] : cases) {
    const devTapeInfo tape = Searched(device);
    EXPECT_EQ(tape.GetStatus(), status) << device;
    EXPECT_EQ(tape.GetTapeName(), name) << device;
    EXPECT_EQ(tape.Exists(), exists) << device;
    EXPECT_EQ(!tape.GetDevLink().empty(), linked) << device;
  }
}

TEST_F(Tapes, WithoutMonitoringOnlyTheErrorsAreCounted) {
  const devTapeInfo tape = Searched(R"({"tape_status": 5, "tape_name": "T"})", false);
  EXPECT_EQ(tape.GetStatus(), "Monitoring Disabled");
  EXPECT_EQ(tape.GetDevLink() + tape.GetTapeName(), "");
  EXPECT_TRUE(tape.Exists());
  EXPECT_EQ(tape.GetErrorCountStr(), "2");
}

}  // namespace
