// A singly linked stack and queue of elements that own what they hold.
// Push and Enqueue take an element over; Pop and Dequeue destroy the element
// they remove; Top and Front only lend it. Every operation but the
// destructor takes constant time.
#pragma once

#include <memory>

namespace adt {

class TElement {
 public:
  TElement() = default;
  TElement(const TElement&) = delete;
  TElement& operator=(const TElement&) = delete;
  virtual ~TElement() = default;

  /// The element below (stack) or behind (queue); nullptr at the end.
  TElement* Next = nullptr;
};

class TStack {
 public:
  TStack() = default;
  TStack(const TStack&) = delete;
  TStack& operator=(const TStack&) = delete;
  /// Pops until empty, destroying every element from the top down.
  virtual ~TStack();

  /// The element goes on top and belongs to the stack from now on.
  void Push(std::unique_ptr<TElement> Element);
  /// Removes and destroys the top element; nothing on an empty stack.
  void Pop();
  /// The top element, lent; nullptr when the stack is empty.
  [[nodiscard]] TElement* Top() const { return Head; }
  [[nodiscard]] bool IsEmpty() const { return Head == nullptr; }

  TElement* Head = nullptr;
};

class TQueue {
 public:
  TQueue() = default;
  TQueue(const TQueue&) = delete;
  TQueue& operator=(const TQueue&) = delete;
  /// Dequeues until empty, destroying every element from the front back.
  virtual ~TQueue();

  /// The element joins the back and belongs to the queue from now on.
  /// Its Next must be nullptr, as a new element has it.
  void Enqueue(std::unique_ptr<TElement> Element);
  /// Removes and destroys the front element; nothing on an empty queue.
  void Dequeue();
  /// The front element, lent; nullptr when the queue is empty.
  [[nodiscard]] TElement* Front() const { return Head; }
  [[nodiscard]] bool IsEmpty() const { return Head == nullptr; }

  TElement* Head = nullptr;
  TElement* Tail = nullptr;
};

}  // namespace adt
