# Refreshes the inventory and prints its disk table.

package require tallymod
tallymod_refreshmodel

# A table is one flat list: for each record, four elements about it and then its fields.
set row "%-16s %-10s %-10s %-8s %s"
puts [format $row DISK CARD ENCLOSURE STATUS "ERRORS (hard/soft/transport)"]
foreach {
    treeProperty nodeName entryNumber sortKey
    id card enclosure path blockSize blocks freeBlocks files freeFiles status hard soft transport
} [tallymod_getvalue disk] {
    puts [format $row $id $card $enclosure $status $hard/$soft/$transport]
}
