#pragma once

#include <string>
#include <vector>

#include "HttpExchange.h"
#include "StatisticsWire.h"
#include "WorldListWire.h"

namespace vantor::service {

// Replies in exactly the form the game's readers take apart: values after a
// "$" separated by single spaces, list records closed by "*", a status "ok"
// closed by "#".
// Any text (UTF-8 here, code page 1251 on the wire).
HttpReply TextReply(const std::string& utf8);
HttpReply ListReply(const std::vector<online::WorldRecord>& records, int list);
HttpReply NumberReply(long long number);
HttpReply StatusReply();
HttpReply TotalsReply(const online::StatTotals& totals);

}  // namespace vantor::service
