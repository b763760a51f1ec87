package ifneeded tallymod 1.0 [list load [file join $dir pkgtallymod.so] Tallymod]
