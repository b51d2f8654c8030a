#include "host/large_stack.h"

#include <pthread.h>

#include <exception>

namespace host {
namespace {

struct Call {
    void (*work)(void*);
    void* context;
    std::exception_ptr error;
};

void* Run(void* argument) {
    Call& call = *static_cast<Call*>(argument);
    try {
        call.work(call.context);
    } catch (...) {
        call.error = std::current_exception();
    }
    return nullptr;
}

}  // namespace

// The thread only lends its stack: the caller waits for it, so nothing runs at the same time.
bool RunOnLargeStack(std::size_t bytes, void (*work)(void*), void* context) {
    Call call{work, context};
    pthread_attr_t attributes;
    pthread_t thread{};
    pthread_attr_init(&attributes);
    const bool started =
        pthread_attr_setstacksize(&attributes, bytes) == 0 && pthread_create(&thread, &attributes, Run, &call) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    if (call.error) std::rethrow_exception(call.error);
    return started;
}

}  // namespace host
