#pragma once
// C++20 coroutines under both standard libraries the game builds with: the browser build's libc++ 13
// has them only under std::experimental, with the same names and meaning.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
