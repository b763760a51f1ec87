/*
 * Defines one global map whose priority fixes when it is constructed relative to globals in other
 * source files.
 */
#include "dev/devNetworkXRef.h"

#include "tk/tkLoadOrder.h"

[[gnu::init_priority(tkLoadOrder::kCardXRef)]] std::map<std::string, devNetworkXRef> cardXRef;
