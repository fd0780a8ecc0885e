// Timer controls deliver their tick on the user-interface thread, a
// finished background job wakes a sleeping event loop, and work queued for
// after a window's first drawing waits for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <atomic>

#include "platform/os/threads.h"
#include "platform/ui/ui.h"
#include "tests/common/test_env.h"

namespace {

int g_ticks;
int g_tick_thread;
int Count_tick(int, int, int event, void*, int, int) {
    if (event == EVENT_TIMER_TICK) {
        ++g_ticks;
        g_tick_thread = CmtGetCurrentThreadID();
    }
    return 0;
}

std::atomic<int> g_worker_thread;
int g_completion_thread, g_completion_value;
int Work(void*) {
    g_worker_thread = CmtGetCurrentThreadID();
    return 42;
}
void Done(int, int, int value, void*) {
    g_completion_thread = CmtGetCurrentThreadID();
    g_completion_value = value;
}

// Whether a shown top-level window was on screen when the work ran.
int g_ran;
bool g_window_was_exposed;
void After_drawing(void*) {
    ++g_ran;
    g_window_was_exposed = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed())
            g_window_was_exposed = true;
}

using EventLoopTest = PeluTest;

TEST_F(EventLoopTest, WorkAfterTheFirstDrawingWaitsForTheWindowOnScreen) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        g_ran = 0;
        int panel = LoadPanel(0, PELU_FIXTURES "/platform/kinds.uir", 2);
        ASSERT_GT(panel, 0);
        if (shown) DisplayPanel(panel);
        ASSERT_EQ(CallAfterPanelDrawn(panel, After_drawing, nullptr), UI_OK);
        EXPECT_EQ(g_ran, 0); // never inside the call
        Wait_for([] { return g_ran > 0; }, 2s);
        ProcessSystemEvents();
        EXPECT_EQ(g_ran, 1);
        EXPECT_EQ(g_window_was_exposed, shown);
        DiscardPanel(panel);
    }
    EXPECT_EQ(CallAfterPanelDrawn(0, After_drawing, nullptr), UI_ERR_BAD_HANDLE);
}

TEST_F(EventLoopTest, TimerControlsTickOnTheUserInterfaceThread) {
    RegisterCtrlCallback("Count_tick", Count_tick);
    g_ticks = 0;
    int panel = LoadPanel(0, PELU_FIXTURES "/platform/kinds.uir", 3);
    ASSERT_GT(panel, 0);
    Wait_for([] { return g_ticks >= 3; }, 20s);
    EXPECT_GE(g_ticks, 3);
    EXPECT_EQ(g_tick_thread, CmtGetCurrentThreadID());

    SetCtrlAttribute(panel, 2, CtrlAttr::TimerEnabled, 0);
    Let_time_pass(10ms); // a tick already on its way
    int stopped_at = g_ticks;
    Let_time_pass(100ms);
    EXPECT_EQ(g_ticks, stopped_at);
    DiscardPanel(panel);
}

TEST_F(EventLoopTest, AJobRunsOnItsOwnThreadAndCompletesOnTheUserInterfaceThread) {
    int pool = 0, id = 0, status = -1;
    g_completion_value = 0;
    ASSERT_EQ(CmtNewThreadPool(1, pool), 0);
    ASSERT_EQ(CmtScheduleThreadPoolFunctionAdv(pool, Work, nullptr, Done, nullptr,
                                               CmtGetCurrentThreadID(), id),
              0);
    EXPECT_EQ(
        CmtGetThreadPoolFunctionAttribute(pool, id, ThreadFunctionAttr::ExecutionStatus, status),
        0);
    EXPECT_GE(status, 0);
    // The completion wakes the wait long before its one-minute bound.
    for (int i = 0; i < 10 && g_completion_value == 0; ++i)
        WaitForSystemEvents(60000);
    EXPECT_EQ(g_completion_value, 42);
    EXPECT_NE(g_worker_thread.load(), CmtGetCurrentThreadID());
    EXPECT_EQ(g_completion_thread, CmtGetCurrentThreadID());
    // Still known (status done) until the pool is discarded.
    EXPECT_EQ(
        CmtGetThreadPoolFunctionAttribute(pool, id, ThreadFunctionAttr::ExecutionStatus, status),
        0);
    EXPECT_EQ(CmtDiscardThreadPool(pool), 0);
    EXPECT_LT(
        CmtGetThreadPoolFunctionAttribute(pool, id, ThreadFunctionAttr::ExecutionStatus, status),
        0);
    EXPECT_LT(CmtGetThreadPoolFunctionAttribute(0, id, ThreadFunctionAttr::ExecutionStatus, status),
              0);
}

} // namespace
