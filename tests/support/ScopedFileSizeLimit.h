#ifndef TALVO_TESTS_SUPPORT_SCOPEDFILESIZELIMIT_H
#define TALVO_TESTS_SUPPORT_SCOPEDFILESIZELIMIT_H

#include <csignal>
#include <sys/resource.h>

// Makes every write past `bytes` fail with EFBIG, as a full disk would, while it lives.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

#endif // TALVO_TESTS_SUPPORT_SCOPEDFILESIZELIMIT_H
