#include "platform/http.h"

#include <curl/curl.h>

#include <chrono>
#include <utility>

namespace http {
namespace {

/// The longest honest reply, a backup of a full board, is under 50 kB.
constexpr std::size_t MAX_REPLY_BYTES = std::size_t{1} << 20;

std::string serviceAddress;
int transfersInFlight = 0;
std::chrono::seconds lockStepPatience{0};

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const
    {
        Release(resource);
    }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

std::string PercentEncoded(CURL* request, const std::string& text)
{
    const Owned<char, curl_free> encoded(curl_easy_escape(request, text.c_str(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

std::size_t CollectReply(char* bytes, std::size_t /*unit*/, std::size_t count, void* target)
{
    auto& reply = *static_cast<std::string*>(target);
    if (reply.size() + count > MAX_REPLY_BYTES)
        return 0;
    reply.append(bytes, count);
    return count;
}

} // namespace

/// Each exchange has a multi handle of its own: requests are rare, and none then waits on another.
class Transfer::Exchange {
public:
    Exchange(const std::string& path, const Form* form)
    {
        if (serviceAddress.empty())
            return;
        [[maybe_unused]] static const CURLcode libraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        driver_.reset(curl_multi_init());
        request_.reset(curl_easy_init());
        if (!driver_ || !request_)
            return;

        Configure(serviceAddress + path);
        if (form && form->file)
            AttachMultipart(*form);
        else if (form)
            AttachEncoded(*form);
        if (curl_multi_add_handle(driver_.get(), request_.get()) != CURLM_OK)
            return;
        progress_ = Progress::Pending;
        ++transfersInFlight;
    }

    ~Exchange() { Finish(Progress::Failed); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    Progress Poll()
    {
        if (progress_ != Progress::Pending)
            return progress_;
        ++polls_;
        if (lockStepPatience.count() == 0 || polls_ > 2)
            Advance();
        else if (polls_ == 2)
            AwaitOutcome();
        return progress_;
    }

    const std::string& Reply() const { return reply_; }

    std::int64_t UploadedBytes() const
    {
        curl_off_t bytes = 0;
        if (request_)
            curl_easy_getinfo(request_.get(), CURLINFO_SIZE_UPLOAD_T, &bytes);
        return bytes;
    }

private:
    void Advance()
    {
        int running = 0;
        int furtherMessages = 0;
        if (curl_multi_perform(driver_.get(), &running) != CURLM_OK)
            Finish(Progress::Failed);
        else if (const CURLMsg* done = curl_multi_info_read(driver_.get(), &furtherMessages))
            Finish(done->data.result == CURLE_OK && StatusIsSuccess() ? Progress::Complete : Progress::Failed);
    }

    void AwaitOutcome()
    {
        constexpr int LONGEST_NAP_MS = 100;
        const auto deadline = std::chrono::steady_clock::now() + lockStepPatience;
        for (Advance(); progress_ == Progress::Pending && std::chrono::steady_clock::now() < deadline; Advance())
            curl_multi_poll(driver_.get(), nullptr, 0, LONGEST_NAP_MS, nullptr);
    }

    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(request_.get(), option, value);
    }

    void Configure(const std::string& url)
    {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling would otherwise wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CollectReply);
        Set(CURLOPT_WRITEDATA, &reply_);
        // Asking for leave before a large upload would cost a second of the few that a request has.
        headers_.reset(curl_slist_append(nullptr, "Expect:"));
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void AttachEncoded(const Form& form)
    {
        std::string body;
        for (const Field& field : form.fields) {
            if (!body.empty())
                body += '&';
            body += PercentEncoded(request_.get(), field.name) + '=' + PercentEncoded(request_.get(), field.value);
        }
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void AttachMultipart(const Form& form)
    {
        parts_.reset(curl_mime_init(request_.get()));
        for (const Field& field : form.fields)
            AddPart(field.name, field.value);
        curl_mimepart* file = AddPart(form.file->name, form.file->bytes);
        curl_mime_filename(file, form.file->fileName.c_str());
        curl_mime_type(file, form.file->contentType.c_str());
        Set(CURLOPT_MIMEPOST, parts_.get());
    }

    curl_mimepart* AddPart(const std::string& name, const std::string& bytes)
    {
        curl_mimepart* part = curl_mime_addpart(parts_.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    bool StatusIsSuccess() const
    {
        long status = 0;
        curl_easy_getinfo(request_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }

    void Finish(Progress outcome)
    {
        if (progress_ != Progress::Pending)
            return;
        progress_ = outcome;
        --transfersInFlight;
        curl_multi_remove_handle(driver_.get(), request_.get());
    }

    Progress progress_ = Progress::Failed;
    int polls_ = 0;
    std::string reply_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<curl_mime, curl_mime_free> parts_;
    Owned<CURLM, curl_multi_cleanup> driver_;
    Owned<CURL, curl_easy_cleanup> request_;
};

void SetServiceAddress(std::string address)
{
    if (!address.empty() && !address.ends_with('/'))
        address += '/';
    serviceAddress = std::move(address);
}

void RunInLockStep(int patienceSeconds)
{
    lockStepPatience = std::chrono::seconds(patienceSeconds);
}

bool Busy()
{
    return transfersInFlight > 0;
}

Transfer::Transfer(const std::string& path) : exchange_(std::make_unique<Exchange>(path, nullptr)) {}

Transfer::Transfer(const std::string& path, const Form& form) : exchange_(std::make_unique<Exchange>(path, &form)) {}

Transfer::~Transfer() = default;

Progress Transfer::Poll()
{
    return exchange_->Poll();
}

const std::string& Transfer::ReplyText() const
{
    return exchange_->Reply();
}

std::int64_t Transfer::UploadedBytes() const
{
    return exchange_->UploadedBytes();
}

} // namespace http
