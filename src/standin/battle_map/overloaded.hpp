#pragma once

namespace warscript::standin {

/// One visitor made of a lambda per alternative.
template <class... Lambda>
struct Overloaded : Lambda... {
  using Lambda::operator()...;
};

template <class... Lambda>
Overloaded(Lambda...) -> Overloaded<Lambda...>;

}  // namespace warscript::standin
