#pragma once
// The ways a player's data folder goes wrong, each made for real under a test's own folder:
// read-only, full (the file-size limit), missing and not creatable, a file where the folder
// should be, a folder where the saved file should be. A fault is made before a run starts and
// holds while `Enforced` lives.
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

struct DataFault {
    enum class Kind { ReadOnly, Full, Uncreatable, FileInItsPlace, FolderInTheFilesPlace };
    Kind kind;
    const char* name;
    const char* says;  // what the one log line of a failed save names
    bool holdsSave;    // the folder holds an earlier save that must stay as it was

    // Makes the fault under `root`; returns the data folder a run is given. `saved` is the
    // earlier save, written where `holdsSave`.
    std::string Make(const std::filesystem::path& root, const std::string& fileName,
                     const std::string& saved) const {
        namespace fs = std::filesystem;
        const fs::path data = root / "data";
        fs::create_directories(kind == Kind::Uncreatable ? root : data);
        if (kind == Kind::FileInItsPlace) fs::remove(data);
        if (kind == Kind::FileInItsPlace) std::ofstream(data) << "a file";
        if (kind == Kind::FolderInTheFilesPlace) fs::create_directories(data / fileName / "inner");
        if (holdsSave) std::ofstream(data / fileName, std::ios::binary) << saved;
        if (kind == Kind::ReadOnly) fs::permissions(data, fs::perms(0555));
        if (kind == Kind::Uncreatable) fs::permissions(root, fs::perms(0555));
        return (kind == Kind::Uncreatable ? root / "data" : data).string();
    }

    // While it lives the fault holds: folder permissions bind (root ignores them, so a root
    // process acts as nobody), or files may not grow past a few bytes.
    class Enforced {
      public:
        explicit Enforced(const DataFault& fault) {
            const bool permissions =
                fault.kind == Kind::ReadOnly || fault.kind == Kind::Uncreatable;
            if (permissions && ::geteuid() == 0) m_asNobody = ::seteuid(kNobody) == 0;
            if (fault.kind != Kind::Full) return;
            ::getrlimit(RLIMIT_FSIZE, &m_limit);
            const rlimit tiny{kFewBytes, m_limit.rlim_max};
            m_limited = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
        }
        ~Enforced() {
            if (m_asNobody) (void)::seteuid(0);
            if (m_limited) ::setrlimit(RLIMIT_FSIZE, &m_limit);
        }
        Enforced(const Enforced&) = delete;
        Enforced& operator=(const Enforced&) = delete;

      private:
        static constexpr uid_t kNobody = 65534;
        static constexpr rlim_t kFewBytes = 4;
        bool m_asNobody = false;
        bool m_limited = false;
        rlimit m_limit{};
    };

    // Lets the test's clean-up remove what the fault made.
    static void Undo(const std::filesystem::path& root) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(root, fs::perms(0755), ec);
        fs::permissions(root / "data", fs::perms(0755), ec);
    }
};

inline const std::vector<DataFault>& DataFaults() {
    using K = DataFault::Kind;
    static const std::vector<DataFault> faults = {
        {K::ReadOnly, "read-only", "Permission denied", true},
        {K::Full, "full", "File too large", true},
        {K::Uncreatable, "missing and not creatable", "cannot be made: Permission denied", false},
        {K::FileInItsPlace, "a file in its place", "is not a folder", false},
        {K::FolderInTheFilesPlace, "a folder in the file's place", "Is a directory", false},
    };
    return faults;
}

}  // namespace Testing
