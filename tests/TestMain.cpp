// Shared main of every test executable: private data and settings folders, then the same ordered
// module initialisation as the program, up to the layer the executable tests.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/PlatformModules.h"
#if TVL_TEST_LAYER >= 1
#include "foundation/ModulesFondation.h"
#endif
// A layer's list is included only once the layer exists, so the layers above can be tested first.
#if TVL_TEST_LAYER >= 2 && __has_include("objectdb/ModulesObjectdb.h")
#define TVL_AVEC_OBJECTDB 1
#include "objectdb/ModulesObjectdb.h"
#endif
#if TVL_TEST_LAYER >= 3 && __has_include("recordstore/ModulesRecordstore.h")
#define TVL_AVEC_RECORDSTORE 1
#include "recordstore/ModulesRecordstore.h"
#endif
#if TVL_TEST_LAYER >= 4
#include <QApplication>
#include "controls/ModulesControls.h"
#endif
#if TVL_TEST_LAYER >= 5 && __has_include("tables/ModulesTables.h")
#define TVL_AVEC_TABLES 1
#include "tables/ModulesTables.h"
#endif
#if TVL_TEST_LAYER >= 7 && __has_include("basefile/ModulesBasefile.h")
#define TVL_AVEC_BASEFILE 1
#include "basefile/ModulesBasefile.h"
#endif
#if TVL_TEST_LAYER >= 8
#include "app/ModulesApp.h"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir donnees, reglages;
    setenv("TAVELIN_DATA_DIR", donnees.path().toUtf8().constData(), 1);
    setenv("TAVELIN_CONFIG_DIR", reglages.path().toUtf8().constData(), 1);
    // Nobody clicks: a box that a test does not answer itself takes its default answer.
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
#if TVL_TEST_LAYER >= 4
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    tvl::InitialiserModules({
        tvl::ModulesPlateforme(),
#if TVL_TEST_LAYER >= 1
        tvl::ModulesFondation(),
#endif
#ifdef TVL_AVEC_OBJECTDB
        tvl::ModulesObjectdb(),
#endif
#ifdef TVL_AVEC_RECORDSTORE
        tvl::ModulesRecordstore(),
#endif
#if TVL_TEST_LAYER >= 4
        tvl::ModulesControls(),
#endif
#ifdef TVL_AVEC_TABLES
        tvl::ModulesTables(),
#endif
#ifdef TVL_AVEC_BASEFILE
        tvl::ModulesBasefile(),
#endif
#if TVL_TEST_LAYER >= 8
        tvl::ModulesApp(),
#endif
    });
    const int rc = RUN_ALL_TESTS();
    tvl::FinaliserModules();
    return rc;
}
