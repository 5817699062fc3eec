#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vantor::service {

// The schema, one step per version. A step never changes once released: the
// next feature (accounts, chat, tournaments) adds a step.
struct SchemaStep {
  int Version;
  QStringList Statements;  // "$ID" stands for the dialect's identity column
};
const std::vector<SchemaStep>& SchemaSteps();

}  // namespace vantor::service
