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
  };
  return steps;
}

}  // namespace vantor::service
