#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace ml::test {

/// Keeps HOME as it was before the test: a test may set or unset it freely.
class HomeGuard {
public:
    HomeGuard()
    {
        if (const char* home = std::getenv("HOME"))
            saved_ = home;
    }
    ~HomeGuard()
    {
        if (saved_)
            ::setenv("HOME", saved_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    HomeGuard(const HomeGuard&) = delete;
    HomeGuard& operator=(const HomeGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

} // namespace ml::test
