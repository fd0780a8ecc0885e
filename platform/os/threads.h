// Worker threads for background jobs. A pool runs one function at a time on a
// plain C++ thread; the function's completion callback always runs on the
// user-interface thread, inside ProcessSystemEvents, after the function has
// returned. A finished function wakes the event loop at once.
#pragma once

#include <string>

using ThreadFunctionPtr = int (*)(void* functionData);
// Called on the user-interface thread when the function has returned;
// `value` is the function's return value.
using ThreadCompletionPtr = void (*)(int poolHandle, int functionId, int value, void* callbackData);

// Execution status read with CmtGetThreadPoolFunctionAttribute: a function
// keeps a status of 0 or more from scheduling until its pool is discarded.
enum ThreadFunctionStatus : int {
    THREAD_FUNCTION_SCHEDULED = 0,
    THREAD_FUNCTION_RUNNING = 1,
    THREAD_FUNCTION_DONE = 2,
};
enum class ThreadFunctionAttr { ExecutionStatus };

// Returns 0 and the new pool's handle (> 0).
int CmtNewThreadPool(int maxThreads, int& poolHandle);
// Starts `function` on the pool. The completion runs on `callbackThreadId`,
// which must be the user-interface thread. Returns 0 and the function's id.
int CmtScheduleThreadPoolFunctionAdv(int poolHandle, ThreadFunctionPtr function, void* functionData,
                                     ThreadCompletionPtr completion, void* callbackData,
                                     int callbackThreadId, int& functionId);
// Negative when the pool or function is unknown (for example pool handle 0).
int CmtGetThreadPoolFunctionAttribute(int poolHandle, int functionId, ThreadFunctionAttr attr,
                                      int& value);
// Waits for the pool's function to return, then forgets the pool. Returns 0.
int CmtDiscardThreadPool(int poolHandle);
int CmtGetCurrentThreadID();

// Runs `fn(data)` on the user-interface thread in its next round of events:
// the way for a worker to change what is on screen (widgets belong to the
// user-interface thread alone).
void PostToUserInterfaceThread(void (*fn)(void* data), void* data);
