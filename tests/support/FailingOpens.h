#pragma once
// Makes the file layer's opens of one file fail with `error`, as a busy or broken device does:
// the first `times` opens, or every one when `times` is negative. Other files open as usual.
// Permissions cannot stand in for this: root reads every file.
#include <fcntl.h>

#include <cerrno>
#include <string>

#include "engine/platform/FileText.h"

namespace Testing {

class FailingOpens {
  public:
    FailingOpens(std::string path, int error, int times = -1) : m_left(times) {
        Engine::ReplaceOpenCall([this, path = std::move(path), error](const char* p, int flags) {
            if (path != p || m_left == 0) return ::open(p, flags);
            if (m_left > 0) --m_left;
            ++failed;
            errno = error;
            return -1;
        });
    }
    ~FailingOpens() { Engine::ReplaceOpenCall({}); }
    FailingOpens(const FailingOpens&) = delete;
    FailingOpens& operator=(const FailingOpens&) = delete;

    int failed = 0;  // opens refused so far

  private:
    int m_left;
};

}  // namespace Testing
