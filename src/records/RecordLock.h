#pragma once

#include <QLockFile>
#include <QString>

namespace vantor {

// The lock of a record file ("Vantor.clb.lock" beside "Vantor.clb"), held
// while the file is read, changed and written again, so that copies of the
// game sharing a folder take turns instead of each writing over what the
// other has just written. A lock left by a copy that died is taken over.
class RecordLock {
 public:
  explicit RecordLock(const QString& path);
  // False when another copy held the lock for longer than a write ever takes.
  bool Held() const { return held_; }

 private:
  QLockFile lock_;
  bool held_ = false;
};

}  // namespace vantor
