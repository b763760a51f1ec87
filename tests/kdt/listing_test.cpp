#include "kdt/kdtDevTree.h"
#include "tests/support/domain_test.h"

namespace {

// In the expected texts a "$" marks the end of a line that ends in a blank.
std::string Marked(const std::string& text) { return Replaced(text, " \n", " $\n"); }

using Listing = DomainTest;

TEST_F(Listing, ShowsEveryNodeAsTheLibraryReportsIt) {
  domain.Describe("devtree", R"({
      "binding": "box", "driver": "rootdrv", "compatible": ["one", "two"], "nodeid": -2,
      "driver_ops": 3, "devid": "69640001000300027364000001fe",
      "props": {"flag": true, "numbers": {"ints": [1, -2], "dev": [32, 2]}, "texts": ["a", "b"],
                "bytes": {"bytes": "0aff"}, "guessed": {"strings": ["x"], "type": 4},
                "undefined": {"type": 5}, "strange": {"type": 9},
                "broken": {"ints": [1], "unreadable": true}},
      "prom": {"flag": true, "clock-frequency": 1500000000,
               "lost": {"bytes": "01", "unreadable": true}},
      "minors": [{"name": "c,raw", "dev": [32, 2], "spectype": "char", "nodetype": "disk"},
                 {"name": "c", "spectype": "block"}],
      "children": [{"name": "leaf@1", "nodeid": 7, "driver_ops": 5, "minors": [{"name": "m"}]}]})");
  EXPECT_EQ(Marked(StdoutOf([] { kdtDevTree().Dump(); })),
            R"(=================== Device ===================
Physical Path: /
    compatible names: one two $
    binding name:     box $
    driver name:      rootdrv $
    driver ops:       DI_BUS_OPS DI_CB_OPS $
    nodeid:           DI_SID_NODEID
   device id:
 magic 0x6964 revision 0x0001 type 0x0003 len 0x0002
 sd id 0x01fe
 Properties:
  name=flag, dev=NONE, type=BOOL, value= true.
  name=numbers, dev=(32/2), type=INT, value= 1 -2
  name=texts, dev=NONE, type=STRING, value= a b
  name=bytes, dev=NONE, type=BYTE, value=0x0aff
  name=guessed, dev=NONE, type=UNKNOWN, value= x
  name=undefined, dev=NONE, type=UNDEF, value= undefined.
  name=strange, dev=NONE, type=UNKNOWN, value=
Error: unknown property type
  name=broken, dev=NONE, type=INT, value=
di_prop_ints
 PROM properties:
  flag: true.
  clock-frequency: Yh/
  lost:
di_prom_prop_lookup_bytes
 Minor nodes:
  name=c,raw, dev=(32/2), spectype=char, nodetype=disk
  name=c, dev=NONE, spectype=block, nodetype=NULL
=================== Device ===================
Physical Path: /leaf@1
    compatible names: $
    binding name:     $
    driver name:      $
    driver ops:       DI_BUS_OPS DI_STREAM_OPS
    nodeid:           unknown
   device id:        none

 Properties:
  none
 PROM properties:
  none
 Minor nodes:
  name=m, dev=NONE, spectype=char, nodetype=NULL
)");
}

TEST_F(Listing, ShowsANodeAsTheSnapshotStoredIt) {
  domain.Describe("devtree", R"({"binding": "box", "compatible": ["one", "two"],
      "props": {"texts": ["a", "b"], "empty": [], "bytes": {"bytes": "0aff"}}})");
  kdtDevTree tree;
  tree.Walk();
  EXPECT_EQ(Marked(StdoutOf([&] { tree.GetDevList().at(0)->Dump(); })),
            R"(========== kdtItem ==========
Physical Path: /
Binding Name:  box
Driver Name:   $
Node Id:       DI_PROM_NODEID
Driver Ops:    none
Compatible Names:  one two
     ---------- Properties ----------
     Name: bytes
       Value (int/byte): 10
       Value (int/byte): 255
     Name: empty
     Name: texts
       Value (char): a
       Value (char): b
====================================

)");
}

}  // namespace
