#pragma once
// A routine that waits and resumes: a C++20 coroutine that starts when asked (`Start`) or when
// another routine awaits it, and hands control back to that routine when it ends. The routine
// object owns its frame: destroying it ends the routine where it waits, and whatever it waits
// on (a child routine, an HTTP request) is dropped with it, so an owner that goes never leaves
// a routine running on its behalf. Routines are resumed by what they wait on, on the frame loop.
#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

class Routine {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept rather than thrown through the frame loop; an awaiting routine receives it.
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Runs the routine up to its first wait; does nothing once it has started.
    void Start() {
        if (m_handle && !m_started) {
            m_started = true;
            m_handle.resume();
        }
    }
    bool Started() const { return m_started; }
    bool Done() const { return !m_handle || m_handle.done(); }
    // What the routine threw, if it ended that way.
    std::exception_ptr Failure() const { return m_handle ? m_handle.promise().failure : nullptr; }
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
        m_started = false;
    }

    // Awaiting a routine starts it and resumes the awaiting one when it ends.
    auto operator co_await() & noexcept { return Awaiter{this}; }
    auto operator co_await() && noexcept { return Awaiter{this}; }

  private:
    struct Awaiter {
        Routine* routine;
        bool await_ready() const noexcept { return routine->Done() && routine->m_started; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
            if (!routine->m_handle) return awaiting;
            routine->m_handle.promise().continuation = awaiting;
            routine->m_started = true;
            return routine->m_handle;
        }
        void await_resume() const {
            if (auto failure = routine->Failure()) std::rethrow_exception(failure);
        }
    };

    Handle m_handle;
    bool m_started = false;
};

}  // namespace Engine
