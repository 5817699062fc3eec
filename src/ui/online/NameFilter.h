#pragma once

#include <QValidator>

namespace vantor {

// Lets only the characters of nicks and cities be typed, up to the limit.
class NameFilter : public QValidator {
 public:
  NameFilter(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int& position) const override;

 private:
  int limit_;
};

}  // namespace vantor
