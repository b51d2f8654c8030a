// A borrowed callable: hands a lambda to a function that is not a template, without allocating.
#pragma once

#include <type_traits>
#include <utility>

template <class Signature>
class FunctionRef;

// Must not outlive the callable, so use it for parameters only.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Callable>
    requires std::is_invocable_r_v<Result, const Callable&, Arguments...> FunctionRef(const Callable& callable)
        : target(&callable), call([](const void* borrowed, Arguments... arguments) -> Result {
              return (*static_cast<const Callable*>(borrowed))(std::forward<Arguments>(arguments)...);
          }) {}

    Result operator()(Arguments... arguments) const { return call(target, std::forward<Arguments>(arguments)...); }

private:
    const void* target;
    Result (*call)(const void*, Arguments...);
};
