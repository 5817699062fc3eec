#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

// Keeps the event loop going until `done` holds or the patience runs out.
bool Eventually(const std::function<bool()>& done, int patienceMs);

// A private PulseAudio server with a null sink, and a recorder on its monitor:
// what the game plays ends up in LoudestHeard(). Started and stopped by the
// tests; a case is skipped where PulseAudio is not installed. Qt meets the
// sound server once per process, so each case needs a process of its own.
class PrivateSoundServer : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // The loudest sample recorded since the last call.
  static int LoudestHeard();

 private:
  static inline QTemporaryDir* home_ = nullptr;
  static inline QProcess* server_ = nullptr;
  static inline QProcess* recorder_ = nullptr;
  static inline bool ready_ = false;
};
