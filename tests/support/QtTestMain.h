// The window tests of a folder share one program: each test file registers its test under the
// file's own name, and the program's first argument names the test to run, in a process of its
// own (`gui_tests_mainwindow frmViewer_qtest -v2`). Without an argument it lists the names.
#pragma once

#include <QCoreApplication>
#include <QTest>

namespace vantrel::testing {

using QtTestRun = int (*)(int argc, char** argv);

// Registers `run` under the name of `file` without its folders and extension; true.
bool RegisterQtTest(const char* file, QtTestRun run);

// A test class run as QTEST_MAIN runs it, once the program has made the application.
template <typename TestObject> int RunQtTest(int argc, char** argv, const char* file) {
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    QTest::setMainSourcePath(file);
    return QTest::qExec(&test, argc, argv);
}

template <typename TestObject> int RunQtTestPlain(int argc, char** argv) {
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

// Several test classes run one after the other as one test, under a plain application; the
// test fails when any of them does.
template <typename... TestObjects> int RunQtTests(int argc, char** argv) {
    int status = 0;
    ((status |= RunQtTestPlain<TestObjects>(argc, argv)), ...);
    return status;
}

} // namespace vantrel::testing

#define VANTREL_QTEST_CAT2(a, b) a##b
#define VANTREL_QTEST_CAT(a, b) VANTREL_QTEST_CAT2(a, b)

// In place of QTEST_MAIN(TestObject): the file's test is that class.
#define VANTREL_QTEST_MAIN(TestObject)                                                          \
    namespace {                                                                                 \
    const bool VANTREL_QTEST_CAT(vantrelQtestRegistered, __COUNTER__) =                         \
        ::vantrel::testing::RegisterQtTest(__FILE__, [](int argc, char** argv) {                \
            return ::vantrel::testing::RunQtTest<TestObject>(argc, argv, __FILE__);             \
        });                                                                                     \
    }

// The file's test is these classes, run one after the other.
#define VANTREL_QTEST_MAIN_EACH(...)                                                            \
    namespace {                                                                                 \
    const bool VANTREL_QTEST_CAT(vantrelQtestRegistered, __COUNTER__) =                         \
        ::vantrel::testing::RegisterQtTest(__FILE__,                                            \
                                           &::vantrel::testing::RunQtTests<__VA_ARGS__>);      \
    }
