#include "cli/CliRunner.h"

#include <gtest/gtest.h>

using namespace ll::test;

TEST(CliData, NewThenInfo) {
    CTempDir dir;
    auto file = (dir / "a.lld").string();
    EXPECT_EQ(RunCli({"new", file}).code, 0);
    CRun r = RunCli({"info", file});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "version: V130\nrounds: 0\ncourses: 0\ngroups: 4\nclubs: 0\n");
}

TEST(CliData, ExitCodes) {
    CTempDir dir;
    EXPECT_EQ(RunCli({"info"}).code, 2);
    EXPECT_EQ(RunCli({"no-such-command"}).code, 2);
    CRun r = RunCli({"info", (dir / "missing.lld").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイルを開けません"), std::string::npos);
    WriteFile(dir / "bad.lld", "not a data file at all");
    r = RunCli({"info", (dir / "bad.lld").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("ファイル形式が違います。"), std::string::npos);
}
