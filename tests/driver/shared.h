#pragma once

#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace test {

/// A value that a process shares with the children it starts from now on.
template <class T>
class Shared {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    explicit Shared(const T& value = {})
        : value_(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T(value))
    {
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    ~Shared() { munmap(value_, sizeof(T)); }

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};

} // namespace test
