/*
 * Insertion releases a unique_ptr into the raw Head and Next links, and removal wraps the old Head
 * in a unique_ptr again, which deletes it on return.
 */
#include "adt.h"

namespace adt {

TStack::~TStack() {
  while (!IsEmpty()) Pop();
}

void TStack::Push(std::unique_ptr<TElement> Element) {
  TElement* Neu = Element.release();
  Neu->Next = Head;
  Head = Neu;
}

void TStack::Pop() {
  if (IsEmpty()) return;
  std::unique_ptr<TElement> Alt(Head);
  Head = Alt->Next;
}

TQueue::~TQueue() {
  while (!IsEmpty()) Dequeue();
}

void TQueue::Enqueue(std::unique_ptr<TElement> Element) {
  TElement* Neu = Element.release();
  if (IsEmpty())
    Head = Neu;
  else
    Tail->Next = Neu;
  Tail = Neu;
}

void TQueue::Dequeue() {
  if (IsEmpty()) return;
  std::unique_ptr<TElement> Alt(Head);
  Head = Alt->Next;
  // Keeps Tail from pointing at the destroyed element.
  if (Head == nullptr) Tail = nullptr;
}

}  // namespace adt
