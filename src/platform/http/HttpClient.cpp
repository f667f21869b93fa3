/*
 * Checks whether web addresses answer with a success, without blocking the frame loop. Get puts a
 * curl transfer on one shared multi handle and returns a task; Poll, run in the Host phase, moves
 * the transfers on and settles the tasks of those that ended or ran out of time. Both change the
 * same transfer list, so answers go out only after it has been trimmed.
 */
#include "platform/http/HttpClient.h"

#include "engine/core/Engine.h"

#include <curl/curl.h>

namespace platform {

using namespace engine;

namespace {

constexpr long kMostRedirects = 5;

/// Ends the transfer at the first byte of the body: by then the status is known.
std::size_t RefuseBody(char*, std::size_t, std::size_t, void*) {
    // Taking zero bytes makes curl end the transfer with a write error, so an error result is
    // normal here, even for a 200.
    return 0;
}

} // namespace

struct HttpClient::Transfer {
    Transfer(CURLM* owner, const std::string& url, double giveUpAt) : multi(owner), deadline(giveUpAt) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &RefuseBody);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a name lookup that hangs.
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    bool HasSuccessStatus() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and fails, and
        // so does the 0 left when no response came.
        return status / 100 == 2;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    double deadline;
    bool ended = false;
    TaskSource<bool> answer;
};

HttpClient::HttpClient() {
    Engine::Current().OnPhase(EPhase::Host).Subscribe([this] { Poll(); }).AddTo(_frames);
}

HttpClient::~HttpClient() {
    // Polling stops first; then the transfers take their handles off the multi handle, which must
    // still exist for that.
    _frames.Dispose();
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

Task<bool> HttpClient::Get(const std::string& url, float timeout) {
    if (!_multi) {
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    // A timeout of 3 asked for at 100 on the real clock gives up at 103.
    _transfers.push_back(std::make_unique<Transfer>(_multi, url, Now(EClock::Real) + timeout));
    return _transfers.back()->answer.GetTask();
}

void HttpClient::Poll() {
    if (_transfers.empty())
        return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining))
        for (const auto& transfer : _transfers)
            transfer->ended |= transfer->easy == message->easy_handle;

    // Those who wait may ask again at once, so they hear only when the list is in order.
    std::vector<std::pair<TaskSource<bool>, bool>> answers;
    std::erase_if(_transfers, [&answers](const auto& transfer) {
        const bool over = transfer->ended || Now(EClock::Real) >= transfer->deadline;
        if (over)
            answers.emplace_back(transfer->answer, transfer->HasSuccessStatus());
        return over;
    });
    for (const auto& [answer, succeeded] : answers)
        answer.SetResult(succeeded);
}

} // namespace platform
