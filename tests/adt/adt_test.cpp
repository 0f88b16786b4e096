/*
 * Exercises a stack and a queue that take their elements as unique_ptr and link them through Next.
 * The tests make elements with Neu and read them back with WertVon, so the containers see nothing
 * but the base type TElement. A static counter, raised by the element's constructor and lowered by
 * its destructor, ties the tests together: the fixture sets it to zero before a test and checks it
 * again afterwards.
 */
#include "adt/adt.h"

#include <gtest/gtest.h>

#include <memory>

namespace adt {
namespace {

/// An element that counts how many of its kind are alive.
class Zaehlend : public TElement {
 public:
  explicit Zaehlend(int Wert_) : Wert(Wert_) { ++Lebend; }
  ~Zaehlend() override { --Lebend; }
  int Wert;
  static inline int Lebend = 0;
};

[[nodiscard]] std::unique_ptr<TElement> Neu(int Wert) { return std::make_unique<Zaehlend>(Wert); }
[[nodiscard]] int WertVon(const TElement* E) { return dynamic_cast<const Zaehlend&>(*E).Wert; }

class AdtTest : public testing::Test {
 protected:
  void SetUp() override { Zaehlend::Lebend = 0; }
  // Runs after the test body has ended and its local containers are gone, so a count above zero is
  // a leak and one below zero a double destruction.
  void TearDown() override { EXPECT_EQ(Zaehlend::Lebend, 0); }
};

TEST_F(AdtTest, NeueBehaelterSindLeer) {
  const TStack S;
  const TQueue Q;
  EXPECT_TRUE(S.IsEmpty());
  EXPECT_EQ(S.Top(), nullptr);
  EXPECT_TRUE(Q.IsEmpty());
  EXPECT_EQ(Q.Front(), nullptr);
  EXPECT_EQ(Q.Tail, nullptr);
}

TEST_F(AdtTest, StapelGibtInUmgekehrterFolgeZurueck) {
  TStack S;
  for (int i = 1; i <= 3; ++i) S.Push(Neu(i));
  EXPECT_EQ(WertVon(S.Top()), 3);
  EXPECT_EQ(Zaehlend::Lebend, 3);
  S.Pop();
  EXPECT_EQ(WertVon(S.Top()), 2);
  EXPECT_EQ(Zaehlend::Lebend, 2);  // Pop destroyed the element it removed
  S.Pop();
  S.Pop();
  EXPECT_TRUE(S.IsEmpty());
  EXPECT_EQ(S.Top(), nullptr);
  S.Pop();  // on an empty stack: nothing
  EXPECT_TRUE(S.IsEmpty());
  EXPECT_EQ(Zaehlend::Lebend, 0);
}

TEST_F(AdtTest, SchlangeGibtInGleicherFolgeZurueck) {
  TQueue Q;
  Q.Enqueue(Neu(1));
  Q.Enqueue(Neu(2));
  EXPECT_EQ(WertVon(Q.Front()), 1);
  EXPECT_EQ(WertVon(Q.Tail), 2);
  Q.Dequeue();
  EXPECT_EQ(WertVon(Q.Front()), 2);
  EXPECT_EQ(Zaehlend::Lebend, 1);
  Q.Dequeue();
  EXPECT_TRUE(Q.IsEmpty());
  EXPECT_EQ(Q.Tail, nullptr);
  Q.Dequeue();  // on an empty queue: nothing
  // The queue was emptied before, so Enqueue has to set both Head and Tail instead of linking
  // behind a destroyed element.
  Q.Enqueue(Neu(3));
  EXPECT_EQ(Q.Head, Q.Tail);
  EXPECT_EQ(WertVon(Q.Head), 3);
  EXPECT_EQ(Q.Head->Next, nullptr);
}

TEST_F(AdtTest, ZerstoerenZerstoertJedesElement) {
  {
    TStack S;
    TQueue Q;
    for (int i = 0; i < 50; ++i) {
      S.Push(Neu(i));
      Q.Enqueue(Neu(i));
    }
    EXPECT_EQ(Zaehlend::Lebend, 100);
  }
  EXPECT_EQ(Zaehlend::Lebend, 0);
}

TEST_F(AdtTest, KetteVerbindetDieElemente) {
  TStack S;
  TQueue Q;
  for (int i = 1; i <= 3; ++i) {
    S.Push(Neu(i));
    Q.Enqueue(Neu(i));
  }
  int Erwartet = 3;
  // From the top down the stack yields 3, 2, 1; the queue below yields 1, 2, 3 from the front.
  for (const TElement* E = S.Head; E != nullptr; E = E->Next) EXPECT_EQ(WertVon(E), Erwartet--);
  Erwartet = 1;
  for (const TElement* E = Q.Head; E != nullptr; E = E->Next) EXPECT_EQ(WertVon(E), Erwartet++);
  EXPECT_EQ(Q.Tail->Next, nullptr);
}

}  // namespace
}  // namespace adt
