#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dev/devDiskInfo.h"
#include "dev/devNetworkInfo.h"
#include "dev/devNetworkXRef.h"
#include "dev/devQTItem.h"
#include "dev/devTapeInfo.h"
#include "imc/imcTables.h"

// The device stage: files the disks, tapes and network interfaces under the PCI cards that the
// device-tree stage has put into the same table set. Of two devices with one identity the first
// counts.
class daqDEV {
 public:
  explicit daqDEV(bool monitorTapes = true) : tapeMonitoring(monitorTapes) {}

  // The second form also leaves a quick-test snapshot of each disk.
  void PollDevInfo(imcTables* tables);
  void PollDevInfo(imcTables* tables, std::vector<devQTItem>* snapshots);

  // "IO0/C3V0" for a link that holds "pci@1c,600000"; empty when it names no card slot.
  static std::string GetCardId(std::string_view devLink);

 private:
  struct Attachment {
    imcEntryBase* card;  // null when the device has none
    imcEntryBase* device;
  };

  void ProcessDisks(imcTables* tables);
  void ProcessTapes(imcTables* tables);
  void ProcessNetworks(imcTables* tables);

  // `second` is the disk's other path, or has no name.
  void InsertDisk(imcTables* tables, imcPCICardEntry& card, const devDiskInfo& first,
                  const devDiskInfo& second);
  void InsertTape(imcTables* tables, const devTapeInfo& tape);
  void InsertNetwork(imcTables* tables, const devNetworkInfo& interface,
                     const devNetworkXRef& xref);

  // Stores the card id; the link under that card follows in LinkToCards.
  template <class Entry>
  void AttachToCard(imcTables* tables, Entry& record, const std::string& cardId);
  void LinkToCards();

  std::vector<Attachment> attachments;
  std::vector<devQTItem>* quickTestItems = nullptr;  // null when no snapshots are wanted
  bool tapeMonitoring;
};
