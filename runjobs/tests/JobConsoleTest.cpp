// Which console the job runner lets go: only one made for it alone (the Task Scheduler's
// start), never one it shares with the command prompt it was started from, nor none.
#include "runjobs/JobConsole.h"

#include <gtest/gtest.h>

TEST(JobConsoleTest, OnlyAConsoleOfTheRunnerAloneIsLetGo)
{
    const struct
    {
        DWORD processes; // GetConsoleProcessList's count
        bool own;
    } cases[] = {
        {0, false}, // no console (or the count failed)
        {1, true},  // started by the scheduler: the console is the runner's alone
        {2, false}, // started from a command prompt
        {3, false}, // the prompt and a batch file's interpreter too
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.own, IsOwnConsole(c.processes)) << c.processes << " processes on the console";
}
