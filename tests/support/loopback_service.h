#pragma once

#include "support/fork_guard.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// The service's workers: httplib's own pool, but with work that the runs of the game are forked around.
class WatchedPool final : public httplib::TaskQueue {
public:
    explicit WatchedPool(int threads)
    {
        for (int i = 0; i < threads; ++i) {
            forkGuard::Begin();
            threads_.emplace_back([this] { Work(); });
        }
    }

    void enqueue(std::function<void()> task) override
    {
        {
            const forkGuard::Work work;
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        ready_.notify_one();
    }

    void shutdown() override
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

private:
    void Work()
    {
        std::unique_lock lock(mutex_);
        forkGuard::Rest();
        while (true) {
            ready_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty())
                return;
            const forkGuard::Work work;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
};

/// A real HTTP service on this machine that answers as the test tells it to and remembers what it was asked.
class LoopbackService {
public:
    /// As a status: the request is never answered.
    static constexpr int HANG = 0;
    static constexpr int WORKERS = 4;

    struct Request {
        std::string target; ///< path and query, without the first slash
        std::string body;
        httplib::Params fields;
        httplib::MultipartFormDataMap parts;

        std::string Field(const std::string& name) const
        {
            if (const auto part = parts.find(name); part != parts.end())
                return part->second.content;
            const auto field = fields.find(name);
            return field != fields.end() ? field->second : "(missing)";
        }
    };

    LoopbackService()
    {
        ::setenv("no_proxy", "127.0.0.1", 1);
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        server_.new_task_queue = [this] {
            auto* pool = new WatchedPool(WORKERS);
            workersStarted_.set_value();
            return pool;
        };
        // An idle connection must not hold a worker, nor a client that the machine keeps waiting be dropped.
        constexpr int PATIENCE_SECONDS = 60;
        server_.set_keep_alive_max_count(1).set_keep_alive_timeout(PATIENCE_SECONDS);
        server_.set_read_timeout(PATIENCE_SECONDS).set_write_timeout(PATIENCE_SECONDS);
        server_.Get(".*", serve).Post(".*", serve);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        workersStarted_.get_future().wait();
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~LoopbackService()
    {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        closed_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// For requests whose target contains `part`; the latest such order holds. All others are answered with "1".
    void Answer(std::string part, std::string text, int status = 200)
    {
        const std::lock_guard lock(mutex_);
        answers_.push_back({std::move(part), std::move(text), status});
    }

    /// Those whose target contains `part`, oldest first.
    std::vector<Request> Requests(const std::string& part) const
    {
        const std::lock_guard lock(mutex_);
        std::vector<Request> matching = requests_;
        std::erase_if(matching, [&](const Request& request) { return request.target.find(part) == std::string::npos; });
        return matching;
    }

private:
    struct Order {
        std::string part;
        std::string text;
        int status;
    };

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex_);
        requests_.push_back({request.target.substr(1), request.body, request.params, request.files});
        Order answer{"", "1", 200};
        for (const Order& order : answers_)
            if (request.target.find(order.part) != std::string::npos)
                answer = order;
        if (answer.status == HANG) {
            // A worker that waits allocates nothing, and the test may start its next run meanwhile.
            forkGuard::Rest();
            closed_.wait(lock, [this] { return closing_; });
            forkGuard::Begin();
            return;
        }
        response.status = answer.status;
        response.set_content(answer.text, "text/plain");
    }

    httplib::Server server_;
    std::promise<void> workersStarted_; ///< the server makes its pool once, as it starts to listen
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable closed_;
    bool closing_ = false;
    std::vector<Order> answers_;
    std::vector<Request> requests_;
};

} // namespace test
