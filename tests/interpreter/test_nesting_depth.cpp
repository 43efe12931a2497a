// Deep nesting of every kind (groups, function calls, conditions) ends the run with
// the nesting fault, on the main thread and on threads with small stacks alike,
// while the nesting a learner writes runs.
#include <gtest/gtest.h>
#include <pthread.h>

#include <memory>
#include <string>

#include "run_program.h"

namespace tolvik::testing {
namespace {

// A line nesting `depth` levels of one kind around the value 1.
std::string nested(const std::string& open, const std::string& close, int depth, const std::string& head = "顯示 ") {
    std::string line = head;
    for (int i = 0; i < depth; ++i) line += open;
    line += "1";
    for (int i = 0; i < depth; ++i) line += close;
    return line;
}

struct Form {
    const char* open;
    const char* close;
    const char* head;
};

const Form kForms[] = {
    {"取整數(", ")", "顯示 "}, {"int(", ")", "Show "},  {"(", ")", "顯示 "},
    {"長度(", ")", "甲 = "},   {"(", ")", "如果 1 = "}, {"取整數(", ")", "畫線 0,0,9,"},
};

// The fault a run of the line ends with on a thread whose stack has the given
// size, or "<no fault>".
std::string faultOnStack(const std::string& line, size_t stackBytes) {
    struct Job {
        std::string line;
        std::string fault = "<no fault>";
    } job{line};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    auto body = [](void* data) -> void* {
        auto* j = static_cast<Job*>(data);
        auto run = std::make_unique<ProgramRun>();
        run->run(j->line);
        if (run->result.end == RunEnd::Fault) j->fault = big5ToUtf8(run->result.faultMessage);
        return nullptr;
    };
    EXPECT_EQ(pthread_create(&thread, &attributes, body, &job), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return job.fault;
}

TEST(NestingDepth, EveryFormEndsWithTheNestingFault) {
    for (const Form& form : kForms) {
        ProgramRun p;
        p.run(nested(form.open, form.close, 10000, form.head));
        ASSERT_EQ(p.result.end, RunEnd::Fault) << form.head << form.open;
        EXPECT_EQ(big5ToUtf8(p.result.faultMessage), "Expression nested too deeply") << form.head << form.open;
    }
}

// Nesting that the main thread's stack holds ends with the fault on a smaller
// stack instead of overflowing it.
TEST(NestingDepth, SmallStacksEndWithTheFaultInsteadOfOverflowing) {
    for (size_t stack : {size_t{256} * 1024, size_t{1024} * 1024})
        for (const Form& form : kForms)
            EXPECT_EQ(faultOnStack(nested(form.open, form.close, 1900, form.head), stack),
                      "Expression nested too deeply")
                << stack << " " << form.head << form.open;
}

TEST(NestingDepth, WhatALearnerWritesRunsOnASmallStack) {
    for (const Form& form : kForms)
        EXPECT_EQ(faultOnStack(nested(form.open, form.close, 30, form.head), 256 * 1024), "<no fault>")
            << form.head << form.open;
}

}  // namespace
}  // namespace tolvik::testing
