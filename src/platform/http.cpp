/*
 * Runs GET and POST requests over libcurl, which is loaded at run time, and reports each as
 * pending, complete or failed. A Transfer forwards to its Exchange, whose constructor sets up the
 * request and whose Poll does the network work, so a request makes progress only while its owner
 * polls it. The service address, the count of transfers in flight and the lock-step patience are
 * shared by all exchanges and have no lock. The address is read when an exchange is made, the
 * patience at each poll.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <optional>
#include <utility>

namespace http {
namespace {

/// The longest honest reply, a backup of a full board, is under 50 kB.
constexpr std::size_t MAX_REPLY_BYTES = std::size_t{1} << 20;

std::string serviceAddress;
// Goes up when an exchange becomes pending and down in Finish, so a request that never started is
// not counted.
int transfersInFlight = 0;
std::chrono::seconds lockStepPatience{0};

/// The web library is loaded when the first request is made: most runs make none, and loading it with the game
/// would cost every start the library and the two dozen that it needs.
constexpr const char* LIBRARY = "libcurl.so.4";

// Each pointer takes its type from the curl header. The operand of decltype is not evaluated, so
// naming the functions here does not link the program to the library.
struct Library {
    decltype(&curl_global_init) global_init;
    decltype(&curl_free) free;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_escape) easy_escape;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_type) mime_type;
};

/// The library once started, or null when it cannot be loaded; then every transfer fails.
const Library* Curl()
{
    // The initialiser of a local static runs once, so a failed load is not tried again in the same
    // run.
    static const std::optional<Library> library = []() -> std::optional<Library> {
        void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        // A single missing function makes the whole library count as missing, so callers need to
        // test only Curl() and not each pointer.
        bool complete = true;
        const auto find = [&]<class F>(F& function, const char* name) {
            function = reinterpret_cast<F>(dlsym(handle, name));
            complete &= function != nullptr;
        };
        Library made{};
        find(made.global_init, "curl_global_init");
        find(made.free, "curl_free");
        find(made.easy_init, "curl_easy_init");
        find(made.easy_cleanup, "curl_easy_cleanup");
        find(made.easy_setopt, "curl_easy_setopt");
        find(made.easy_getinfo, "curl_easy_getinfo");
        find(made.easy_escape, "curl_easy_escape");
        find(made.multi_init, "curl_multi_init");
        find(made.multi_cleanup, "curl_multi_cleanup");
        find(made.multi_add_handle, "curl_multi_add_handle");
        find(made.multi_remove_handle, "curl_multi_remove_handle");
        find(made.multi_perform, "curl_multi_perform");
        find(made.multi_info_read, "curl_multi_info_read");
        find(made.multi_poll, "curl_multi_poll");
        find(made.slist_append, "curl_slist_append");
        find(made.slist_free_all, "curl_slist_free_all");
        find(made.mime_init, "curl_mime_init");
        find(made.mime_free, "curl_mime_free");
        find(made.mime_addpart, "curl_mime_addpart");
        find(made.mime_name, "curl_mime_name");
        find(made.mime_data, "curl_mime_data");
        find(made.mime_filename, "curl_mime_filename");
        find(made.mime_type, "curl_mime_type");
        if (!complete || made.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            return std::nullopt;
        return made;
    }();
    return library ? &*library : nullptr;
}

// Frees a resource through a member of Library, since the function's address is known only at run
// time. A unique_ptr calls its deleter only for a pointer that is not null, and such a pointer
// came from the library, so Curl() cannot be null here.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* resource) const
    {
        (Curl()->*Release)(resource);
    }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Turns "a b&c" into "a%20b%26c", so that a value cannot be mistaken for the separators of the
// body. The string that curl returns must go back to curl_free, which Owned sees to.
std::string PercentEncoded(CURL* request, const std::string& text)
{
    const Owned<char, &Library::free> encoded(
        Curl()->easy_escape(request, text.c_str(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

// Curl takes a return value other than the number of bytes offered as an error and ends the
// transfer, which Poll then reports as Failed. With 1,048,000 bytes collected, a further 1,000
// would pass the limit of 1,048,576 and are refused.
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
    // Every early return leaves the state at Failed, its initial value, and the counter untouched.
    // Only a request that the multi handle has accepted becomes Pending; nothing is sent before
    // the first Advance.
    Exchange(const std::string& path, const Form* form)
    {
        if (serviceAddress.empty())
            return;
        if (!Curl())
            return;
        driver_.reset(Curl()->multi_init());
        request_.reset(Curl()->easy_init());
        if (!driver_ || !request_)
            return;

        Configure(serviceAddress + path);
        if (form && form->file)
            AttachMultipart(*form);
        else if (form)
            AttachEncoded(*form);
        if (Curl()->multi_add_handle(driver_.get(), request_.get()) != CURLM_OK)
            return;
        progress_ = Progress::Pending;
        ++transfersInFlight;
    }

    // Cancels a pending request: Finish takes it off the multi handle before the members are
    // released. After an outcome it does nothing.
    ~Exchange() { Finish(Progress::Failed); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // In lock step the first poll does no work, the second waits for the outcome, and from the
    // third on each poll advances once, in case the patience ran out. Without lock step every poll
    // advances. Once there is an outcome it is returned unchanged.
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
            Curl()->easy_getinfo(request_.get(), CURLINFO_SIZE_UPLOAD_T, &bytes);
        return bytes;
    }

private:
    // Does what can be done without waiting. The message from curl is read before Finish runs,
    // because removing the request from the multi handle makes that message invalid.
    void Advance()
    {
        int running = 0;
        int furtherMessages = 0;
        if (Curl()->multi_perform(driver_.get(), &running) != CURLM_OK)
            Finish(Progress::Failed);
        else if (const CURLMsg* done = Curl()->multi_info_read(driver_.get(), &furtherMessages))
            Finish(done->data.result == CURLE_OK && StatusIsSuccess() ? Progress::Complete : Progress::Failed);
    }

    // Advances at least once, then sleeps until there is network activity or the nap ends. The
    // short naps keep the deadline in view; when it passes, the transfer stays Pending. The steady
    // clock is not moved by changes to the system time.
    void AwaitOutcome()
    {
        constexpr int LONGEST_NAP_MS = 100;
        const auto deadline = std::chrono::steady_clock::now() + lockStepPatience;
        for (Advance(); progress_ == Progress::Pending && std::chrono::steady_clock::now() < deadline; Advance())
            Curl()->multi_poll(driver_.get(), nullptr, 0, LONGEST_NAP_MS, nullptr);
    }

    template <class T>
    void Set(CURLoption option, T value)
    {
        Curl()->easy_setopt(request_.get(), option, value);
    }

    void Configure(const std::string& url)
    {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals, which would affect the whole process. The option is read
        // as a long through a variadic call, hence 1L and not 1.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling would otherwise wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CollectReply);
        Set(CURLOPT_WRITEDATA, &reply_);
        // Asking for leave before a large upload would cost a second of the few that a request has.
        headers_.reset(Curl()->slist_append(nullptr, "Expect:"));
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
        // Curl makes its own copy of the body here, which it needs because the local string is
        // gone before the request is sent. Setting it also turns the request into a POST.
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void AttachMultipart(const Form& form)
    {
        parts_.reset(Curl()->mime_init(request_.get()));
        for (const Field& field : form.fields)
            AddPart(field.name, field.value);
        curl_mimepart* file = AddPart(form.file->name, form.file->bytes);
        Curl()->mime_filename(file, form.file->fileName.c_str());
        Curl()->mime_type(file, form.file->contentType.c_str());
        // Curl does not take over the parts; parts_ keeps them alive for as long as the request
        // may read them.
        Set(CURLOPT_MIMEPOST, parts_.get());
    }

    curl_mimepart* AddPart(const std::string& name, const std::string& bytes)
    {
        curl_mimepart* part = Curl()->mime_addpart(parts_.get());
        Curl()->mime_name(part, name.c_str());
        // The size is passed along, so bytes that contain zeros are sent whole.
        Curl()->mime_data(part, bytes.data(), bytes.size());
        return part;
    }

    // A status of 204 passes, while 302 and 404 do not: redirects are not followed, as curl does
    // so only when told. Without any response the status is 0, which fails too.
    bool StatusIsSuccess() const
    {
        long status = 0;
        Curl()->easy_getinfo(request_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }

    // The first outcome stands, and later calls change nothing, so the counter goes down exactly
    // once per started request. The request itself is kept, so that UploadedBytes still works
    // afterwards.
    void Finish(Progress outcome)
    {
        if (progress_ != Progress::Pending)
            return;
        progress_ = outcome;
        --transfersInFlight;
        Curl()->multi_remove_handle(driver_.get(), request_.get());
    }

    Progress progress_ = Progress::Failed;
    int polls_ = 0;
    std::string reply_;
    // Members are destroyed in reverse order: the request goes first, then the multi handle, and
    // only then the parts and headers that the request points to.
    Owned<curl_slist, &Library::slist_free_all> headers_;
    Owned<curl_mime, &Library::mime_free> parts_;
    Owned<CURLM, &Library::multi_cleanup> driver_;
    Owned<CURL, &Library::easy_cleanup> request_;
};

// Ensures one slash at the end, so that paths are given without a leading one: "api" and "scores"
// give "api/scores". An empty address stays empty, since that is what switches requests off.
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

// Defined here because the unique_ptr can delete an Exchange only where that class is complete.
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
