// make_domain FOLDER DISKS [LOG_BYTES]: writes a described domain of 18 expanders with every
// processor, DIMM and card slot filled. The first 100 disks are dual-ported, each in an enclosure.
// Every path to a disk has two slices, a device-tree node, an instance and error counters.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr int kExpanders = 18;
constexpr int kCpusOnBoard = 4;
constexpr int kCardsOnBoard = 4;
constexpr int kDiskCardsOnBoard = kCardsOnBoard - 1;  // the last is a network card
constexpr int kDiskCards = kExpanders * kDiskCardsOnBoard;
constexpr int kEnclosures = 100;

template <class... Values>
std::string Format(const char* pattern, Values... values) {
  std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, pattern, values...)), '\0');
  std::snprintf(text.data(), text.size() + 1, pattern, values...);
  return text;
}

// The inside of a JSON list or object.
struct Items {
  template <class... Values>
  void Add(const char* pattern, Values... values) {
    text.append(text.empty() ? "" : ",\n").append(Format(pattern, values...));
  }

  std::string text;
};

int PortOfLeaf(int expander, int cardSlot) { return expander * 32 + 28 + cardSlot / 2; }

std::string LeafName(int expander, int cardSlot) {
  return Format("pci@%x,%d00000", PortOfLeaf(expander, cardSlot), 6 + cardSlot % 2);
}

class Domain {
 public:
  Domain(fs::path folder, int disks) : root(std::move(folder)) {
    for (const char* each :
         {"dev/rdsk", "etc", "platform", "tmp", "var/adm", "var/opt/ORVXtelvx/cfg"}) {
      fs::create_directories(root / each);
    }
    for (int disk = 0; disk < disks; ++disk) AddDisk(disk);
    for (int expander = 0; expander < kExpanders; ++expander) {
      AddCpuBoard(expander);
      AddIOBoard(expander);
    }
  }

  void Save() const {
    Write("etc/path_to_inst", instances);
    Write("tmp/tallymod_enclosures.txt", enclosures);
    Write("platform/host.json", R"({"sysname": "Orvix", "release": "1.4", "hostname": "dom-a"})");
    Write("platform/devtree.json", R"({"children": [)" + nodes.text + "]}");
    Write("platform/attachments.json", '[' + points.text + ']');
    Write("platform/processors.json", '{' + processors.text + '}');
    Write("platform/kstats.json", '[' + statistics.text + ']');
    Write("platform/devices.json", '{' + devices.text + '}');
    Write("platform/network.json",
          Format(R"({"interfaces": [%s], "hosts": {%s}, "ethers": {%s}})", interfaces.text.c_str(),
                 hosts.text.c_str(), ethers.text.c_str()));
  }

  // One line in fifty reports a DIMM, and one a tape drive.
  void SaveLog(long bytes) const {
    std::ofstream log(root / "var/adm/messages");
    for (int line = 0; bytes > 0; ++line) {
      std::string text = Format("Mar  2 04:%02d:%02d dom-a ", line / 60 % 60, line % 60);
      if (line % 50 == 0) {
        text +=
            Format("kernel: corrected ECC error in SB%d/P1/B0/D2 at 0x1f40\n", line % kExpanders);
      } else if (line % 50 == 1) {
        text += Format("kernel: st(%d): write retried\n", line % 4);
      } else {
        text += Format("login[%d]: accepted the password of user operator at station-%d\n", line,
                       line % 97);
      }
      log << text;
      bytes -= std::ssize(text);
    }
  }

 private:
  void AddDisk(int disk) {
    AddPath(disk, disk % kDiskCards, 1);
    if (disk >= kEnclosures) return;
    AddPath(disk, (disk + 1) % kDiskCards, 2);
    enclosures += Format("array %d\n20000020371%05x\n21000020371%05x\n22000020371%05x\n", disk,
                         disk, disk, disk);
  }

  void AddPath(int disk, int card, int port) {
    const std::string node = Format("ssd@w2%d000020371%05x,0", port, disk);
    const std::string path =
        '/' + LeafName(card / kDiskCardsOnBoard, card % kDiskCardsOnBoard) + "/scsi@2/" + node;
    const std::string name = Format("/dev/rdsk/c%dt%dd%d", card, disk / kDiskCards, port - 1);
    for (const int slice : {0, 2}) {
      fs::create_symlink(Format("../../devices%s:%c,raw", path.c_str(), 'a' + slice),
                         root.string() + name + Format("s%d", slice));
    }
    diskNodes.at(static_cast<std::size_t>(card))
        .Add(R"({"name": "%s", "driver": "ssd", "props": {"device_type": "block", "lun": 0}})",
             node.c_str());
    devices.Add(R"("%ss2": {"fs": {"type": "devfs", "fragment_size": 1024, "blocks": 35000000, )"
                R"("free_blocks": 9000000, "files": 4200000, "free_files": 4100000}})",
                name.c_str());
    statistics.Add(R"({"module": "ssderr", "instance": %d, )"
                   R"("values": {"Hard Errors": 0, "Soft Errors": %d, "Transport Errors": 0}})",
                   paths, disk % 3);
    instances += Format("\"%s\" %d \"ssd\"\n", path.c_str(), paths++);
  }

  void AddPoint(const std::string& id, const char* pointClass, const char* type) {
    points.Add(R"({"logical_id": "%s", "class": "%s", "type": "%s", )"
               R"("receptacle": 3, "occupant": 5, "condition": 1, "time": 1100000000})",
               id.c_str(), pointClass, type);
  }

  void AddCpuBoard(int expander) {
    AddPoint(Format("SB%d", expander), "sbd", "CPU");
    AddPoint(Format("SB%d::memory", expander), "sbd", "memory");
    for (int cpu = 0; cpu < kCpusOnBoard; ++cpu) {
      const int port = expander * 32 + cpu;
      AddPoint(Format("SB%d::cpu%d", expander, cpu), "sbd", "cpu");
      processors.Add(R"("%d": 2)", port);
      nodes.Add(R"({"name": "cpu@%x,0", "prom": {"device_type": "cpu", "portid": %d,
          "name": "ORVX,Velocor-III", "implementation#": 21, "manufacturer#": 62,
          "sparc-version": 9, "clock-frequency": 900000000, "icache-size": 32768,
          "dcache-size": 65536, "ecache-size": 8388608}})",
                port, port);
      nodes.Add(R"({"name": "memory-controller@%x,400000", "prom": {
          "device_type": "memory-controller", "portid": %d,
          "bank-status": ["okay", "okay", "okay", "okay"],
          "dimm-status": ["okay", "okay", "okay", "okay", "okay", "okay", "okay", "okay"],
          "logical-bank-ma-regs": [2147491328, 245760, 2147491328, 245760,
                                   2147491328, 245760, 2147491328, 245760]}})",
                port, port);
    }
  }

  void AddIOBoard(int expander) {
    AddPoint(Format("IO%d", expander), "sbd", "HPCI");
    for (int slot = 0; slot < kCardsOnBoard; ++slot) {
      AddPoint(Format("pcihp:e%02db1slot%d", expander, slot), "pci", "hp");
      const std::string card = slot < kDiskCardsOnBoard
                                   ? DiskCard(expander * kDiskCardsOnBoard + slot)
                                   : AddInterface(expander);
      nodes.Add(R"({"name": "%s", "prom": {"device_type": "pci", "portid": %d}, "children": [%s]})",
                LeafName(expander, slot).c_str(), PortOfLeaf(expander, slot), card.c_str());
    }
  }

  std::string DiskCard(int card) const {
    return Format(R"({"name": "scsi@2", "prom": {"device_type": "scsi-2", "class-code": 65536,
        "name": "scsi", "manufacturer": "orvex", "model": "ORVX,card-100", "version": "1.4",
        "revision-id": 1, "vendor-id": 4660}, "children": [%s]})",
                  diskNodes.at(static_cast<std::size_t>(card)).text.c_str());
  }

  // Gives the node of the interface's card.
  std::string AddInterface(int number) {
    interfaces.Add(R"({"name": "net%d", "address": "192.0.2.%d"})", number, number + 1);
    hosts.Add(R"("192.0.2.%d": "dom-a-%d")", number + 1, number);
    ethers.Add(R"("dom-a-%d": "2:0:0:0:0:%x")", number, number);
    return Format(R"({"name": "network@1", "prom": {"device_type": "network", "class-code": 131072,
        "name": "network", "local-mac-address": {"bytes": "0200000000%02x"}}})",
                  number);
  }

  void Write(const char* name, const std::string& text) const {
    std::ofstream(root / name) << text;
  }

  fs::path root;
  int paths = 0;
  std::array<Items, kDiskCards> diskNodes;
  Items nodes, points, processors, statistics, devices, interfaces, hosts, ethers;
  std::string instances, enclosures;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: make_domain FOLDER DISKS [LOG_BYTES]\n";
    return 1;
  }
  const Domain domain(argv[1], std::stoi(argv[2]));
  domain.Save();
  domain.SaveLog(argc == 4 ? std::stol(argv[3]) : 100'000);
}
