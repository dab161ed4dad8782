#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// HTTP exchanges with the game's web service. Nothing here blocks: a transfer moves on when it is polled.
namespace http {

/// Where the service is. While the address is empty no socket is opened and every transfer fails at once.
void SetServiceAddress(std::string address);

/// For runs on a virtual clock, which must not depend on how fast the machine is: a transfer is pending at its first
/// poll, and its second blocks for the outcome, at most that long. 0 ends this.
void RunInLockStep(int patienceSeconds);

/// True while any transfer is in flight.
bool Busy();

struct Field {
    std::string name;
    std::string value;
};

struct FilePart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

/// Sent URL-encoded in the order of its fields, or as multipart when it has a file.
struct Form {
    std::vector<Field> fields{};
    std::optional<FilePart> file{};
};

enum class Progress { Pending, Complete, Failed };

/// One request and its reply. Destroying it cancels the request.
class Transfer {
public:
    /// Starts a GET of the service's address followed by `path`.
    explicit Transfer(const std::string& path);
    /// Starts a POST of the form.
    Transfer(const std::string& path, const Form& form);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Failed stands for a transport error, a status other than success, or a reply of absurd size.
    Progress Poll();
    const std::string& ReplyText() const;
    std::int64_t UploadedBytes() const;

private:
    class Exchange;
    std::unique_ptr<Exchange> exchange_;
};

} // namespace http
