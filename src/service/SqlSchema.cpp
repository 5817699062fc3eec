#include "SqlSchema.h"

namespace vantor::service {

const std::vector<SchemaStep>& SchemaSteps() {
  static const std::vector<SchemaStep> steps = {
      {1,
       {"CREATE TABLE results (id $ID, list INTEGER NOT NULL, score INTEGER NOT NULL,"
        " nick TEXT NOT NULL, city TEXT NOT NULL, country TEXT NOT NULL, r07 TEXT NOT NULL,"
        " r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL)",
        "CREATE INDEX results_by_place ON results (list, score DESC, id)",
        "CREATE INDEX results_by_player ON results (list, nick, city)",
        "CREATE TABLE stat_totals (gid INTEGER PRIMARY KEY, starts BIGINT NOT NULL DEFAULT 0,"
        " unique_starts BIGINT NOT NULL DEFAULT 0, likes BIGINT NOT NULL DEFAULT 0,"
        " last_like TEXT NOT NULL DEFAULT '#',"
        " g1 BIGINT NOT NULL DEFAULT 0, g2 BIGINT NOT NULL DEFAULT 0,"
        " g3 BIGINT NOT NULL DEFAULT 0, g4 BIGINT NOT NULL DEFAULT 0,"
        " g5 BIGINT NOT NULL DEFAULT 0, g6 BIGINT NOT NULL DEFAULT 0,"
        " g7 BIGINT NOT NULL DEFAULT 0, g8 BIGINT NOT NULL DEFAULT 0,"
        " g9 BIGINT NOT NULL DEFAULT 0, g10 BIGINT NOT NULL DEFAULT 0,"
        " g11 BIGINT NOT NULL DEFAULT 0, g12 BIGINT NOT NULL DEFAULT 0)"}},
      {2,
       {"CREATE TABLE accounts (nick_key TEXT PRIMARY KEY, nick TEXT NOT NULL,"
        " pw_hash TEXT NOT NULL, city TEXT NOT NULL, country1 TEXT NOT NULL,"
        " country2 TEXT NOT NULL, sex TEXT NOT NULL, email TEXT NOT NULL, dater TEXT NOT NULL,"
        " r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL, r04 BIGINT NOT NULL,"
        " r05 BIGINT NOT NULL, r06 BIGINT NOT NULL, profile TEXT NOT NULL,"
        " kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,"
        " rating DOUBLE PRECISION NOT NULL DEFAULT 0, sessions BIGINT NOT NULL DEFAULT 0,"
        " konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0,"
        " r1 BIGINT NOT NULL DEFAULT 0, r2 TEXT NOT NULL DEFAULT '#')",
        "CREATE INDEX accounts_by_rating ON accounts (rating DESC, nick_key) WHERE kon > 0",
        "CREATE TABLE chat (number BIGINT PRIMARY KEY, nick TEXT NOT NULL, country TEXT NOT NULL,"
        " city TEXT NOT NULL, sex TEXT NOT NULL, version TEXT NOT NULL, stamp TEXT NOT NULL,"
        " message TEXT NOT NULL)"}},
  };
  return steps;
}

}  // namespace vantor::service
