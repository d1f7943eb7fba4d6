// Shared main of every test executable: private data and settings folders, then the same ordered
// module initialisation as the program, up to the layer the executable tests (the build writes that
// order from each folder's CMakeLists.txt).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/Modules.h"
#ifdef TVL_TEST_FENETRES
#include <QApplication>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir donnees, reglages;
    setenv("TAVELIN_DATA_DIR", donnees.path().toUtf8().constData(), 1);
    setenv("TAVELIN_CONFIG_DIR", reglages.path().toUtf8().constData(), 1);
    // Nobody clicks: a box that a test does not answer itself takes its default answer.
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
#ifdef TVL_TEST_FENETRES
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    tvl::InitialiserModulesDesCouches();
    const int rc = RUN_ALL_TESTS();
    tvl::FinaliserModules();
    return rc;
}
