/*
 * Checks who the shared notification center calls for a post, and in what order. Observers are
 * told apart by address and subscribe to a name, optionally for one sender. The harder cases have
 * callbacks that add or remove observations while a post is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/NotificationCenter.h"

using namespace engine;

namespace {

class NotificationTest : public ::testing::Test {
 protected:
  // The center outlives each test and its callbacks capture the fixture, so they must be gone
  // before the fixture is.
  void TearDown() override { center.reset(); }
  NotificationCenter& center = NotificationCenter::shared();
  std::vector<std::string> log;
  int a = 0, b = 0, c = 0;  // observers: only their addresses matter
};

TEST_F(NotificationTest, PostReachesObserversOfThatNameAndSender) {
  RefPtr<Node> sender(Node::create());
  RefPtr<Node> other(Node::create());
  center.addObserver(&a, "done", [&](Object* o) { log.push_back(o == sender.get() ? "a sender" : "a other"); });
  center.addObserver(&b, "done", [&](Object*) { log.push_back("b"); }, sender.get());
  center.addObserver(&c, "language", [&](Object*) { log.push_back("c"); });

  center.post("done", sender.get());
  center.post("done", other.get());
  center.post("unknown");
  // The observer a named no sender and hears both posts, while b asked for one sender and hears
  // only the first. Observers are called in the order they subscribed.
  EXPECT_EQ(log, (std::vector<std::string>{"a sender", "b", "a other"}));
}

TEST_F(NotificationTest, RemovedObservationsAreNotCalledEvenMidPost) {
  center.addObserver(&a, "done", [&](Object*) {
    log.push_back("a");
    // At this moment b is still waiting for its turn in the same post and must be skipped. The
    // next line removes the observation whose callback is running.
    center.removeAllObservations(&b);
    center.removeObserver(&a, "done");
  });
  center.addObserver(&b, "done", [&](Object*) { log.push_back("b"); });
  center.addObserver(&b, "other", [&](Object*) { log.push_back("b other"); });
  center.addObserver(&c, "done", [&](Object*) { log.push_back("c"); });
  center.post("done");
  center.post("done");
  center.post("other");
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "c"}));
  EXPECT_EQ(center.observationCount(), 1);
}

TEST_F(NotificationTest, ObservationsAddedDuringAPostWaitForTheNextOne) {
  center.addObserver(&a, "done", [&](Object*) {
    log.push_back("a");
    // Runs again in the second post, but b is subscribed by then and a repeated subscription has
    // no effect, so b is logged once.
    center.addObserver(&b, "done", [&](Object*) { log.push_back("b"); });
  });
  center.post("done");
  center.post("done");
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
}

TEST_F(NotificationTest, SubscribingTwiceCallsOnceAndResetForgetsEveryone) {
  center.addObserver(&a, "done", [&](Object*) { log.push_back("a"); });
  center.addObserver(&a, "done", [&](Object*) { log.push_back("a again"); });
  center.post("done");
  center.reset();
  center.post("done");
  // The first callback is the one that stays, since "a again" does not appear.
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_EQ(center.observationCount(), 0);
}

}  // namespace
